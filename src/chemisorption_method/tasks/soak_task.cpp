#include "chemisorption_method/tasks/soak_task.h"

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

CStr SoakTask::GetTaskName() const { return text::SoakTaskName; }

CStr SoakTask::GetTaskAbbrev() const { return text::SoakTaskAbbreviation; }

std::unique_ptr<CTaskBase> SoakTask::Clone(CCoordSubset* owner) const {
  return std::make_unique<SoakTask>(*this, owner);
}

CStr SoakTask::GetListLine() const {
  return ListLineWithDuration(duration, true) + L'\t' + minimumPressure.GetEditText();
}

CStr SoakTask::GetDescription() const {
  return LoadFormat(text::SoakTaskDescription) % gas.name % minimumPressure.GetValueText();
}

bool SoakTask::CheckGas(const CStr& name) const { return !RejectsGas(name); }

void SoakTask::AddTableRow(CReportStdTable& table) const {
  AddCells(table, gas.key, {duration.GetDisplayValue(), minimumPressure.GetDisplayValue(), kNoValue});
}

void SoakTask::AddReportRows(CReportOptionsTable& table) const {
  table.AddLabelIdRow(text::SoakGasLabel, gas.name);
  AddHeatingRows(table);
  AddLabelledValueById(table, text::SoakDurationLabel, duration);
  AddLabelledValueById(table, text::SoakPressureLabel, minimumPressure);
}

void SoakTask::SetDefaults() {
  CTaskBase::SetDefaults();
  duration.SetDefault();
  minimumPressure.SetDefault();
}

bool SoakTask::ReadData(ByteReader& in) {
  CTaskBase::ReadData(in);
  const int version = StoredVersion();
  if (version >= 2) duration.Value() = version >= 4 ? in.F64() : in.U16();
  minimumPressure.Value() = version >= 2 ? in.F64() : in.I16();
  return in.Good();
}

bool SoakTask::WriteData(ByteWriter& out) const {
  return CTaskBase::WriteData(out) && out.Write(duration, minimumPressure);
}
