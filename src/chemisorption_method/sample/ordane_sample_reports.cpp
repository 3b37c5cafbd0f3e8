// The reports and listings of COrdaneSample.

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/msg_box.h"
#include "platform/process_state.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "texts/chem_sample.h"
#include "units/units_type.h"

namespace {

using enum CPressureData::Column;

/// All interactive editors are reached through the first.
constexpr EOption kSingleInteractiveEntry{16};

constexpr int kPointColumns = 6;
constexpr int kPointColumnWidth = 116;
constexpr int kSummaryHeadingHeight = 25;

CReportDataItemBase* AddIdentification(CReportTypeData* page, CReportModel& model, const COrdaneSample& sample,
                                       const CAD& data) {
  const COrdaneSampleInfo& information = sample.GetSampleInformation();
  CReportStdTable table(page, nullptr, {}, 1, kReportLeft, kReportRight, model);
  table.AddColumn(0, L" ")->displayWidth = kReportWidth;
  for (const CStr& value : information.FieldValue) table.AddString(0, L"\"" + value + L"\"");
  table.AddString(0, MakeFormat(L"%f") % sample.GetCollectedData().GetMassDivisor());
  table.AddString(0, CStr::FromInt(static_cast<int>(information.StatusWord)));
  table.AddString(0, CStr::FromInt(data.GetTable(CAD::ETable::First).GetCount()));
  return table.GetItem();
}

CStr WholeSampleQuantityLabel() {
  const WholeSampleLabels wholeSample(true);
  return DVolumeAds().GetUnitsLabel();
}

void AddPoints(CReportStdTable& table, const COrdanePressureTable& series, bool blankNegative) {
  for (int i = 0; i < series.GetCount(); ++i) {
    const CPressureData& point = series[i];
    const int included = (point.TestFlag(0) ? 0 : 1) | (point.TestFlag(1) ? 0 : 2);
    const CStr cells[kPointColumns] = {
        DPressureAbs(point[AbsolutePressure]).GetEditText(),
        blankNegative && point[QuantityAdsorbed] < 0 ? CStr(L" ") : DVolumeAds(point[QuantityAdsorbed]).GetEditText(),
        CStr::FromInt(point.option),
        DTemperature(series.GetSampleTemperature(i)).GetEditText(),
        DTemperature(series.GetManifoldTemperature(i)).GetEditText(),
        CStr::FromInt(included),
    };
    for (int column = 0; column < kPointColumns; ++column) table.AddString(column, cells[column]);
  }
}

}  // namespace

SampleReportHooks& GetSampleReportHooks() {
  static SampleReportHooks hooks;
  return hooks;
}

namespace {
[[maybe_unused]] const bool kResets = RegisterStateReset([] { GetSampleReportHooks() = SampleReportHooks(); });
}  // namespace

void COrdaneSample::FillReport(CReportModel& model) {
  if (const auto& generate = GetSampleReportHooks().generateReports) generate(*this, model);
}

// Interactive editors.

int COrdaneSample::GetCustomEditorCount() const {
  if (IsOptionSet(kSingleInteractiveEntry)) return 1;
  const CReportListBase& reports = reportOptions_.GetReportList();
  int count = 0;
  for (int i = 0; i < reports.GetCount(); ++i) count += reports.GetAt(i)->GetEntryCount();
  return count;
}

CReportTypeBase* COrdaneSample::FindCustomEditor(int& index) const {
  const CReportListBase& reports = reportOptions_.GetReportList();
  for (int i = 0; i < reports.GetCount() && index >= 0; ++i) {
    if (index < reports.GetAt(i)->GetEntryCount()) return reports.GetAt(i);
    index -= reports.GetAt(i)->GetEntryCount();
  }
  return nullptr;
}

CStr COrdaneSample::GetCustomEditorName(int index) const {
  if (IsOptionSet(kSingleInteractiveEntry)) return text::InteractiveReportsEntry;
  const CReportTypeBase* report = FindCustomEditor(index);
  return report ? report->GetEntryName(index) : CStr();
}

bool COrdaneSample::OpenCustomEditor(CContainer* window, int index) {
  CReportTypeBase* isotherm = reportOptions_.GetReportList().FindById(report_id::ChemIsotherm);
  CReportTypeBase* report = FindCustomEditor(index);
  const auto& prepare = GetSampleReportHooks().prepareReports;
  return isotherm && report && prepare && report->RunEntry(window, *isotherm, prepare(*this), *this, index);
}

// Listings.

CReportDataItemBase* COrdaneSample::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                                CReportDataItemBase* previous) {
  // The quantities of a sample without a mass are the whole sample's, in a listing as in its reports.
  const WholeSampleLabels wholeSample(information_.Mass.GivesWholeSampleQuantities());
  const auto addSection = [&](TextId heading, CDataContainer& part) {
    if (options.headings) previous = AddReportTitle(heading, page, previous);
    previous = part.AddToReport(page, model, options, previous);
  };
  if (options.method) {
    addSection(text::SampleInformationSection, information_);
    if (HasFeature(EFeature::DegasConditionsInSample)) addSection(text::DegasSection, *degas_);
    addSection(text::AnalysisConditionsSection, *conditions_);
    addSection(text::ReportOptionsSection, reportOptions_);
  }
  if (sample_status::IsComplete(GetTypeWord()) || GetTypeWord() == sample_status::Entered) {
    const bool measured = information_.StatusWord == CollectedDataType::Collected;
    addSection(measured ? text::CollectedDataSection : text::EnteredDataSection, collected_);
  }
  return options.log ? GetSampleLog()->AddToReport(page, model, options, previous) : previous;
}

CReportDataItemBase* COrdaneSample::AddCollectedSummary(CReportTypeData* page, CReportModel& model,
                                                        CReportDataItemBase* previous) const {
  CReportTextData* heading = page->AddTextItem();
  SReportFontSpec font = heading->GetFont();
  font.bold = true;
  font.italic = false;
  heading->SetStyle(font);
  heading->SetText(text::CollectedSummarySection);
  heading->SetRect(MakeRect(kReportLeft, 0, kReportRight, kSummaryHeadingHeight));
  heading->LinkTo(previous, kReportTextGap);
  return collected_.AddLogTablesToReport(page, model, heading, true);
}

void COrdaneSample::FillDataReport(CReportTypeData* page, CReportModel& model, int) {
  CAD data(*this);
  const ECalculationStatus status = collected_.FillReportData(data);
  CMsgBox::Error(GetCalculationStatusText(status));
  if (status == ECalculationStatus::NotComputed) return;

  CReportStdTable table(page, AddIdentification(page, model, *this, data), {}, kPointColumns, kReportLeft, kReportRight,
                        model);
  // The report data's quantities are the whole sample's at any mass, and the first table gives the mass to divide
  // them by, so they are headed as amounts of the whole sample.
  const CStr units[] = {DPressureAbs().GetUnitsLabel(), WholeSampleQuantityLabel()};
  for (int column = 0; column < kPointColumns; ++column) {
    table.AddColumn(column, column < std::ssize(units) ? units[column] : L"  ")->displayWidth = kPointColumnWidth;
  }
  AddPoints(table, data.GetTable(CAD::ETable::First), false);
  for (int column = 0; column < kPointColumns; ++column) table.AddString(column, L" ");
  AddPoints(table, data.GetTable(CAD::ETable::Repeat), true);
}
