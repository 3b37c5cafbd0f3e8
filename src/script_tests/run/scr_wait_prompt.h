#pragma once

#include <cstdint>
#include <optional>

#include "foundation/str.h"
#include "ui_framework/views/form_dialog.h"
#include "units/units_type.h"

class CScrAnlMonCtrl;

/// The dialogs of a running script that stops for the operator. They are modeless; the control panel of the run
/// monitor keeps each until the next prompt replaces it, and a dialog tells the panel when it goes.
namespace scr_prompt {
inline constexpr int kWaitTemplate = 1062;
inline constexpr int kDataTemplate = 1063;
enum Control { PromptMessage = 2017, PromptValue = 2018, PromptValueName = 2019, PromptValueUnit = 2123 };
/// The window that prompts open on: the main window, or none in a program without one.
QWidget* MainWindow();
}  // namespace scr_prompt

/// Waits until the operator confirms a message: OK lets the script go on, Cancel aborts it.
class CScrWaitPrompt final : public CMessageFormDlg {
 public:
  CScrWaitPrompt(QWidget* parent, const CStr& caption, const CStr& message, CScrAnlMonCtrl* panel);
  ~CScrWaitPrompt() override;

  static QWidget* MainWindow() { return scr_prompt::MainWindow(); }
  const CStr& GetMessage() const { return message_; }

 protected:
  bool CanAccept() override;
  bool CanCancel() override;

 private:
  CStr message_;
  CScrAnlMonCtrl* panel_;
};

/// Asks the operator for a value: OK sends it to the unit as a 32-bit float, Cancel aborts the script.
class CScrWaitPromptData : public CMessageFormDlg {
 public:
  CScrWaitPromptData(QWidget* parent, int templateId, const CStr& caption = {});
  ~CScrWaitPromptData() override;

  /// Takes the panel only when none is set yet.
  void SetOwner(CScrAnlMonCtrl* panel);
  CScrAnlMonCtrl* GetOwner() const { return panel_; }
  virtual double GetValue() const = 0;

 protected:
  bool CanAccept() override;
  bool CanCancel() override;

 private:
  CScrAnlMonCtrl* panel_ = nullptr;
};

/// The data prompt of a step that has none of its own: one number, within 0 and the largest that the recorded item's
/// format can show.
class CScrWaitPromptDataDefault final : public CScrWaitPromptData {
 public:
  CScrWaitPromptDataDefault(QWidget* parent, int kind, std::uint16_t item, const CStr& caption, const CStr& message);

  /// In the unit in which the item is recorded, whatever unit the operator typed it in.
  double GetValue() const override;
  double GetLargest() const { return largest_; }

  /// "9999.99" for a width of 6 with 2 decimals; at most 31 characters.
  static CStr LargestText(int width, int decimals);

 private:
  double value_ = 0.0;
  double largest_ = 0.0;
  /// The kind whose active unit the operator types the value in; none for the item's own unit.
  std::optional<CUnitsType> shown_;
};
