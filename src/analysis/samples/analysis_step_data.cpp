#include "analysis/samples/analysis_step_data.h"

#include <algorithm>

#include "adsorptives/adsorptive_files.h"
#include "analysis/samples/gas_inlets.h"
#include "analysis/samples/message_lines.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_method/tasks/evacuation_task.h"
#include "chemisorption_method/tasks/flow_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "texts/analysis_setup.h"
#include "texts/chem_tasks.h"

namespace {

using Samples = std::vector<std::shared_ptr<COrdaneSample>>;

/// In port order.
Samples ChemisorptionSamples(const CAnalysisSamplesData& table) {
  Samples samples;
  for (int port = 0; port < table.GetPortCount(); ++port) {
    if (auto sample = GetRowSample(table, port)) samples.push_back(std::move(sample));
  }
  return samples;
}

CStr ShortPath(const CSampleBase& sample) { return sample.GetFileSpec().GetCompactPath(kSamplePathLength); }

bool Fail(CStr& errors, const CStr& line) {
  AppendLine(errors, line);
  return false;
}

bool IsSameGas(const SAdsorptiveValues& a, const SAdsorptiveValues& b) {
  return a.Name.EqualsNoCase(b.Name) && a.Formula.EqualsNoCase(b.Formula);
}

bool Differ(const TFormattedNumeric<double>& a, const TFormattedNumeric<double>& b) {
  return a.DiffersAsText(b.GetValue());
}

/// What two tasks of one kind disagree in, apart from their gas; `TextId::None` when nothing.
TextId CompareSettings(const CTaskBase& reference, const CTaskBase& other) {
  if (const auto* task = dynamic_cast<const EvacuationTask*>(&reference)) {
    const CEvacuationOptions& a = task->evacuation;
    const CEvacuationOptions& b = static_cast<const EvacuationTask&>(other).evacuation;
    if (a.GetWholeMinutes() != b.GetWholeMinutes() || Differ(a.vacuumLevel, b.vacuumLevel))
      return text::EvacuationsDiffer;
  } else if (const auto* flow = dynamic_cast<const FlowTask*>(&reference)) {
    if (Differ(flow->duration, static_cast<const FlowTask&>(other).duration)) return text::FlowsDiffer;
  } else if (const auto* soak = dynamic_cast<const SoakTask*>(&reference)) {
    const auto& b = static_cast<const SoakTask&>(other);
    if (Differ(soak->duration, b.duration) || Differ(soak->minimumPressure, b.minimumPressure))
      return text::SoaksDiffer;
  }
  return TextId::None;
}

}  // namespace

bool CAnalysisStepData::ValidateStep(CStr& errors, const CInstConfig5917& config) const {
  if (CountLoaded() == 0) return false;
  // Opening a step makes it ready whatever it holds, and a saved sequence may name samples that have run since.
  if (!CheckSamplesUnused(errors) || !IsReady()) return Fail(errors, LoadFormat(text::StepNotReady) % number_);
  if (!CheckSamplesAgree(errors) || !CheckGases(errors, config)) return false;

  bool valid = true;
  for (int port = 0; port < kPortCount; ++port) {
    if (!GetPortSample(port) || !GetPortSample(port)->IsCreatorAccepted(errors)) continue;
    const auto sample = GetRowSample(*this, port);
    if (sample && sample->GetAnalysisConditions().pressureTable.GetCount() == 0)
      valid = Fail(errors, LoadFormat(text::NoTargetPressures) % ShortPath(*sample));
  }
  return valid;
}

bool CAnalysisStepData::CheckSamplesUnused(CStr& errors) const {
  bool unused = true;
  for (int port = 0; port < kPortCount; ++port) {
    const auto sample = GetRowSample(*this, port);
    if (IsPortSpent(port) || (sample && sample->GetCollectedData().GetTotalPointCount() > 0))
      unused = Fail(errors, LoadFormat(text::SampleHoldsData) % ShortPath(*GetPortSample(port)));
  }
  return unused;
}

bool CAnalysisStepData::CheckSamplesAgree(CStr& errors) const {
  const Samples samples = ChemisorptionSamples(*this);
  if (samples.empty()) return CountLoaded() > 0;
  const CAnalysisConditions& reference = samples.front()->GetAnalysisConditions();
  const SAdsorptiveValues* terminationGas = nullptr;
  for (const auto& sample : samples) {
    const CAnalysisConditions& conditions = sample->GetAnalysisConditions();
    if (!IsSameGas(reference.preparation.backfillGas, conditions.preparation.backfillGas))
      return Fail(errors, text::BackfillGasesDiffer);
    if (!CompareProtocols(reference.preparation.tasks, conditions.preparation.tasks, errors)) return false;
    if (!IsSameGas(reference.adsorptive, conditions.adsorptive))
      return Fail(errors, LoadFormat(text::TaskGasesDiffer) % CStr(text::AnalysisTaskName));
    if (!conditions.termination.backfill) continue;
    if (!terminationGas) terminationGas = &conditions.termination.backfillGas;
    if (!IsSameGas(*terminationGas, conditions.termination.backfillGas)) return Fail(errors, text::BackfillGasesDiffer);
  }
  return true;
}

bool CAnalysisStepData::CompareProtocols(const TaskList& reference, const TaskList& other, CStr& errors) {
  if (reference.GetCount() != other.GetCount()) return Fail(errors, text::TaskCountsDiffer);
  bool same = true;
  for (int index = 0; index < reference.GetCount(); ++index) {
    const CTaskBase& a = *reference.GetAt(index);
    const CTaskBase& b = *other.GetAt(index);
    if (a.GetTaskType() != b.GetTaskType()) return Fail(errors, text::TaskKindsDiffer);
    if (a.AdmitsGas() && !a.gas.name.EqualsNoCase(b.gas.name))
      same = Fail(errors, LoadFormat(text::TaskGasesDiffer) % a.GetDescription());
    if (const TextId difference = CompareSettings(a, b); difference != TextId::None)
      same = Fail(errors, LoadFormat(difference) % a.GetDescription());
  }
  return same;
}

bool CAnalysisStepData::CheckGases(CStr& errors, const CInstConfig5917& config) const {
  const Samples samples = ChemisorptionSamples(*this);
  if (samples.empty()) return true;
  const CAnalysisConditions& reference = samples.front()->GetAnalysisConditions();
  const CStr usedBy = LoadFormat(text::UsedBySample) % ShortPath(*samples.front());
  bool valid = true;
  const auto require = [&](const CStr& formula) {
    if (FindGasInlet(config, formula) != gas_inlet::kNone) return;
    const CStr line = LoadFormat(text::GasNotOnInlet) % formula % usedBy;
    if (errors.Find(line) < 0) AppendLine(errors, line);
    valid = false;
  };

  const auto measures = [](const auto& sample) {
    return sample->GetAnalysisConditions().freeSpace.type == EFreespaceType::Measured;
  };
  if (std::ranges::any_of(samples, measures)) {
    const CStr helium = text::HeliumKey;
    if (FindAdsorptiveFile(helium).IsEmpty())
      valid = Fail(errors, LoadFormat(text::FreeSpaceGasFileMissing) % helium % usedBy);
    require(helium);
  }
  require(reference.preparation.backfillGas.Formula);
  for (const auto& task : reference.preparation.tasks) {
    if (task->AdmitsGas()) require(task->gas.key);
  }
  require(reference.adsorptive.Formula);
  if (reference.termination.backfill) require(reference.termination.backfillGas.Formula);
  return valid;
}

void CAnalysisStepData::SetDefaults() {
  number_ = 0;
  firstUse_ = lastUse_ = lastUseWithOption_ = {};
}

bool CAnalysisStepData::ReadData(ByteReader& in) {
  if (!in.Read(number_) || !CAnalysisSamplesData::ReadData(in)) return false;
  for (PerPort<bool>* flags : {&firstUse_, &lastUse_, &lastUseWithOption_}) {
    for (bool& flag : *flags) flag = in.Flag16();
  }
  return in.Good();
}

bool CAnalysisStepData::WriteData(ByteWriter& out) const {
  out.Write(number_);
  CAnalysisSamplesData::WriteData(out);
  for (const PerPort<bool>* flags : {&firstUse_, &lastUse_, &lastUseWithOption_}) {
    for (const bool flag : *flags) out.Flag16(flag);
  }
  return out.Good();
}
