#pragma once

#include "analysis/samples/step_list.h"
#include "units/value_types.h"

/// A sequence analyzes the same tube again and again, so each port has one weighing and one free space for all steps.
struct SSequencePortValues {
  void TakeFrom(const COrdaneSample& sample);

  DManualFreespace freeSpace;
  DSampleMass tubeMass;
  DSampleMass totalMass;
  DSampleMass sampleMass;
  /// Until it is set, the first sample that comes on the port supplies the values.
  bool taken = false;
};

/// They last as long as the program.
PerPort<SSequencePortValues>& GetSequencePortValues();
/// Has every port take its values anew; those out of range go back to their defaults.
void ResetSequencePortValues();
/// Fills the ports that have no values yet from their first sample. Steps that were not open are not left open.
void TakeSequencePortValues(const AnalysisSteps& steps);
/// Gives every sample that awaits its analysis the values of its port, and saves it; false, with the operator told,
/// when that fails. Steps that were not open are opened for editing.
[[nodiscard]] bool ApplySequencePortValues(const AnalysisSteps& steps);
