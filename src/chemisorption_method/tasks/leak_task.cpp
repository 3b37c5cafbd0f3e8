#include "chemisorption_method/tasks/leak_task.h"

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

namespace {

constexpr double kMicronsPerMmHg = 1000;

}  // namespace

double LeakTask::GetInstrumentLeakRate() const {
  return limit.GetValue() * (HasFeature(EFeature::LeakRateTimes1000) ? kMicronsPerMmHg : 1);
}

CStr LeakTask::GetTaskName() const { return text::LeakTaskName; }

CStr LeakTask::GetTaskAbbrev() const { return text::LeakTaskAbbreviation; }

std::unique_ptr<CTaskBase> LeakTask::Clone(CCoordSubset* owner) const {
  return std::make_unique<LeakTask>(*this, owner);
}

CStr LeakTask::GetListLine() const { return ShortListLine(); }

CStr LeakTask::GetDescription() const { return LoadFormat(text::LeakTaskDescription) % limit.GetValueText(); }

void LeakTask::AddTableRow(CReportStdTable& table) const { AddCells(table, {}, {kNoValue, kNoValue, kNoValue}); }

void LeakTask::AddReportRows(CReportOptionsTable& table) const {
  AddLabelledValueById(table, text::LeakTaskLimitLabel, limit);
  AddHeatingRows(table);
}

void LeakTask::SetDefaults() {
  CTaskBase::SetDefaults();
  limit.SetDefault();
}

bool LeakTask::ReadData(ByteReader& in) {
  CTaskBase::ReadData(in);
  limit.Value() = StoredVersion() >= 2 ? in.F64() : in.I16();
  if (StoredVersion() <= 2) limit.Value() /= kMicronsPerMmHg;
  return in.Good();
}

bool LeakTask::WriteData(ByteWriter& out) const { return CTaskBase::WriteData(out) && out.Write(limit); }
