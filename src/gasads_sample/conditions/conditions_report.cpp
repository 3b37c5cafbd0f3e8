// The sections that the analysis conditions and their parameter blocks add to an options report or an export.

#include <array>

#include "foundation/format.h"
#include "gasads_sample/conditions/gas_ads_analysis_cond.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "texts/chem_conditions.h"
#include "texts/degas_conditions.h"
#include "texts/gasads_conditions.h"
#include "units/units_type.h"

namespace {

CReportOptionsTable Section(TextId title, CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                            CReportDataItemBase* previous) {
  return {options.headings, page, previous, CStr(title), kReportLeft, kReportRight, model};
}

CStr Minutes(int minutes) { return LoadFormat(text::MinutesValue) % minutes; }
CStr Seconds(int seconds) { return LoadFormat(text::SecondsValue) % seconds; }

void AddDose(CReportOptionsTable& table, TextId label, const SLowPressureDose& dose) {
  if (dose.on) {
    AddLabelledValueById(table, label, dose.amount);
  } else {
    table.AddValueRow(label, YesNoStringId(false));
  }
}

}  // namespace

TextId FreeSpaceModeText(EGasFreeSpaceMode mode) {
  static constexpr std::array kTexts{text::FreeSpaceModeMeasured,      text::FreeSpaceModeByMethod,
                                     text::FreeSpaceModeEntered,       text::FreeSpaceModeQuasi,
                                     text::FreeSpaceModeFromTube,      text::FreeSpaceModeBlank,
                                     text::FreeSpaceModeMeasuredAgain, text::FreeSpaceModeNone};
  const auto index = static_cast<size_t>(mode);
  return index < kTexts.size() ? kTexts[index] : TextId::None;
}

CReportDataItemBase* CGasAdsAnalysisCond::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  // Settings of the method, per gram whatever the sample's mass, also in the report of a sample without one.
  const PerGramLabels settingsPerGram;
  auto table = Section(text::GasConditionsTitle, page, model, options, previous);
  table.AddLabelIdRow(text::ConditionsDescriptionLabel, description);
  table.AddValueRow(text::IsothermCollectionLabel, isoCollectType == EIsoCollectType::QuasiEquilibrium
                                                       ? text::CollectQuasiEquilibrium
                                                       : text::CollectEquilibrated);
  table.AddYesNo(text::OptionFlagLabel, optionFlag);

  previous = adsorptive.AddToReport(page, model, options, table.GetItem());
  CExportOpts targetOptions = options;
  targetOptions.codes = false;
  previous = pressureTable.BuildTargetTable(page, model, previous, pressureTable.GetPressureMode() != 0,
                                            HasFeature(EFeature::DosingFromPressureTable), &targetOptions);
  for (CDataContainer* part : std::initializer_list<CDataContainer*>{
           &poAndT, &preparation, &freeSpace, &pressureOptions, &doseOptions, &equilibration, &backfill}) {
    previous = part == &freeSpace ? freeSpace.AddToReport(page, model, options, previous, DescribeFreeSpaceNotUsed())
                                  : part->AddToReport(page, model, options, previous);
  }
  return previous;
}

CStr CGasAdsAnalysisCond::DescribeFreeSpaceNotUsed() const {
  const auto* sample = dynamic_cast<const CGasAdsSample*>(GetParent());
  if (!sample || sample->GetSampleInfo().StatusWord != CollectedDataType::Entered) return {};
  // Until it holds points, entered data follows the conditions.
  const CGasAdsCollectedData& data = sample->GetGasCollectedData();
  if (!data.HoldsData()) return {};
  const CGasCollFreespace::SPair used = data.GetFreeSpaceValues();
  return LoadFormat(text::ConditionsFreeSpaceNotUsed) % data.GetFreeSpace().GetModeText() %
         DFreespaceVolume(used.warm).GetValueText() % DFreespaceVolume(used.cold).GetValueText();
}

CReportDataItemBase* CGasAdsPressureOpt::AddToReport(CReportTypeData* page, CReportModel& model,
                                                     const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::PressureOptionsTitle, page, model, options, previous);
  AddLabelledValueById(table, text::RelativeToleranceLabel, relativeTolerance);
  table.AddYesNo(text::AbsoluteToleranceOnLabel, absoluteToleranceOn);
  if (absoluteToleranceOn) AddLabelledValueById(table, text::AbsoluteToleranceLabel, absoluteTolerance);
  AddLabelledValueById(table, text::MaxVolumeIncrementLabel, maxVolumeIncrement);
  AddDose(table, text::IncrementalDoseLabel, incrementalDose);
  AddDose(table, text::FixedDoseLabel, fixedDose);
  return table.GetItem();
}

CReportDataItemBase* CGasAdsDoseOpt::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                                 CReportDataItemBase* previous) {
  auto table = Section(text::DoseOptionsTitle, page, model, options, previous);
  table.AddYesNo(text::FixedDosingLabel, fixedDosing);
  if (fixedDosing) AddLabelledValueById(table, text::DoseAmountLabel, doseAmount);
  return table.GetItem();
}

CReportDataItemBase* CGasAdsAnalysisPrep::AddToReport(CReportTypeData* page, CReportModel& model,
                                                      const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::GasPreparationTitle, page, model, options, previous);
  table.AddYesNo(text::GasFastEvacuationLabel, fastEvacuation);
  AddLabelledValueById(table, text::GasEvacuationRateLabel, evacuationRate);
  AddLabelledValueById(table, text::GasUnrestrictedFromLabel, unrestrictedFrom);
  table.AddLabelIdRow(text::GasEvacuationTimeLabel, Minutes(evacuationMinutes));
  table.AddYesNo(text::GasLeakTestLabel, leakTest);
  if (leakTest) AddLabelledValueById(table, text::GasLeakTestDurationLabel, leakTestDuration);
  table.AddLabelIdRow(text::GasBackfillGasLabel, backfillGas.Name);

  enum Column { Stage, Temperature, RampRate, Time, ColumnCount };
  CReportStdTable steps(options.headings, page, table.GetItem(), CStr(text::DegasHeatingSection), ColumnCount,
                        kReportLeft, kReportRight, model);
  const CStr degrees = DSoakTemp().GetUnitsLabel();
  // Figures stand to the right, so that they line up by their last digit and a workbook takes them for numbers.
  steps.AddColumn(Stage, text::DegasStageHeading)->SetAlignMode2();
  steps.AddColumn(Temperature, LoadFormat(text::DegasSoakTempHeading) % degrees)->SetAlignMode2();
  steps.AddColumn(RampRate, LoadFormat(text::DegasRampRateHeading) % degrees)->SetAlignMode2();
  steps.AddColumn(Time, text::DegasSoakTimeHeading)->SetAlignMode2();
  for (int step = 0; step < degasSteps.GetCount(); ++step) {
    const CDegasTableEntry& entry = degasSteps.GetAt(step);
    steps.AddString(Stage, CStr::FromInt(step + 1));
    steps.AddString(Temperature, entry.soakTemp.GetDisplayText());
    steps.AddString(RampRate, entry.RampRate(degasSteps.GetRampKind()).GetDisplayText());
    steps.AddString(Time, entry.soakTime.GetDisplayText());
  }
  return steps.GetItem();
}

CReportDataItemBase* CGasAdsFreespace::AddToReport(CReportTypeData* page, CReportModel& model,
                                                   const CExportOpts& options, CReportDataItemBase* previous) {
  return AddToReport(page, model, options, previous, CStr());
}

CReportDataItemBase* CGasAdsFreespace::AddToReport(CReportTypeData* page, CReportModel& model,
                                                   const CExportOpts& options, CReportDataItemBase* previous,
                                                   const CStr& notUsed) {
  auto table = Section(text::GasFreeSpaceTitle, page, model, options, previous);
  table.AddValueRow(text::GasFreeSpaceModeLabel, FreeSpaceModeText(mode));
  if (IsEntered()) {
    AddLabelledValueById(table, text::EnteredColdLabel, enteredCold);
    AddLabelledValueById(table, text::EnteredWarmLabel, enteredWarm);
  }
  table.AddYesNo(text::LowerBathLabel, lowerBathAfterMeasurement);
  if (!notUsed.IsEmpty()) table.AddLabelIdRow(text::ConditionsFreeSpaceUsedLabel, notUsed);
  return table.GetItem();
}

CReportDataItemBase* CGasAdsAnalysisEquil::AddToReport(CReportTypeData* page, CReportModel& model,
                                                       const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::GasEquilibrationTitle, page, model, options, previous);
  table.AddYesNo(text::FixedIntervalLabel, fixedInterval);
  AddLabelledValueById(table, text::GasIntervalLabel, interval);
  table.AddFixed(text::IntervalFactorLabel, 2, intervalFactor);
  if (lowPressureInterval != 0) table.AddLabelIdRow(text::LowPressureIntervalLabel, Seconds(lowPressureInterval));
  if (minimumDelayOn) table.AddLabelIdRow(text::MinimumDelayLabel, Seconds(minimumDelay));
  if (steps.empty()) return table.GetItem();

  enum Column { From, Interval, ColumnCount };
  CReportStdTable rows(options.headings, page, table.GetItem(), CStr(), ColumnCount, kReportLeft, kReportRight, model);
  rows.AddColumn(From, text::IntervalStepHeading)->SetAlignMode2();
  rows.AddColumn(Interval, text::IntervalHeading)->SetAlignMode2();
  for (const SEquilibrationStep& step : steps) {
    rows.AddString(From, DPressureRel(step.relativePressure).GetDisplayText());
    rows.AddString(Interval, CStr::FromInt(step.interval));
  }
  return rows.GetItem();
}

CReportDataItemBase* CGasAdsAnalysisBackf::AddToReport(CReportTypeData* page, CReportModel& model,
                                                       const CExportOpts& options, CReportDataItemBase* previous) {
  auto table = Section(text::GasBackfillTitle, page, model, options, previous);
  table.AddLabelIdRow(text::GasBackfillGasLabel,
                      backfillGas.Name == SAdsorptiveValues::kNoSelection ? gasName : backfillGas.Name);
  table.AddYesNo(text::BackfillAtStartLabel, backfillAtStart);
  table.AddYesNo(text::BackfillAtEndLabel, backfillAtEnd);
  return table.GetItem();
}

CReportDataItemBase* PoAndTDC::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                           CReportDataItemBase* previous) {
  auto table = Section(text::PoAndTTitle, page, model, options, previous);
  const int choice = GetChoice();
  table.AddLabelIdRow(text::PoChoiceLabel, GetChoiceLabel(choice, false));
  if (poMode == PoEntered || poMode == PoMeasuredOnce) AddLabelledValueById(table, text::EnteredPoLabel, enteredPo);
  if (temperatureSource == TempEnum::Entered) AddLabelledValueById(table, text::BathTemperatureLabel, bathTemperature);
  AddLabelledValueById(table, text::AmbientTemperatureLabel, ambientTemperature);
  if (poMode == PoFromPsatGas || poMode == PoFromPsatGasTube) {
    table.AddLabelIdRow(text::PsatGasLabel, psatGas.Name);
    return psatTable.BuildPsatReportTable(page, model, table.GetItem(), options.headings);
  }
  return table.GetItem();
}
