#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Leaves a trace when the program fails in a way that would otherwise end it without one.
///
/// A fatal signal, `std::terminate` (which a pure virtual call and an unhandled exception reach) or a failed allocation
/// writes a backtrace to a file such as log_09.05_March-03-2014.dmp and ends the process with exit code 1. No window
/// can be shown safely then, so it also leaves a note of what happened and where the report is, which the next start
/// takes and tells.
class CCrashHandler {
 public:
  /// What a failure left in its note.
  struct SFault {
    std::wstring cause;
    std::wstring report;
    bool reportWritten = false;
    /// Why the report could not be written; 0 when it was.
    int error = 0;
  };

  /// Installs the handlers for the whole process. `folder` is created when a report is written; `note` is the file
  /// that tells the next start of the failure.
  static void InstallProcessHandlers(const std::string& folder, const std::string& note);
  /// Gives the calling thread a spare stack, so that a stack overflow is reported too.
  static void InstallThreadHandlers();

  /// The folder of the reports, and the note, in the home folder.
  static std::wstring ReportFolder();
  static std::wstring NoteFile();
  /// What the note says of each failure since it was last taken, the first first, and removes it, so that each is told
  /// once; nothing without a note. A failure that left its part of the note unfinished gives an empty report.
  static std::vector<SFault> TakeFaults(std::wstring_view note);
};
