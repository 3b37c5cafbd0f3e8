#pragma once

#include <QDialog>

#include "ui_framework/views/base_view.h"

class CKQButtonField;
class CStatusLine;

/// A dialog built from a form template. Its controls exist once the constructor has run; its fields are attached and
/// filled when it opens. OK is refused while an enabled field is in error; Cancel stores nothing further.
class CKQFormDialog : public QDialog, public CKQBaseView {
 public:
  /// A `caption` fills the placeholder of the template's title.
  CKQFormDialog(QWidget* parent, int templateId, const CStr& caption = {});
  ~CKQFormDialog() override;

  /// Runs the dialog until it closes; true after OK. A missing template is reported to the user.
  bool RunModal();
  /// Opens the dialog without blocking; false when its template is missing.
  bool Create(QWidget* parent = nullptr);
  /// Has a dialog made with `new` delete itself, from the event loop, once it has closed.
  void DeleteOnClose() { deleteOnClose_ = true; }
  /// True from the opening until the dialog ends with OK.
  bool IsCancelled() const { return cancelled_; }

  /// What the OK and Cancel buttons do.
  virtual void OnOK();
  virtual void OnCancel();
  /// Closes without any check.
  void EndDialog(bool accepted);

  QWidget* GetWnd() override { return this; }
  void SetFieldError(CKQField* field) override;
  void ClearFieldError(CKQField* field) override;

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  /// Runs once, just before the dialog is first shown. Overrides call the base, after which the fields are attached.
  virtual void OnInitDialog();
  /// Asked after the fields were checked and stored; false keeps the dialog open.
  virtual bool CanAccept() { return true; }
  virtual bool CanCancel() { return true; }
  /// The dialog is closing, by either button.
  virtual void OnDestroyHook() {}

  /// Null when the form has no such button.
  CKQButtonField* GetOkField();
  CKQButtonField* GetCancelField();

 private:
  bool Prepare();
  CKQButtonField* ButtonField(int id);

  CStr caption_;
  /// The fields that Cancel kept from storing, should the dialog be opened again.
  std::vector<CKQField*> silenced_;
  bool initialised_ = false;
  bool cancelled_ = false;
  bool deleteOnClose_ = false;
};

/// The base of most dialogs: a status line at the bottom shows the current field's error or hint.
class CMessageFormDlg : public CKQFormDialog {
 public:
  /// With `okLocked` the dialog only shows its data: OK stays disabled.
  CMessageFormDlg(QWidget* parent, int templateId, bool okLocked = false, const CStr& caption = {});

  bool InitView() override;
  void ShowFieldMessage(const CStr& text) override;
  void ClearFieldError(CKQField* field) override;
  void OnOK() override;

  CStr GetStatusText() const;

 private:
  bool okLocked_;
  CStatusLine* statusLine_;
};
