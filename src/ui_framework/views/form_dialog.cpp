#include "ui_framework/views/form_dialog.h"

#include <QVBoxLayout>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "texts/fields.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/views/status_line.h"

namespace {

/// Enough for a range hint with two long numbers.
constexpr int kStatusLineChars = 44;

}  // namespace

CKQFormDialog::CKQFormDialog(QWidget* parent, int templateId, const CStr& caption)
    : QDialog(parent), CKQBaseView(templateId), caption_(caption) {
  form::MarkAsView(*this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->setSpacing(0);
  auto* content = new QWidget(this);
  layout->addWidget(content, 1);
  if (const form::Template* source = form::Find(templateId)) {
    form::Build(source->GetContent(), *content);
    setWindowTitle(QString::fromStdWString(source->GetTitle()));
  }
}

CKQFormDialog::~CKQFormDialog() { ReleaseControls(); }

bool CKQFormDialog::RunModal() {
  if (!Prepare()) {
    CMsgBox::Error(LoadFormat(text::DialogCannotRun) % GetTemplateId(), parentWidget());
    return false;
  }
  return exec() == Accepted;
}

bool CKQFormDialog::Create(QWidget* parent) {
  if (parent && parent != parentWidget()) setParent(parent, windowFlags());
  if (!Prepare()) return false;
  show();
  return true;
}

bool CKQFormDialog::Prepare() {
  cancelled_ = true;
  if (!form::Find(GetTemplateId())) return false;
  SetClosing(false);
  for (CKQField* field : std::exchange(silenced_, {})) field->SetAutoNotify(true);
  if (!std::exchange(initialised_, true)) OnInitDialog();
  ActivateFocus();
  return true;
}

void CKQFormDialog::OnInitDialog() {
  if (CKQButtonField* ok = GetOkField()) ok->On(EEventKind::ButtonClicked, [this] { OnOK(); });
  if (CKQButtonField* cancel = GetCancelField()) {
    cancel->On(EEventKind::ButtonClicked, [this] { OnCancel(); });
    // Taking the focus from a field would store what the user means to discard.
    GetControl(form::CancelButton)->setFocusPolicy(Qt::TabFocus);
  }
  InitView();
  if (!caption_.IsEmpty()) SetTitle(CStr(MakeFormat(GetTitle()) % caption_));
}

CKQButtonField* CKQFormDialog::ButtonField(int id) { return HasControl(id) ? AddField<CKQButtonField>(id) : nullptr; }

CKQButtonField* CKQFormDialog::GetOkField() {
  return ButtonField(HasControl(form::ProgramOkButton) ? form::ProgramOkButton : form::OkButton);
}

CKQButtonField* CKQFormDialog::GetCancelField() { return ButtonField(form::CancelButton); }

void CKQFormDialog::OnOK() {
  CommitCurrentField();
  // A required text that was never touched has no error yet.
  for (CKQField* field : GetFields()) {
    if (field->HasError() || !field->IsActive()) continue;
    if (const EFieldError code = field->Validate(); code != EFieldError::None) {
      field->SetErrorState(false, code);
      field->SetFocus();
      return;
    }
  }
  if (!HasFieldError() && CanAccept()) EndDialog(true);
}

void CKQFormDialog::OnCancel() {
  if (CanCancel()) EndDialog(false);
}

void CKQFormDialog::EndDialog(bool accepted) {
  if (IsClosing()) return;
  SetClosing(true);
  cancelled_ = !accepted;
  for (CKQField* field : GetFields()) {
    if (!accepted && field->IsAutoNotify()) silenced_.push_back(field->SetAutoNotify(false));
  }
  if (deleteOnClose_) deleteLater();
  OnDestroyHook();
  done(accepted ? Accepted : Rejected);
}

void CKQFormDialog::SetFieldError(CKQField* /*field*/) {
  if (CKQButtonField* ok = GetOkField(); ok && HasFieldError()) ok->Disable();
}

void CKQFormDialog::ClearFieldError(CKQField* /*field*/) {
  if (CKQButtonField* ok = GetOkField(); ok && !HasFieldError()) ok->Enable(true);
}

CMessageFormDlg::CMessageFormDlg(QWidget* parent, int templateId, bool okLocked, const CStr& caption)
    : CKQFormDialog(parent, templateId, caption), okLocked_(okLocked), statusLine_(new CStatusLine(this)) {
  statusLine_->setMargin(3);
  statusLine_->setIndent(6);
  statusLine_->setMinimumWidth(kStatusLineChars * fontMetrics().horizontalAdvance(u'0'));
  statusLine_->setLineWidth(1);
  // A message that fits must not make the dialog jump in size, and neither must the frame, which only a message has.
  statusLine_->setFixedHeight(statusLine_->sizeHint().height() + 2 * statusLine_->lineWidth());
  layout()->addWidget(statusLine_);
}

bool CMessageFormDlg::InitView() {
  const bool ok = CKQFormDialog::InitView();
  if (okLocked_ && GetOkField()) GetOkField()->Disable();
  return ok;
}

void CMessageFormDlg::OnOK() {
  if (!okLocked_) CKQFormDialog::OnOK();
}

void CMessageFormDlg::ShowFieldMessage(const CStr& text) {
  statusLine_->setFrameStyle(text.IsEmpty() ? int{QFrame::NoFrame} : int{QFrame::StyledPanel} | int{QFrame::Sunken});
  statusLine_->ShowMessage(text.ToQString());
}

CStr CMessageFormDlg::GetStatusText() const { return CStr(statusLine_->text()); }

void CMessageFormDlg::ClearFieldError(CKQField* field) {
  if (okLocked_ || HasFieldError()) return;
  CKQFormDialog::ClearFieldError(field);
  ShowFieldMessage({});
}
