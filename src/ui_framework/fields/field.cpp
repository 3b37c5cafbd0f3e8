#include "ui_framework/fields/field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>
#include <utility>

#include "texts/fields.h"
#include "ui_framework/form/form_builder.h"
#include "ui_framework/views/base_view.h"

namespace {

/// A control loses the focus to its own context menu or drop-down list without the user having left it.
bool IsOwnPopup(const QFocusEvent& event, const QWidget* control) {
  if (event.reason() != Qt::PopupFocusReason) return false;
  for (const QObject* object = QApplication::activePopupWidget(); object; object = object->parent()) {
    if (object == control) return true;
  }
  return false;
}

}  // namespace

class CKQField::Watcher final : public QObject {
 public:
  explicit Watcher(CKQField& field) : field_(field) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QPointer<QObject> alive(watched);
    return field_.FilterEvent(*event) || !alive;  // A handler may have closed the view.
  }

 private:
  CKQField& field_;
};

CKQField::CKQField(int id) : id_(id) {}

CKQField::~CKQField() = default;

QWidget* CKQField::GetWnd() const { return static_cast<QWidget*>(control_.data()); }

std::vector<QWidget*> CKQField::GetWindows() const {
  if (QWidget* control = GetWnd()) return {control};
  return {};
}

bool CKQField::Attach(CKQBaseView* view) {
  if (control_) return true;
  if (!view) view = view_;
  QWidget* control = view ? view->GetControl(id_) : nullptr;
  if (!control || !BindView(view)) return false;
  control_ = control;
  if (!cachedText_.IsEmpty()) form::SetControlText(*control, cachedText_.ToQString());
  if (!BindControl(*control)) {
    control_.clear();
    CKQField::Detach();
    return false;
  }
  Watch(*control);
  ReapplyState();
  return true;
}

bool CKQField::BindView(CKQBaseView* view) {
  if (!view || !view->GetWnd()) return false;
  view_ = view;
  receiver_ = std::make_unique<Watcher>(*this);
  return true;
}

void CKQField::Detach() {
  cachedText_ = CKQField::GetText();
  receiver_.reset();
  control_.clear();
  view_ = nullptr;
}

void CKQField::Watch(QWidget& widget) { widget.installEventFilter(receiver_.get()); }

CKQField* CKQField::Optional() {
  optional_ = true;
  return this;
}

CKQField* CKQField::On(EEventKind kind, std::function<void()> handler) {
  Subscribe(kind, this, std::move(handler));
  return this;
}

void CKQField::FireEvent(EEventKind kind, int code) { Fire(this, kind, id_, code); }

void CKQField::SetText(const CStr& text) {
  if (text == CKQField::GetText()) return;
  cachedText_ = text;
  if (QWidget* control = CKQField::GetWnd()) {
    form::SetControlText(*control, text.ToQString());
    view_->CheckControlSize(control);
  }
}

CStr CKQField::GetText() const {
  const QWidget* control = CKQField::GetWnd();
  return control ? CStr(form::GetControlText(*control)) : cachedText_;
}

void CKQField::Enable(bool enable) {
  const bool switched = enable != IsEnabled();
  enabled_ = enable;
  if (QWidget* control = GetWnd()) control->setEnabled(enable);
  if (switched) ReportErrorOfSwitchedField();
}

void CKQField::ReportErrorOfSwitchedField() {
  if (!view_ || !HasError()) return;
  if (IsEnabled()) {
    view_->SetFieldError(this);
  } else {
    view_->ClearFieldError(this);
  }
}

void CKQField::Show(bool show) {
  shown_ = show;
  if (QWidget* control = GetWnd()) control->setVisible(show);
}

void CKQField::ReapplyState() {
  if (shown_) Show(*shown_);
  if (enabled_) *enabled_ ? Enable(true) : Disable();
}

bool CKQField::IsEnabled() const {
  const QWidget* control = GetWnd();
  return control && view_ ? control->isEnabledTo(view_->GetWnd()) : enabled_.value_or(false);
}

bool CKQField::IsVisible() const {
  const QWidget* control = GetWnd();
  return control && view_ ? control->isVisibleTo(view_->GetWnd()) : shown_.value_or(false);
}

bool CKQField::IsActive() const { return GetWnd() && IsVisible() && IsEnabled(); }

bool CKQField::HasFocus() const { return GetWnd() && GetWnd()->hasFocus(); }

void CKQField::SetFocus() {
  if (GetWnd() && !HasFocus()) GetWnd()->setFocus();
}

void CKQField::Invalidate() {
  if (QWidget* control = GetWnd()) control->update();
}

CKQField* CKQField::SetAutoNotify(bool on) {
  autoNotify_ = on;
  return this;
}

bool CKQField::NotifyChanged() {
  if (!autoNotify_ || !view_) return false;
  if (AreEventsEnabled()) view_->SetModified(true);
  modified_ = false;
  return true;
}

void CKQField::MarkViewModified() {
  if (view_) view_->SetModified(true);
}

void CKQField::SetErrorState(bool valid, EFieldError code, bool refreshText) {
  if (valid != HasError()) return;
  error_ = valid ? EFieldError::None : code;
  OnErrorChanged();
  if (valid && view_) view_->ClearFieldError(this);
  if (refreshText) {
    LoadErrorText(error_);
    ShowErrorIfCurrent();
  }
  if (!valid && view_) view_->SetFieldError(this);
}

void CKQField::SetError(EFieldError code) {
  const bool valid = code == EFieldError::None;
  if (valid == HasError()) {
    SetErrorState(valid, code);
    return;
  }
  if (std::exchange(error_, code) != code) OnErrorChanged();
  LoadErrorText(code);
  ShowErrorIfCurrent();
}

CStr CKQField::DescribeError(EFieldError code) {
  switch (code) {
    case EFieldError::None:
      return {};
    case EFieldError::Empty:
      return text::FieldEmpty;
    case EFieldError::OutOfRange:
      return text::FieldOutOfRange;
    case EFieldError::Invalid:
      return text::FieldWrongForm;
    case EFieldError::BadCharacter:
      return text::FieldBadCharacter;
    case EFieldError::Conflict:
      return text::FieldConflict;
    case EFieldError::Duplicate:
      return text::FieldDuplicate;
    case EFieldError::MissingFolder:
      return text::FieldMissingFolder;
    default:
      return text::FieldInvalid;
  }
}

void CKQField::LoadErrorText(EFieldError code) { errorText_ = DescribeError(code); }

void CKQField::ShowErrorIfCurrent() {
  if (view_ && view_->GetCurrentField() == this && IsActive()) view_->ShowFieldMessage(errorText_);
}

void CKQField::OnBecameCurrent() {
  if (!view_) return;
  view_->SetCurrentField(this);
  ShowErrorIfCurrent();
}

void CKQField::ValidateOnLeave() {
  if (!view_) return;
  if (IsModified()) {
    const bool hadError = HasError();
    const EFieldError code = error_ = Validate();
    OnErrorChanged();
    LoadErrorText(code);
    if (code == EFieldError::None) {
      NotifyChanged();
      if (hadError) view_->ClearFieldError(this);
    } else if (!hadError) {
      view_->SetFieldError(this);
    }
  }
  if (view_->GetCurrentField() == this) view_->SetCurrentField(nullptr);
}

bool CKQField::FilterEvent(QEvent& event) {
  if (!view_ || view_->IsClosing()) return false;
  if (event.type() == QEvent::FocusIn) {
    OnBecameCurrent();
  } else if (event.type() == QEvent::FocusOut && !IsOwnPopup(static_cast<QFocusEvent&>(event), GetWnd())) {
    ValidateOnLeave();
  }
  return false;
}
