#include "ui_framework/fields/edit_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <algorithm>

#include "ui_framework/form/form_builder.h"
#include "ui_framework/views/base_view.h"

namespace {

/// The caret and selection of either kind of edit control.
struct Caret {
  int position;
  int selected;
};

Caret GetCaret(const QWidget& control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
    return {edit->cursorPosition(), edit->selectionLength()};
  const QTextCursor cursor = static_cast<const QPlainTextEdit&>(control).textCursor();
  return {cursor.position(), cursor.selectionEnd() - cursor.selectionStart()};
}

void MoveCaret(QWidget& control, int position) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) return edit->setCursorPosition(position);
  auto& memo = static_cast<QPlainTextEdit&>(control);
  QTextCursor cursor = memo.textCursor();
  cursor.setPosition(position);
  memo.setTextCursor(cursor);
}

}  // namespace

CKQEditField::CKQEditField(int id, input::Filter filter, int labelId, int secondLabelId)
    : CKQField(id), label_(labelId), secondLabel_(secondLabelId), filter_(filter) {}

bool CKQEditField::BindControl(QWidget& control) {
  if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    QObject::connect(edit, &QLineEdit::textChanged, Receiver(), [this] { OnTextChanged(); });
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(&control)) {
    QObject::connect(memo, &QPlainTextEdit::textChanged, Receiver(), [this] { OnTextChanged(); });
  } else {
    return false;
  }
  label_.Attach(GetView());
  secondLabel_.Attach(GetView());
  if (readOnly_) SetReadOnly(*readOnly_);
  previousLength_ = form::GetControlText(control).size();
  OnErrorChanged();
  return true;
}

void CKQEditField::Detach() {
  label_.Detach();
  secondLabel_.Detach();
  CKQField::Detach();
}

std::vector<QWidget*> CKQEditField::GetWindows() const {
  std::vector<QWidget*> windows{GetWnd(), label_.GetWnd(), secondLabel_.GetWnd()};
  std::erase(windows, nullptr);
  return windows;
}

void CKQEditField::SetText(const CStr& text) {
  const QScopedValueRollback quiet(notifyOnChange_, false);
  CKQField::SetText(text);
}

CStr CKQEditField::GetTrimmedText() const { return GetText().Trim(); }

void CKQEditField::Enable(bool enable) {
  CKQField::Enable(enable);
  label_.Enable(enable);
  secondLabel_.Enable(enable);
}

void CKQEditField::Show(bool show) {
  CKQField::Show(show);
  label_.Show(show);
  secondLabel_.Show(show);
}

void CKQEditField::SetBackground(const QColor& color) {
  background_ = color;
  OnErrorChanged();
}

void CKQEditField::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  if (QWidget* control = GetWnd()) control->setProperty("readOnly", readOnly);
}

bool CKQEditField::HasRejectedChar(const CStr& text) const {
  const bool isMemo = qobject_cast<QPlainTextEdit*>(GetWnd()) != nullptr;
  return std::ranges::any_of(text.Str(), [&](wchar_t character) {
    return !IsCharAllowed(character) && !(isMemo && (character == L'\n' || character == L'\r'));
  });
}

void CKQEditField::OnErrorChanged() {
  QWidget* control = GetWnd();
  if (!control) return;
  QPalette palette;
  if (HasError()) {
    palette.setColor(QPalette::Base, GetError() == EFieldError::Conflict ? Qt::yellow : Qt::red);
    palette.setColor(QPalette::Text, Qt::black);
  } else if (background_.isValid()) {
    palette.setColor(QPalette::Active, QPalette::Base, background_);
    palette.setColor(QPalette::Inactive, QPalette::Base, background_);
  }
  control->setPalette(palette);
}

void CKQEditField::OnBecameCurrent() {
  CKQField::OnBecameCurrent();
  // A memo keeps its caret: one stray key would replace pages of text.
  if (auto* edit = qobject_cast<QLineEdit*>(GetWnd())) edit->selectAll();
}

void CKQEditField::ValidateOnLeave() {
  const bool wasModified = IsModified();
  CKQField::ValidateOnLeave();
  if (GetView() && wasModified && !HasError()) FireEvent(EEventKind::ValueCommitted);
}

bool CKQEditField::FilterEvent(QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    const auto& key = static_cast<QKeyEvent&>(event);
    const bool isShortcut = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (!isShortcut && RefusesTyped(key.text())) return true;
  }
  return CKQField::FilterEvent(event);
}

bool CKQEditField::RefusesTyped(const QString& typed) const {
  if (typed.isEmpty() || !typed.front().isPrint()) return false;
  if (HasRejectedChar(CStr(typed))) return true;
  const qsizetype kept = form::GetControlText(*GetWnd()).size() - GetCaret(*GetWnd()).selected;
  return textLimit_ > 0 && kept + typed.size() > textLimit_;
}

void CKQEditField::NormalizeUserText() {
  QWidget& control = *GetWnd();
  const QString entered = form::GetControlText(control);
  QString text = entered;
  int caret = GetCaret(control).position;
  if (textLimit_ > 0 && CutsPastedText()) {
    // What does not fit is taken from the end of the insertion, not from the text that was there.
    const auto excess = static_cast<int>(text.size() - std::max<qsizetype>(textLimit_, previousLength_));
    if (excess > 0) text.remove(caret = std::max(caret - excess, 0), excess);
  }
  if (filter_ & input::kUpperCase) text = text.toUpper();
  if (filter_ & input::kLowerCase) text = text.toLower();
  if (text == entered) return;
  const QSignalBlocker quiet(control);
  form::SetControlText(control, text);
  MoveCaret(control, caret);
}

void CKQEditField::OnTextChanged() {
  if (notifyOnChange_) NormalizeUserText();
  previousLength_ = form::GetControlText(*GetWnd()).size();
  const EFieldError code = Validate();
  SetError(code);
  if (!notifyOnChange_) return;
  MarkViewModified();
  if (code != EFieldError::None) return;
  SetModified(true);
  // Lets a view that starts with its buttons disabled enable them at the first valid entry.
  GetView()->ClearFieldError(this);
  ShowErrorIfCurrent();
  if (commitOnChange_) Commit();
  FireEvent(EEventKind::TextChanged);
}
