#pragma once

// While a long instrument operation runs, an autostart entry names the program, so that it is started again at the
// next logon if the desktop session ends first. Operations nest; a failure to write the entry is ignored. The entry is
// written and removed a moment later, in the order of the calls, and before the program ends.

/// Returns the number of operations that now run.
int BeginAutoRestart();
void EndAutoRestart();
/// For an operation that the program leaves unfinished: it no longer counts, but the entry stays.
void InterruptAutoRestart();
bool IsAutoRestartActive();

/// Removes the entry that an earlier run left behind: it is meant to start the program once.
void ForgetEarlierAutoRestart();

/// Returns once the entry is as the calls so far have left it.
void WaitForAutoRestartEntry();
