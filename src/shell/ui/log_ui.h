#pragma once

#include <QPointer>
#include <deque>
#include <vector>

#include "foundation/logger.h"

class CErrorLogFrame;
class QDialog;

/// Shows the logger's messages: in message boxes, in small windows that do not block, and in the message log window.
class CLogUI final : public CLogUIInterface {
 public:
  /// The message log window lists this many of the latest lines.
  static constexpr int kListedLines = 100;

  CLogUI(CFileSpec logFile, const CFileSpec& settings);
  ~CLogUI() override;

  CFileSpec GetLogFile() const override { return logFile_; }
  uint32_t GetLogLimit() const override { return logLimit_; }
  void AddLine(const CStr& line) override;
  void Show(bool visible) override;
  /// While one box is open a second is not shown: an error is only logged, and a question gets No or Cancel.
  EMessageAnswer ShowMessage(const CStr& text, EMessageType type, QWidget* parent) override;
  void WithdrawNotice(const CStr& text) override;

  /// Whether a notice with this text is open.
  bool IsMessageOpen(const CStr& text) const;

 private:
  struct Notice {
    CStr text;
    QPointer<QDialog> window;
  };

  void PostNotice(const CStr& text);

  CFileSpec logFile_;
  uint32_t logLimit_;
  bool boxOpen_ = false;
  QPointer<CErrorLogFrame> logWindow_;
  /// What was logged before the window was first asked for.
  std::deque<CStr> queuedLines_;
  std::vector<Notice> notices_;
};

/// Runs a modal message box without the logger, for when there is none to rely on.
EMessageAnswer RunMessageBox(const CStr& text, EMessageType type, QWidget* parent = nullptr);
