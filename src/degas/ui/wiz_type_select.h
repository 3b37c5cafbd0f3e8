#pragma once

#include <array>

#include "calibration/wizards/wiz_conf_mon.h"

/// The page of a degas wizard that has one row for each port of the unit: a caption, what the port is to work on, and
/// one or two buttons. The wizards close as soon as their work is handed to the unit, so their operation does nothing.
class CWizTypeSelect : public CWizConfMonType {
 public:
  static constexpr int kRows = 6;
  enum Control { FirstPort = 100, FirstCaption = 110, FirstItem = 120, FirstButton = 130, FirstSecondButton = 140 };

  CWizTypeSelect(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config, bool secondButton);
  ~CWizTypeSelect() override;

  std::unique_ptr<CWizConfMonOp> CreateOperation() override;
  CStr GetCancelLogText() const override { return {}; }
  bool NeedsRun() override { return false; }
  void LockUnit() override;
  void UnlockUnit() override;
  bool CanStart() override;
  bool CanCancelSetup(CWizConfMonWizard& wizard) override;
  void OnLeave() override;
  CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) override;
  CKQFrameInterface* CreateRunningView(CInstrumentSystemFrame&, CWizConfMonWizard&) override { return nullptr; }

  /// Shows the text in the row, and enables or disables the row.
  void SetItemText(int row, const CStr& text, bool enable);
  const CStr& GetItemText(int row) const { return items_.at(row); }
  /// Shows every row's text again, all rows disabled, and disables the go button.
  void RefreshItems();
  void EnableNext(bool enable);
  void EnableClose(bool enable);
  void SetNextText(const CStr& text);
  void SetCloseText(const CStr& text);

 protected:
  class CView;

  virtual void OnViewCreated() = 0;
  virtual void OnRowButton(int row) = 0;
  virtual void OnRowSecondButton(int /*row*/) {}
  /// True when the work has been handed to the unit, and the wizard may close.
  virtual bool DoStart() = 0;
  virtual bool DoCanClose() { return true; }
  virtual void DoActivate() {}
  virtual void DoDeactivate() {}

  bool IsInactive() const { return inactive_; }
  /// Null while the page is not shown.
  CWizConfMonWizard* GetWizard() const { return wizard_; }
  /// The parent for the wizard's messages; null while the page is not shown.
  QWidget* GetPage() const;

 private:
  std::array<CStr, kRows> items_;
  bool secondButton_;
  bool inactive_ = true;
  CWizConfMonWizard* wizard_ = nullptr;
  CView* view_ = nullptr;
};

namespace NWizConfMon {

/// The operation of a wizard that ends as it starts: there is nothing to watch.
class CWizOpConfirmOnly final : public CWizConfMonOp {
 public:
  bool IsActive() const override { return false; }
  bool Start() override { return false; }
  void Arm() override {}
  void Cancel() override {}
  void Release(bool) override {}
  void Disarm() override {}
};

}  // namespace NWizConfMon
