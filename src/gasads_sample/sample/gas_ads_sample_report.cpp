// The sections that a gas-adsorption sample and its tube add to reports and exports.

#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_base.h"
#include "report_model/report_options_table.h"
#include "samples/sample_log.h"
#include "texts/chem_sample.h"
#include "texts/gasads_conditions.h"
#include "units/units_type.h"

CStr CSampleTubeData::GetExportText() const {
  CStr text;
  const auto line = [&text](TextId label, const CStr& value) { text += CStr(label) + L"\t" + value + L"\n"; };
  line(text::TubeFreeSpaceLabel,
       CStr(freeSpaceType == EFreeSpaceType::Stored ? text::TubeStored : text::TubeFromVolumes));
  line(text::WarmVolumeLabel, warmVolume.GetValueText());
  line(text::ColdVolumeLabel, coldVolume.GetValueText());
  line(text::WarmRodLabel, warmRodVolume.GetValueText());
  line(text::ColdRodLabel, coldRodVolume.GetValueText());
  line(text::TubeWarmFreeSpaceLabel, warmFreeSpace.GetValueText());
  line(text::TubeColdFreeSpaceLabel, coldFreeSpace.GetValueText());
  line(text::NonIdealityLabel, nonIdeality.GetValueText());
  return text;
}

CReportDataItemBase* CSampleTubeData::AddToReport(CReportTypeData* page, CReportModel& model,
                                                  CReportDataItemBase* previous, bool headings) const {
  CReportOptionsTable table(headings, page, previous, CStr(text::SampleTubeTitle), kReportLeft, kReportRight, model);
  const bool stored = freeSpaceType == EFreeSpaceType::Stored;
  table.AddValueRow(text::TubeFreeSpaceLabel, stored ? text::TubeStored : text::TubeFromVolumes);
  if (stored) {
    AddLabelledValueById(table, text::TubeWarmFreeSpaceLabel, warmFreeSpace);
    AddLabelledValueById(table, text::TubeColdFreeSpaceLabel, coldFreeSpace);
    AddLabelledValueById(table, text::NonIdealityLabel, nonIdeality);
  } else {
    AddLabelledValueById(table, text::WarmVolumeLabel, warmVolume);
    AddLabelledValueById(table, text::ColdVolumeLabel, coldVolume);
    AddLabelledValueById(table, text::WarmRodLabel, warmRodVolume);
    AddLabelledValueById(table, text::ColdRodLabel, coldRodVolume);
  }
  return table.GetItem();
}

CReportDataItemBase* CSampleTube::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                              CReportDataItemBase* previous) {
  return data_.AddToReport(page, model, previous, options.headings);
}

CReportDataItemBase* CGasAdsSample::AddParameterSections(CReportTypeData* page, CReportModel& model,
                                                         const CExportOpts& options, CReportDataItemBase* previous) {
  previous = information_.AddToReport(page, model, options, previous);
  previous = tube_.AddToReport(page, model, options, previous);
  return conditions_.AddToReport(page, model, options, previous);
}

CReportDataItemBase* CGasAdsSample::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                                CReportDataItemBase* previous) {
  // The quantities of a sample without a mass are the whole sample's, in a listing as in its reports.
  const WholeSampleLabels wholeSample(information_.Mass.GivesWholeSampleQuantities());
  if (options.method) previous = AddParameterSections(page, model, options, previous);
  if (options.method || options.conditions || options.quantities || options.codes) {
    if (options.headings) {
      const bool entered = information_.StatusWord == CollectedDataType::Entered;
      previous = AddReportTitle(entered ? text::EnteredDataSection : text::CollectedDataSection, page, previous);
    }
    previous = collected_->AddToReport(page, model, options, previous);
  }
  return options.log ? GetSampleLog()->AddToReport(page, model, options, previous) : previous;
}

CReportDataItemBase* CGasAdsSample::BuildOptionsSection(CReportTypeData* page, CReportModel& model,
                                                        CReportOptionsBase* reportOptions,
                                                        CReportDataItemBase* previous) {
  CExportOpts options;
  options.quantities = options.codes = true;
  previous = AddParameterSections(page, model, options, previous);
  if (!reportOptions) reportOptions = reportOptions_.get();
  if (!reportOptions) return previous;
  previous = AddReportTitle(text::ReportOptionsSection, page, previous);
  return reportOptions->AddToReport(page, model, options, previous);
}

CReportDataItemBase* CGasAdsSample::BuildValidationSection(CReportTypeData* page, CReportModel& model,
                                                           const GADList& dataSets, CReportDataItemBase* previous) {
  const auto& build = GetGasAdsSampleReportHooks().buildValidationSection;
  return build ? build(*this, page, model, dataSets, previous) : previous;
}

bool CGasAdsSample::ExportData(const CFileSpec& target) {
  const auto& exportThickness = GetGasAdsSampleReportHooks().exportThicknessCurve;
  return target.HasSameExtension(CFileSpec(L"*.THK")) && exportThickness && exportThickness(*this, target);
}

bool CGasAdsSample::ChooseReports() { return reportOptions_ && reportOptions_->SelectReports(); }

bool CGasAdsSample::HasReports() const { return reportOptions_ && reportOptions_->GetSelectedCount() > 0; }

void CGasAdsSample::GenerateReports(CReportModel& model) {
  if (const auto& generate = GetGasAdsSampleReportHooks().generateReports) generate(*this, model);
}

void CGasAdsSample::OnNotify(ENotice notice) {
  const auto& tell = GetGasAdsSampleReportHooks().adsorptiveChanged;
  if (notice == ENotice::AdsorptiveChanged && reportOptions_ && tell) tell(*reportOptions_, conditions_.adsorptive);
}
