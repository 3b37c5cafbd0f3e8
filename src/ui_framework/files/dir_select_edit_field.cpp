#include "ui_framework/files/dir_select_edit_field.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QStyle>

#include "foundation/file_spec.h"
#include "texts/file_selector.h"

CKQDirSelectEditField::CKQDirSelectEditField(int id, CStr* folder, int labelId)
    : CKQEditField(id, input::kAnything, labelId, 0), folder_(folder) {}

bool CKQDirSelectEditField::BindControl(QWidget& control) {
  auto* edit = qobject_cast<QLineEdit*>(&control);
  if (!edit || !CKQEditField::BindControl(control)) return false;
  QAction* browse = edit->addAction(edit->style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
  browse->setToolTip(CStr(text::ChooseFolderTitle).ToQString());
  browse->setShortcut(Qt::ALT | Qt::Key_Down);
  browse->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(browse, &QAction::triggered, Receiver(), [this] { OnBrowse(); });
  return true;
}

void CKQDirSelectEditField::SetPath(const CStr& folder) {
  *folder_ = folder;
  UpdateControl();
}

void CKQDirSelectEditField::OnBrowse() {
  const CStr start = HasError() ? CFileSpec::InHome().GetDirectory() : GetTrimmedText();
  const QString chosen =
      QFileDialog::getExistingDirectory(GetWnd(), CStr(text::ChooseFolderTitle).ToQString(), start.ToQString(),
                                        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (chosen.isEmpty()) return;
  SetPath(CFileSpec().SetDirectory(chosen).GetDirectory());
  if (!HasError() && NotifyChanged()) FireEvent(EEventKind::ValueCommitted);
}

void CKQDirSelectEditField::Enable(bool enable) {
  CKQEditField::Enable(enable);
  SetError(Validate());
}

bool CKQDirSelectEditField::NotifyChanged() {
  if (!CKQEditField::NotifyChanged()) return false;
  *folder_ = CFileSpec().SetDirectory(GetTrimmedText()).GetDirectory();
  return true;
}

EFieldError CKQDirSelectEditField::Validate() {
  if (!GetWnd() || !IsEnabled()) return EFieldError::None;
  CFileSpec folder;
  folder.SetDirectory(GetTrimmedText());
  return folder.IsAbsolute() && folder.DirectoryExists() ? EFieldError::None : EFieldError::MissingFolder;
}

void CKQDirSelectEditField::UpdateControl() {
  SetText(*folder_);
  SetError(Validate());
}
