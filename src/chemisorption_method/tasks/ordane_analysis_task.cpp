#include "chemisorption_method/tasks/ordane_analysis_task.h"

#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/chem_tasks.h"

COrdaneAnalysisTask::COrdaneAnalysisTask(CCoordSubset* owner)
    : CTaskBase(owner), evacuation(owner, EEvacuationTimeUnit::Minutes) {
  SetDefaults();
}

COrdaneAnalysisTask::COrdaneAnalysisTask(const COrdaneAnalysisTask& other, CCoordSubset* owner)
    : CTaskBase(other, owner),
      lowPressure(other.lowPressure),
      pressureTable(other.pressureTable),
      relativeTolerance(other.relativeTolerance),
      absoluteTolerance(other.absoluteTolerance),
      maxVolumeIncrement(other.maxVolumeIncrement),
      equilibration(other.equilibration),
      repeatAnalysis(other.repeatAnalysis),
      evacuation(other.evacuation, owner) {}

CStr COrdaneAnalysisTask::GetTaskName() const { return text::AnalysisTaskName; }

CStr COrdaneAnalysisTask::GetTaskAbbrev() const { return text::AnalysisTaskAbbreviation; }

std::unique_ptr<CTaskBase> COrdaneAnalysisTask::Clone(CCoordSubset* owner) const {
  return std::make_unique<COrdaneAnalysisTask>(*this, owner);
}

CStr COrdaneAnalysisTask::GetDescription() const {
  const auto setting = [](TextId format, bool used, const CStr& value) -> CStr {
    return LoadFormat(format) % (used ? value : CStr(text::AnalysisTaskSettingUnused));
  };
  return LoadFormat(text::AnalysisTaskDescription) % gas.name %
         setting(text::AnalysisTaskMaxIncrement, useMaxVolumeIncrement, maxVolumeIncrement.GetValueText()) %
         setting(text::AnalysisTaskDoseAmount, lowPressure.used, lowPressure.doseAmount.GetValueText()) %
         setting(text::AnalysisTaskRepeat, repeatAnalysis, YesNoStringId(true)) % CStr();
}

void COrdaneAnalysisTask::AddTableRow(CReportStdTable& table) const {
  AddCells(table, gas.key, {kNoValue, kNoValue, kNoValue});
}

void COrdaneAnalysisTask::SetDefaults() {
  CTaskBase::SetDefaults();
  gas.SetName(text::CarbonMonoxideName);
  gas.SetKey(text::CarbonMonoxideKey);
  lowPressure.SetDefaults();
  pressureTable.SetDefaults();
  relativeTolerance.SetDefault();
  absoluteTolerance.SetDefault();
  useMaxVolumeIncrement = false;
  maxVolumeIncrement.SetDefault();
  equilibration.SetDefaults();
  repeatAnalysis = false;
  evacuation.SetDefaults();
}

bool COrdaneAnalysisTask::ReadData(ByteReader& in) {
  CTaskBase::ReadData(in);
  const int version = StoredVersion();
  if (version < 4) equilibration.SetEntries({{.interval = in.U16()}});
  in.Read(relativeTolerance, absoluteTolerance, AsFlag16(repeatAnalysis));
  if (version < 4) {
    evacuation.ReadOlderTaskFields(in, version);
  } else {
    ReadNestedRecord(in, evacuation);
  }
  if (version > 2) {
    in.Read(AsFlag16(useMaxVolumeIncrement), maxVolumeIncrement);
    equilibration.ReadData(in);
  } else {
    useMaxVolumeIncrement = false;
    maxVolumeIncrement.SetDefault();
  }
  ReadNestedRecord(in, freeSpace);
  ReadNestedRecord(in, lowPressure);
  // The table renumbers the report codes of the oldest records itself.
  ReadNestedRecord(in, pressureTable);
  return in.Good();
}
