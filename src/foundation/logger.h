#pragma once

#include <memory>
#include <vector>

#include "foundation/file_spec.h"

class File;
class QWidget;

enum class EMessageType {
  LogOnly = 0,
  NoticeOnce = 1,  ///< Modeless, and not repeated while the same text is listed.
  Notice = 2,      ///< Modeless.
  Error = 3,
  YesNo = 4,
  YesNoCancel = 5,
  OkCancel = 6,
  /// Retry, or close without saving: for what would be lost as the program ends.
  RetryOrClose = 7,
};

enum class EMessageAnswer { Yes = 0, Ok = 0, Retry = 0, No = 1, Cancel = 2, None = 3 };

/// The answer to a message that the user could not be shown: a question is never agreed to unseen.
EMessageAnswer DefaultAnswer(EMessageType type);

/// The message window, as the logger sees it.
class CLogUIInterface {
 public:
  virtual ~CLogUIInterface() = default;

  virtual CFileSpec GetLogFile() const = 0;
  /// The size in bytes to which the log is cut back.
  virtual uint32_t GetLogLimit() const = 0;
  virtual void AddLine(const CStr& line) = 0;
  virtual void Show(bool visible) = 0;
  /// A null parent means the main window.
  virtual EMessageAnswer ShowMessage(const CStr& text, EMessageType type, QWidget* parent) = 0;
  /// Closes the notices with this text that still stand, once what they say no longer holds.
  virtual void WithdrawNotice(const CStr&) {}
};

/// Writes every message to the log file and has the message window show it. Callers use `CMsgBox`.
class CLogger {
 public:
  struct SPendingMessage {
    CStr text;
    EMessageType type;
  };

  CLogger();
  ~CLogger();

  /// Opens the log and writes the pending messages to it. Tells the user and returns false when it cannot be opened.
  bool AttachUI(std::unique_ptr<CLogUIInterface> window);
  /// Destroys the window and closes the log.
  void DetachUI();
  /// False without a window.
  bool ShowUI(bool visible);

  /// Without a window the message waits, and the answer is the default one.
  EMessageAnswer Message(const CStr& text, EMessageType type, QWidget* parent = nullptr);

  /// The notices with this text that still stand are closed; the log keeps them.
  void WithdrawNotice(const CStr& text);

  /// Hands over what waits, for a start-up that fails before there is a window to show it.
  std::vector<SPendingMessage> TakePendingMessages();

 private:
  void WriteLine(const CStr& text);
  /// Returns the C library's error number, or 0.
  int OpenLogFile();
  bool IsOverLimit(uint64_t size) const;

  std::unique_ptr<CLogUIInterface> window_;
  std::unique_ptr<File> log_;
  std::vector<SPendingMessage> pending_;
};

CLogger& GetLogger();
