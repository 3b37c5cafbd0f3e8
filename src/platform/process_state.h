#pragma once

#include <functional>

/// Some state lives as long as the program: choices read from the settings, registries that fill as it runs, hooks
/// that the application sets, an open log. A part that keeps such state registers here, once, how it returns to where
/// it was when the program began. `ResetProcessState` returns them all, the last registered first.
///
/// The program itself never calls it, since it has one home folder for its whole life. Each test calls it as it ends,
/// so that the next one, in a home folder of its own, meets nothing that an earlier one left behind:
///
///     const bool kResets = RegisterStateReset([] { GetBaseUnits() = CBaseUnits(); });
bool RegisterStateReset(std::function<void()> reset);

void ResetProcessState();
