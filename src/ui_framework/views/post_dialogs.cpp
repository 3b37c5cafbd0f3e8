#include "ui_framework/views/post_dialogs.h"

#include <QGuiApplication>
#include <QPlainTextEdit>

#include "ui_framework/fields/text_edit_field.h"

namespace {

using namespace form;

enum Control { Message = 1007 };

const Template kWideReportForm{2237, L"", [] {
                                 return Column{Memo{Message}.ReadOnly().Monospace().Chars(90).Lines(20), OkCancel{}};
                               }};
const Template kReportForm{2241, L"", [] { return Column{Memo{Message}.ReadOnly().Chars(60).Lines(10), OkCancel{}}; }};
const Template kMessageForm{1002, L"", [] {
                              return Column{Text{Message}, Buttons{Button{OkButton, L"OK"}.Default()}};
                            }};

}  // namespace

CKQPostErrorDlg::CKQPostErrorDlg(QWidget* parent, const CStr& text, bool wide, bool keepBothButtons)
    : CKQFormDialog(parent, wide ? kWideReportForm : kReportForm) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  AddField<CKQTextEditField>(Message, nullptr, 0, input::kAnything)->SetText(text);
  if (wide) static_cast<QPlainTextEdit*>(GetControl(Message))->setLineWrapMode(QPlainTextEdit::NoWrap);
  if (!keepBothButtons) ShowField(CancelButton, false);
}

void CKQPostErrorDlg::WrapLines() {
  static_cast<QPlainTextEdit*>(GetControl(Message))->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void CKQPostErrorDlg::SetButtonTexts(const CStr& ok, const CStr& cancel) {
  if (!ok.IsEmpty()) SetFieldText(OkButton, ok);
  if (!cancel.IsEmpty()) SetFieldText(CancelButton, cancel);
}

void CKQPostErrorDlg::OnDestroyHook() {
  if (!isModal()) deleteLater();
}

CKQPostMessageDlg::CKQPostMessageDlg(QWidget* parent, const CStr& text) : CKQFormDialog(parent, kMessageForm) {
  setWindowTitle(QGuiApplication::applicationDisplayName());
  AddField<CKQStaticField>(Message, text);
}

void CKQPostMessageDlg::OnDestroyHook() {
  if (!isModal()) deleteLater();
}
