#include "analysis/run/analysis_progress.h"

namespace {
/// The layout that holds the current step.
constexpr std::uint8_t kLayout = 2;
}  // namespace

AnalysisProgress::AnalysisProgress(const CFileSpec& file, SubsetType type) : UnitSubset(file), type_(type) {
  LoadOrCreate();
}

void AnalysisProgress::SetDefaults() {
  state = startedSteps = totalSteps = 0;
  reportDestination.SetDefaults();
  listDestination.SetDefaults();
  abortedPorts = {};
  steps.clear();
  currentStep = std::make_shared<CAnalysisStepData>();
  runState.clear();
}

bool AnalysisProgress::ReadData(ByteReader& in) {
  SetDefaults();
  const std::uint8_t layout = in.U8();
  in.Read(state, startedSteps, totalSteps, reportDestination, listDestination);
  for (bool& aborted : abortedPorts) aborted = in.Flag16();
  for (std::size_t count = in.Count16(1); count > 0 && in.Good(); --count)
    in.Read(*steps.emplace_back(std::make_shared<CAnalysisStepData>()));
  // After a reboot the samples' drive may not be back yet, while the analyzer holds results for them.
  currentStep->KeepMissingFiles();
  if (layout == kLayout) in.Read(*currentStep);
  const ByteSpan rest = in.Raw(in.Remaining());
  runState.assign(rest.begin(), rest.end());
  return in.Good();
}

bool AnalysisProgress::WriteData(ByteWriter& out) const {
  out.Write(kLayout, state, startedSteps, totalSteps, reportDestination, listDestination);
  for (const bool aborted : abortedPorts) out.Flag16(aborted);
  out.U16(static_cast<std::uint16_t>(steps.size()));
  for (const auto& step : steps) out.Write(*step);
  out.Write(*currentStep);
  out.Raw(runState);
  return out.Good();
}
