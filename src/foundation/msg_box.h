#pragma once

#include "foundation/format.h"
#include "foundation/logger.h"

/// One message to the user, which is also logged. An empty text is not sent.
///
///     CMsgBox::Error(LoadFormat(text::SaveFailed) % path);
///     if (CMsgBox().AskYesNo(text::DiscardChanges).IsYes()) ...
class CMsgBox {
 public:
  /// Modal questions. A null parent means the main window.
  CMsgBox& AskYesNo(const CStr& text, QWidget* parent = nullptr);
  CMsgBox& AskYesNoCancel(const CStr& text, QWidget* parent = nullptr);
  CMsgBox& AskOkCancel(const CStr& text, QWidget* parent = nullptr);
  /// Retry, or Close Without Saving; a box that cannot be shown closes without saving.
  CMsgBox& AskRetryOrClose(const CStr& text, QWidget* parent = nullptr);

  EMessageAnswer GetAnswer() const { return answer_; }
  bool IsYes() const { return answer_ == EMessageAnswer::Yes; }
  bool IsOk() const { return answer_ == EMessageAnswer::Ok; }
  bool IsNo() const { return answer_ == EMessageAnswer::No; }
  bool IsCancel() const { return answer_ == EMessageAnswer::Cancel; }
  bool IsRetry() const { return answer_ == EMessageAnswer::Retry; }

  /// Modal.
  static void Error(const CStr& text, QWidget* parent = nullptr);
  /// An error about `subject`, usually a path. Numbers below 1000 are the C library's; the others are the program's.
  static void SystemError(int error, const CStr& subject);
  template <std::same_as<CFileSpec> Path>
  static void SystemError(int error, const Path& file) {
    SystemError(error, file.GetPath());
  }

  /// Modeless.
  static void Notice(const CStr& text);
  static void NoticeOnce(const CStr& text);
  /// Closes the notices with this text that still stand, once what they say no longer holds.
  static void WithdrawNotice(const CStr& text);
  static void LogOnly(const CStr& text);

  static bool AttachUI(std::unique_ptr<CLogUIInterface> window) { return GetLogger().AttachUI(std::move(window)); }
  static void ShowUI(bool visible) { GetLogger().ShowUI(visible); }

 private:
  CMsgBox& Send(const CStr& text, EMessageType type, QWidget* parent = nullptr);

  EMessageAnswer answer_ = EMessageAnswer::None;
};

/// What an error number of `CMsgBox::SystemError` means.
CStr GetErrorText(int error);
