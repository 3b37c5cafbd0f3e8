// The reports and listings of COrdaneSample.

#include <limits>
#include <tuple>
#include <utility>

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/msg_box.h"
#include "numerics/recorded_float.h"
#include "platform/process_state.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_text_data.h"
#include "report_model/items/table_column_info.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "texts/chem_sample.h"
#include "texts/collected_data.h"
#include "units/units_type.h"
#include "units/value_types/sample_values.h"

namespace {

using enum CPressureData::Column;

/// All interactive editors are reached through the first.
constexpr EOption kSingleInteractiveEntry{16};

constexpr int kPointColumns = 6;
constexpr int kPointColumnWidth = 116;
constexpr int kSummaryHeadingHeight = 25;
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

/// A user text's heading is its prompt, without the colon that stands before the field.
CStr TextHeading(const COrdaneSampleInfo& information, int field) {
  CStr prompt = information.GetPrompt(field);
  prompt.TrimRight();
  if (prompt.EndsWith(L":")) prompt = prompt.Left(prompt.GetLength() - 1);
  return prompt.IsEmpty() ? CStr(LoadFormat(text::DataReportTextHeading) % field) : prompt;
}

/// The sample's four texts as they were typed, and then the mass to divide the points' quantities by, the type of
/// data and the number of points, as numbers: each value a cell under its heading, as the points are.
CReportDataItemBase* AddIdentification(CReportTypeData* page, CReportModel& model, const COrdaneSample& sample,
                                       const CAD& data) {
  const COrdaneSampleInfo& information = sample.GetSampleInformation();
  constexpr int kFields = CSampleInformationBase::kFieldCount;
  CReportStdTable texts(page, nullptr, {}, kFields, kReportLeft, kReportRight, model);
  for (int field = 1; field <= kFields; ++field) {
    STableColumnInfo* info = texts.AddColumn(field - 1, TextHeading(information, field));
    info->displayWidth = kReportWidth / kFields;
    info->alignment = EReportAlignment::Left;
    texts.AddString(field - 1, information.GetFieldValue(field));
  }

  const CollectedData& collected = sample.GetCollectedData();
  const SNumericFormat whole = SNumericFormat::Fixed(0, 0);
  const std::tuple<CStr, double, SNumericFormat> numbers[] = {
      {LoadFormat(text::DataReportMassHeading) % DSampleMass().GetUnitsLabel(),
       collected.HasMass() ? DSampleMass(collected.GetMassDivisor()).GetDisplayValue() : 1,
       DSampleMass().GetFormatter().GetEditFormat()},
      {CStr(text::DataReportTypeHeading), static_cast<double>(information.StatusWord), whole},
      {CStr(text::DataReportCountHeading), static_cast<double>(data.GetTable(CAD::ETable::First).GetCount()), whole},
  };
  CReportStdTable values(page, texts.GetItem(), {}, std::ssize(numbers), kReportLeft, kReportRight, model);
  for (int column = 0; const auto& [heading, value, format] : numbers) {
    STableColumnInfo* info = values.AddColumn(column, heading);
    info->displayWidth = kReportWidth / static_cast<int>(std::size(numbers));
    ApplyColumnFormat(info, format);
    values.AddNumber(column++, value);
  }
  return values.GetItem();
}

CStr WholeSampleQuantityLabel() {
  const WholeSampleLabels wholeSample(true);
  return DVolumeAds().GetUnitsLabel();
}

/// The points' columns, each headed by what it holds and its unit. They hold numbers, so that an exported workbook
/// can calculate with them; the shown digits are those of an edited value.
void AddPointColumns(CReportStdTable& table) {
  const SNumericFormat whole = SNumericFormat::Fixed(0, 0);
  const std::pair<CStr, SNumericFormat> columns[kPointColumns] = {
      {LoadFormat(text::ListingPressureHeading) % DPressureAbs().GetUnitsLabel(),
       DPressureAbs().GetFormatter().GetEditFormat()},
      {LoadFormat(text::ListingAdsorbedHeading) % WholeSampleQuantityLabel(),
       DVolumeAds().GetFormatter().GetEditFormat()},
      {CStr(text::ListingElapsedHeading), whole},
      {LoadFormat(text::ExperimentSampleHeading) % DTemperature().GetUnitsLabel(),
       DTemperature().GetFormatter().GetEditFormat()},
      {LoadFormat(text::DataReportManifoldHeading) % DTemperature().GetUnitsLabel(),
       DTemperature().GetFormatter().GetEditFormat()},
      {CStr(text::DataReportUsedHeading), whole},
  };
  for (int column = 0; const auto& [heading, format] : columns) {
    STableColumnInfo* info = table.AddColumn(column++, heading);
    info->displayWidth = kPointColumnWidth;
    ApplyColumnFormat(info, format);
  }
}

/// A row for each point, in the user's units. A negative quantity is left empty when `blankNegative`. The last
/// column has bit 0 set when the point is used by the first report of the table's list, bit 1 by the second.
void AddPoints(CReportStdTable& table, const COrdanePressureTable& series, bool blankNegative) {
  for (int i = 0; i < series.GetCount(); ++i) {
    const CPressureData& point = series[i];
    const int included = (point.TestFlag(0) ? 0 : 1) | (point.TestFlag(1) ? 0 : 2);
    const double quantity = point[QuantityAdsorbed];
    // The pressure and the temperatures are the analyzer's readings, which come as floats: the cells hold them as
    // they were read, before any change of unit. The quantity is calculated.
    const double cells[kPointColumns] = {
        DPressureAbs(ReadAsRecorded(point[AbsolutePressure])).GetDisplayValue(),
        blankNegative && quantity < 0 ? kNoValue : DVolumeAds(quantity).GetDisplayValue(),
        static_cast<double>(point.option),
        DTemperature(ReadAsRecorded(series.GetSampleTemperature(i))).GetDisplayValue(),
        DTemperature(ReadAsRecorded(series.GetManifoldTemperature(i))).GetDisplayValue(),
        static_cast<double>(included),
    };
    for (int column = 0; column < kPointColumns; ++column) table.AddNumber(column, cells[column]);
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
  AddPointColumns(table);
  AddPoints(table, data.GetTable(CAD::ETable::First), false);
  table.AddBlankRow();
  AddPoints(table, data.GetTable(CAD::ETable::Repeat), true);
}
