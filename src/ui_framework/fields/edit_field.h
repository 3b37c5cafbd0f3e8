#pragma once

#include <QColor>

#include "ui_framework/fields/input_filter.h"
#include "ui_framework/fields/static_field.h"

/// An edit box or memo that filters what is typed, validates after each change and shows an error as its background.
/// Its two labels, the caption and the unit, are enabled and shown with it; 0 stands for none.
///
/// Fires `TextChanged` for each valid change by the user and `ValueCommitted` when the user leaves a changed field.
class CKQEditField : public CKQField {
 public:
  void Detach() override;
  std::vector<QWidget*> GetWindows() const override;
  void SetText(const CStr& text) override;
  void Enable(bool enable = true) override;
  void Show(bool show = true) override;
  void OnBecameCurrent() override;
  void ValidateOnLeave() override;

  CStr GetLabelText() const { return label_.GetText(); }
  CStr GetSecondLabelText() const { return secondLabel_.GetText(); }
  void SetLabelText(const CStr& text) { label_.SetText(text); }
  void SetSecondLabelText(const CStr& text) { secondLabel_.SetText(text); }

  /// The background while the field is enabled and valid.
  void SetBackground(const QColor& color);
  void SetReadOnly(bool readOnly);
  /// How many characters the user can type; 0 for any number. A text set from code is never cut.
  void SetTextLimit(int limit) { textLimit_ = limit; }
  int GetTextLimit() const { return textLimit_; }
  void SetFilter(input::Filter filter) { filter_ = filter; }
  input::Filter GetFilter() const { return filter_; }
  bool HasRejectedChar(const CStr& text) const;

 protected:
  CKQEditField(int id, input::Filter filter, int labelId, int secondLabelId);

  bool BindControl(QWidget& control) override;
  bool FilterEvent(QEvent& event) override;
  void OnErrorChanged() override;

  virtual bool IsCharAllowed(wchar_t character) const { return AcceptInputChar(character, filter_); }
  /// Stores a valid text while the user is still typing; runs only after `SetCommitOnChange(true)`.
  virtual void Commit() {}
  /// Whether pasted text is cut to the limit. A number is not: it would become another number.
  virtual bool CutsPastedText() const { return true; }

  void SetCommitOnChange(bool on) { commitOnChange_ = on; }
  CStr GetTrimmedText() const;

 private:
  bool RefusesTyped(const QString& typed) const;
  void NormalizeUserText();
  void OnTextChanged();

  CKQStaticField label_;
  CKQStaticField secondLabel_;
  input::Filter filter_;
  int textLimit_ = 0;
  qsizetype previousLength_ = 0;
  QColor background_;
  std::optional<bool> readOnly_;
  bool notifyOnChange_ = true;
  bool commitOnChange_ = false;
};
