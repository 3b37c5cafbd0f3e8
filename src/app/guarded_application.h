#pragma once

#include <QApplication>

class CBaseApp;

/// The program as a process: its event loop, and what can end it from outside or by accident.
class GuardedApplication final : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  /// Starts the program, serves it until its main window has closed, and shuts it down. Returns the exit code.
  /// SIGINT and SIGTERM end the program as its main window closes, whatever dialog stands and without a question; the
  /// end of the desktop session asks the main window to close, as the user would.
  int Run(CBaseApp& program);

  /// An exception that escapes a handler is shown to the user, and ends the process with a failure.
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void CloseOnRequestToEnd();
  [[noreturn]] void Abandon(const char* reason);

  CBaseApp* program_ = nullptr;
};
