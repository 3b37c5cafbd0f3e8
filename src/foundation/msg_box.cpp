#include "foundation/msg_box.h"

#include <cstring>

#include "texts/messages.h"

namespace {

constexpr int kFirstOwnError = 1000;
constexpr TextId kFirstOwnErrorText{3616};

}  // namespace

CMsgBox& CMsgBox::AskYesNo(const CStr& text, QWidget* parent) { return Send(text, EMessageType::YesNo, parent); }

CMsgBox& CMsgBox::AskYesNoCancel(const CStr& text, QWidget* parent) {
  return Send(text, EMessageType::YesNoCancel, parent);
}

CMsgBox& CMsgBox::AskOkCancel(const CStr& text, QWidget* parent) { return Send(text, EMessageType::OkCancel, parent); }

CMsgBox& CMsgBox::AskRetryOrClose(const CStr& text, QWidget* parent) {
  return Send(text, EMessageType::RetryOrClose, parent);
}

void CMsgBox::Error(const CStr& text, QWidget* parent) { CMsgBox().Send(text, EMessageType::Error, parent); }

void CMsgBox::SystemError(int error, const CStr& subject) {
  if (!subject.IsEmpty()) Error(LoadFormat(text::SystemError) % subject % error % GetErrorText(error));
}

void CMsgBox::Notice(const CStr& text) { CMsgBox().Send(text, EMessageType::Notice); }

void CMsgBox::NoticeOnce(const CStr& text) { CMsgBox().Send(text, EMessageType::NoticeOnce); }

void CMsgBox::WithdrawNotice(const CStr& text) { GetLogger().WithdrawNotice(text); }

void CMsgBox::LogOnly(const CStr& text) { CMsgBox().Send(text, EMessageType::LogOnly); }

CMsgBox& CMsgBox::Send(const CStr& text, EMessageType type, QWidget* parent) {
  if (!text.IsEmpty()) answer_ = GetLogger().Message(text, type, parent);
  return *this;
}

CStr GetErrorText(int error) {
  if (error < kFirstOwnError) return CStr::FromUtf8(std::strerror(error));
  return kFirstOwnErrorText + (error - kFirstOwnError);
}
