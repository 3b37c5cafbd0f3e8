#include "chemisorption_method/conditions/analysis_conditions.h"
#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "texts/adsorptives.h"
#include "texts/chem_conditions.h"
#include "texts/chem_tasks.h"
#include "texts/report_model.h"

// The sections that the analysis conditions and their option records add to an options report.

namespace {

constexpr double kMinutesPerHour = 60;

CReportOptionsTable Section(const CStr& title, CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                            CReportDataItemBase* previous) {
  return {options.headings, page, previous, title, kReportLeft, kReportRight, model};
}

}  // namespace

CReportDataItemBase* CAnalysisConditions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  CExportOpts targetOptions = options;
  targetOptions.codes = false;
  const bool hasEquilibrationTable = HasFeature(EFeature::EquilibrationTable);

  auto table = Section({}, page, model, options, previous);
  table.AddLabelIdRow(text::ConditionsDescriptionLabel, description);
  AddLabelledValueById(table, text::FinalEvacuationTimeLabel, finalEvacuationTime);
  table.AddYesNoText(CStr(text::RepeatAnalysisLabel) + L":", repeatAnalysis);
  if (repeatAnalysis) AddLabelledValueById(table, text::RepeatEvacuationTimeLabel, repeatEvacuationTime);
  if (!hasEquilibrationTable) {
    AddLabelledValueById(table, text::ConditionsIntervalLabel,
                         UIEquilibrationInterval(equilibration.GetEntries().front().interval));
  }

  previous = adsorptive.AddToReport(page, model, options, table.GetItem());
  previous = pressureTable.BuildTargetTable(page, model, previous, true, HasFeature(EFeature::DosingFromPressureTable),
                                            &targetOptions);
  for (CDataContainer* record : std::initializer_list<CDataContainer*>{&preparation, &freeSpace, &temperature, &dosing})
    previous = record->AddToReport(page, model, options, previous);
  if (hasEquilibrationTable) previous = equilibration.AddToReport(page, model, options, previous);
  return termination.AddToReport(page, model, options, previous);
}

CReportDataItemBase* CPreparationOptions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::PreparationSectionTitle, page, model, options, previous);
  table.AddYesNo(text::PreparationBackfillLabel, backfill);
  table.AddLabelIdRow(text::PreparationBackfillGasLabel, backfillGas.Name);
  if (HasFeature(EFeature::EvacuationRate)) {
    AddLabelledValueById(table, text::TaskEvacuationRateLabel, evacuation.rate);
  } else {
    table.AddYesNo(text::PreparationFastEvacuationLabel, evacuation.fastEvacuation);
  }
  AddLabelledValueById(table, text::UnrestrictedEvacuationFrom, evacuation.pressure);
  AddLabelledValueById(table, text::PreparationVacuumLevelLabel, evacuation.vacuumLevel);
  table.AddLabelIdRow(text::PreparationEvacuationTimeLabel,
                      DPreAnalysisEvacTime(evacuation.GetWholeMinutes() / kMinutesPerHour).GetValueText().Trim());

  previous = table.GetItem();
  for (int number = 1; const auto& task : tasks)
    previous = task->AddOptionsReport(number++, page, model, options, previous);
  return previous;
}

CReportDataItemBase* CFreeSpaceOptions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                    const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::FreeSpaceSectionTitle, page, model, options, previous);
  const bool showCold = HasFeature(EFeature::ColdFreeSpace);
  if (type == EFreespaceType::Measured) {
    table.AddValueRow(text::FreeSpaceMethodLabel, text::FreeSpaceMethodMeasured);
    if (HasFeature(EFeature::FreeSpaceEvacuationTime))
      AddLabelledValueById(table, text::FreeSpaceEvacuationTimeLabel, evacuationTime);
    if (showCold) AddLabelledValueById(table, text::EstimatedColdVolumeLabel, estimated.cold);
    AddLabelledValueById(table, text::EstimatedWarmVolumeLabel, estimated.warm);
  } else {
    table.AddValueRow(text::FreeSpaceMethodLabel, text::FreeSpaceMethodEntered);
    if (showCold) AddLabelledValueById(table, text::EnteredColdVolumeLabel, entered.cold);
    AddLabelledValueById(table, text::EnteredWarmVolumeLabel, entered.warm);
  }
  return table.GetItem();
}

CReportDataItemBase* CTemperatureOptions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::TemperatureSectionTitle, page, model, options, previous);
  const bool furnace = controlType == ETemperatureControlType::Furnace;
  table.AddValueRow(text::TemperatureControlLabel, furnace ? text::TemperatureByFurnace : text::TemperatureByOperator);
  AddLabelledValueById(table, text::ConditionsTemperatureLabel, furnace ? furnaceTemperature : externalTemperature);
  if (furnace) AddLabelledValueById(table, text::ConditionsHeatingRateLabel, heatingRate);
  return table.GetItem();
}

CReportDataItemBase* CDosingOptions::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                                 CReportDataItemBase* previous) {
  auto table = Section(text::DosingSectionTitle, page, model, options, previous);
  AddLabelledValueById(table, text::DosingAbsoluteToleranceLabel, absoluteTolerance);
  AddLabelledValueById(table, text::DosingRelativeToleranceLabel, relativeTolerance);
  if (HasFeature(EFeature::MaxVolumeIncrement)) {
    table.AddYesNo(text::DosingLimitQuantityLabel, useMaxVolumeIncrement);
    if (useMaxVolumeIncrement) AddLabelledValueById(table, text::DosingMaxIncrementLabel, maxVolumeIncrement);
  }
  if (!HasFeature(EFeature::DosingFromPressureTable)) {
    table.AddYesNo(text::DosingFixedDosesLabel, useDoseIncrement);
    if (useDoseIncrement) AddLabelledValueById(table, text::DosingDoseAmountLabel, doseIncrement);
    if (useDoseIncrement && HasFeature(EFeature::DoseIncrementAndDelay))
      AddLabelledValueById(table, text::DosingDoseDelayLabel, doseDelay);
  }
  if (HasFeature(EFeature::EquilibrationDelays)) {
    table.AddLabelIdRow(text::DosingDelaysLabel, L" ");
    AddLabelledValueById(table, text::DosingMinDelayLabel, minEquilibrationDelay);
    AddLabelledValueById(table, text::DosingMaxDelayLabel, maxEquilibrationDelay);
  }
  return table.GetItem();
}

CReportDataItemBase* CEquilibrationOptions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                        const CExportOpts& options, CReportDataItemBase* previous) {
  enum Column { Number, Pressure, Interval, ColumnCount };
  CReportStdTable table(options.headings, page, previous, text::EquilibrationSectionTitle, ColumnCount, kReportLeft,
                        kReportRight, model);
  // Headed as every other column, so that a sheet shows what the band's number is.
  table.AddColumn(Number, text::ListNumberHeading)->SetAlignMode2();
  table.AddColumn(Pressure, LoadFormat(text::AbsolutePressureHeading) % DPressureAbs().GetUnitsLabel())
      ->SetAlignMode2();
  table.AddColumn(Interval, text::EquilibrationIntervalHeading)->SetAlignMode2();
  for (int number = 1; const SEquilibrationBand& entry : GetEntries()) {
    table.AddString(Number, CStr::FromInt(number++));
    table.AddString(Pressure, DTargetPressure(entry.pressure).GetEditText());
    table.AddString(Interval, CStr::FromInt(entry.interval));
  }
  return table.GetItem();
}

CReportDataItemBase* CTerminationOptions::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::TerminationSectionTitle, page, model, options, previous);
  table.AddYesNo(text::TerminationBackfillLabel, backfill);
  if (HasFeature(EFeature::TerminationBackfillGas)) table.AddLabelIdRow(text::TerminationGasLabel, backfillGas.Name);
  table.AddYesNo(text::TerminationCoolLabel, coolSample);
  return table.GetItem();
}
