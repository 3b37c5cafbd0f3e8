#include "chemisorption_method/tasks/flow_task.h"

#include "adsorptives/adsorptive_data.h"
#include "adsorptives/adsorptive_files.h"
#include "foundation/msg_box.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

namespace {

/// A gas without an adsorptive file gets the benefit of the doubt.
bool HasMassFlowFactor(const CStr& key) {
  const CFileSpec path = FindAdsorptiveFile(key);
  const auto adsorptive =
      path.IsEmpty() ? nullptr : CGasAdsAdsorptiveData::Open(GetAdsorptiveFileManager(), path, false);
  return !adsorptive || adsorptive->Properties.Record.Constants().massFlowConstant > 0;
}

}  // namespace

CStr FlowTask::GetTaskName() const { return text::FlowTaskName; }

CStr FlowTask::GetTaskAbbrev() const { return text::FlowTaskAbbreviation; }

std::unique_ptr<CTaskBase> FlowTask::Clone(CCoordSubset* owner) const {
  return std::make_unique<FlowTask>(*this, owner);
}

CStr FlowTask::GetListLine() const { return ListLineWithDuration(duration, true); }

CStr FlowTask::GetDescription() const {
  CStr description = LoadFormat(text::FlowTaskDescription) % gas.name % flowRate.GetValueText();
  if (HasFeature(EFeature::FlowOption))
    description += LoadFormat(text::FlowOptionDescription) % YesNoStringId(flowOption);
  return description;
}

bool FlowTask::CheckGas(const CStr& name) const {
  if (HasMassFlowFactor(gas.key)) return !RejectsGas(name);
  CMsgBox::Error(LoadFormat(text::GasWithoutMassFlowFactor) % name);
  return false;
}

void FlowTask::AddTableRow(CReportStdTable& table) const {
  if (HasFeature(EFeature::FlowRate)) {
    AddCells(table, gas.key, {duration.GetDisplayValue(), kNoValue, flowRate.GetDisplayValue()});
  } else {
    AddCells(table, gas.key, {duration.GetDisplayValue(), kNoValue});
  }
}

void FlowTask::AddReportRows(CReportOptionsTable& table) const {
  table.AddLabelIdRow(text::FlowGasLabel, gas.name);
  if (HasFeature(EFeature::FlowRate)) AddLabelledValueById(table, text::FlowTaskRateLabel, flowRate);
  AddLabelledValueById(table, text::FlowDurationLabel, duration);
  AddHeatingRows(table);
  if (HasFeature(EFeature::FlowOption)) table.AddYesNo(text::FlowOptionLabel, flowOption);
}

void FlowTask::SetDefaults() {
  CTaskBase::SetDefaults();
  flowRate.SetDefault();
  duration.SetDefault();
  flowOption = false;
}

bool FlowTask::ReadData(ByteReader& in) {
  CTaskBase::ReadData(in);
  const int version = StoredVersion();
  duration.Value() = version >= 5 ? in.F64() : in.U16();
  flowRate.Value() = version >= 3 ? in.F64() : flowRate.GetDefault();
  flowOption = version >= 5 && in.Flag16();
  return in.Good();
}

bool FlowTask::WriteData(ByteWriter& out) const {
  return CTaskBase::WriteData(out) && out.Write(duration, flowRate, AsFlag16(flowOption));
}
