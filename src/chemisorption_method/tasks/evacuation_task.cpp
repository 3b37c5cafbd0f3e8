#include "chemisorption_method/tasks/evacuation_task.h"

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

EvacuationTask::EvacuationTask(CCoordSubset* owner)
    : CTaskBase(owner), evacuation(owner, EEvacuationTimeUnit::Minutes) {
  SetDefaults();
}

EvacuationTask::EvacuationTask(const CEvacuationOptions& options, CCoordSubset* owner)
    : CTaskBase(owner), evacuation(options, owner) {}

EvacuationTask::EvacuationTask(const EvacuationTask& other, CCoordSubset* owner)
    : CTaskBase(other, owner), evacuation(other.evacuation, owner) {}

CStr EvacuationTask::GetTaskName() const { return text::EvacuationTaskName; }

CStr EvacuationTask::GetTaskAbbrev() const { return text::EvacuationTaskAbbreviation; }

std::unique_ptr<CTaskBase> EvacuationTask::Clone(CCoordSubset* owner) const {
  return std::make_unique<EvacuationTask>(*this, owner);
}

CStr EvacuationTask::GetListLine() const {
  return ListLineWithDuration(DTaskDuration(evacuation.GetWholeMinutes()), HasFeature(EFeature::EvacuationGas));
}

CStr EvacuationTask::GetDescription() const {
  const CStr unrestricted = CStr(text::UnrestrictedEvacuationFrom) + L' ' + evacuation.pressure.GetValueText();
  return LoadFormat(text::EvacuationTaskDescription) % evacuation.rate.GetValueText() % unrestricted %
         evacuation.GetWholeMinutes() % evacuation.GetShownVacuum().GetValueText();
}

void EvacuationTask::AddTableRow(CReportStdTable& table) const {
  AddCells(table, HasFeature(EFeature::EvacuationGas) ? gas.key : CStr(),
           {static_cast<double>(evacuation.GetWholeMinutes()), kNoValue, kNoValue});
}

void EvacuationTask::AddReportRows(CReportOptionsTable& table) const {
  if (HasFeature(EFeature::EvacuationGas)) table.AddLabelIdRow(text::EvacuationGasLabel, gas.name);
  evacuation.AddReportRows(table);
  AddHeatingRows(table);
}

void EvacuationTask::SetDefaults() {
  CTaskBase::SetDefaults();
  gas.SetName(text::HeliumName);
  gas.SetKey(text::HeliumKey);
  evacuation.SetDefaults();
}

bool EvacuationTask::ReadData(ByteReader& in) {
  if (!CTaskBase::ReadData(in)) return false;
  if (StoredVersion() <= 3) return evacuation.ReadOlderTaskFields(in, StoredVersion());
  ReadNestedRecord(in, evacuation);
  evacuation.SetTimeUnit(EEvacuationTimeUnit::Minutes);
  return in.Good();
}

bool EvacuationTask::WriteData(ByteWriter& out) const { return CTaskBase::WriteData(out) && out.Write(evacuation); }
