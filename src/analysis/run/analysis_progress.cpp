#include "analysis/run/analysis_progress.h"

namespace {
/// The layout that holds the current step.
constexpr std::uint8_t kStepLayout = 2;
/// The layout that also holds the reports still owed.
constexpr std::uint8_t kLayout = 3;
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
  owedReports.clear();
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
  if (layout >= kStepLayout) in.Read(*currentStep);
  if (layout >= kLayout) {
    for (std::size_t count = in.Count16(1); count > 0 && in.Good(); --count) {
      SOwedReports& owed = owedReports.emplace_back();
      owed.sample.SetPath(in.Str());
      owed.port = in.I16();
      owed.kind = static_cast<SOwedReports::EKind>(in.U16());
    }
  }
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
  out.U16(static_cast<std::uint16_t>(owedReports.size()));
  for (const SOwedReports& owed : owedReports) {
    out.Str(owed.sample.GetPath());
    out.I16(owed.port);
    out.U16(static_cast<std::uint16_t>(owed.kind));
  }
  out.Raw(runState);
  return out.Good();
}

bool AnalysisProgress::OweReports(const CFileSpec& sample, int port) {
  using enum SOwedReports::EKind;
  bool added = false;
  for (const auto& [kind, wanted] :
       {std::pair{Reports, reportDestination.IsOutputOn()}, {DataList, listDestination.IsExportOn()}}) {
    const SOwedReports owed{sample, static_cast<std::int16_t>(port), kind};
    if (!wanted || std::ranges::find(owedReports, owed) != owedReports.end()) continue;
    owedReports.push_back(owed);
    added = true;
  }
  return added;
}
