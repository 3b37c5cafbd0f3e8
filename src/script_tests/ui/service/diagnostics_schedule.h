#pragma once

#include <QPointer>
#include <memory>

#include "foundation/events/time_one_shot.h"
#include "instrument/calibration/calibration_file_keeper.h"
#include "script_tests/schedule/schedule_data.h"

class CInstrumentSystemBase;
class CSchedStartOrNotDlg;
class CServiceTestController;

/// The diagnostics schedule of one unit at work. It looks at the schedule when its timer expires, whenever the unit
/// turns busy or idle, after the editor and after the prompt, and has an entry whose window has come offered to the
/// operator; the scheduled diagnostics then run its tests.
class CDiagnosticsScheduler {
 public:
  /// `scheduled` runs the tests; both must outlive the scheduler.
  CDiagnosticsScheduler(CInstrumentSystemBase& system, CServiceTestController& scheduled);
  /// Closes an open prompt, starting nothing. A schedule that still waits for its file is saved now, or logged as lost.
  ~CDiagnosticsScheduler();
  CDiagnosticsScheduler(const CDiagnosticsScheduler&) = delete;
  CDiagnosticsScheduler& operator=(const CDiagnosticsScheduler&) = delete;

  CScrScheduleDiagnosticData& GetSchedule() { return *schedule_; }
  /// The unit's name, which the prompt gives, since several units may have their diagnostics due.
  CStr GetUnitName() const;
  CSchedStartOrNotDlg* GetPrompt() const;
  bool IsTimerRunning() const { return timer_.IsRunning(); }

  void ScheduleNextCheck();
  void RunScheduledEntry(int entry);
  /// The editor's command. It shows the schedule in force; a confirmed edit is saved and looked at, a cancelled one
  /// leaves the schedule as it was, and is looked at as well, so that the timer goes on.
  void EditSchedule();

  // For the prompt.
  /// Copies the entry's tests as new data files and hands them to the scheduled diagnostics, unless the unit has turned
  /// busy meanwhile: then the entry is no longer pending, and fires again when the unit is idle within its window.
  void StartEntry(int entry);
  /// The prompt has closed: a once entry that ran is cleared, and after Cancel the schedule is looked at again.
  void OnPromptClosed(int entry, bool cancelled);

 private:
  /// Saves the schedule in force. What the file refuses is kept and saved again later; the refusal is told as the wait
  /// begins, and whenever the operator has just confirmed an edit (`asked`).
  void Save(bool asked = false);

  CInstrumentSystemBase& system_;
  CServiceTestController& scheduled_;
  std::unique_ptr<CScrScheduleDiagnosticData> schedule_;
  /// Keeps what the file refuses, saves it again, and has the end of the program ask about it.
  CalibrationFileKeeper keeper_;
  CTimeOneShot timer_;
  QPointer<CSchedStartOrNotDlg> prompt_;
};

/// Runs the editor of a schedule; true when the operator confirmed it. The edits are made on the schedule itself: the
/// caller saves it, or puts it back as it was. `deviceKind` chooses the kind of script test offered.
bool EditScheduleDiagnostics(CScrScheduleDiagnosticData& schedule, int deviceKind);

/// Gives the unit its schedule, its check and the editor's command.
CDiagnosticsScheduler& AddDiagnosticsSchedule(CInstrumentSystemBase& system, CServiceTestController& scheduled);
