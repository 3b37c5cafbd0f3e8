#pragma once

#include <string>

/// Leaves a trace when the program fails in a way that would otherwise end it without one.
///
/// A fatal signal, `std::terminate` (which a pure virtual call and an unhandled exception reach) or a failed allocation
/// writes a backtrace to a file such as log_09.05_March-03-2014.dmp and ends the process with exit code 1.
class CCrashHandler {
 public:
  /// Installs the handlers for the whole process. `folder` is created when a report is written.
  static void InstallProcessHandlers(const std::string& folder);
  /// Gives the calling thread a spare stack, so that a stack overflow is reported too.
  static void InstallThreadHandlers();
};
