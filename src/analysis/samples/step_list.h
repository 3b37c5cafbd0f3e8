#pragma once

#include <memory>
#include <vector>

#include "analysis/samples/analysis_step_data.h"

class CInstConfigBase;

/// Steps in the order in which they run.
using AnalysisSteps = std::vector<std::shared_ptr<CAnalysisStepData>>;

/// Where a unit keeps the steps of its sequence that have not run yet.
CFileSpec GetStepListFile(const CInstConfigBase& config);

/// Replaces the file as a whole. After a failure the operator has been told.
bool WriteStepList(const AnalysisSteps& steps, const CFileSpec& file);
/// Fills an empty list with those steps of the file that still have samples, none of them open. Changes nothing, and
/// says nothing, when the list holds steps or the file is missing or no step list; the answer is then false.
bool ReadStepList(AnalysisSteps& steps, const CFileSpec& file);

/// Gives every sample without points this status and marks the others as complete; then releases them all.
void ResetSampleStatus(const AnalysisSteps& steps, std::uint16_t status);
