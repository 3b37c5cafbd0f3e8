#include "script_reports/scr_rpt_summary.h"

#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "texts/python_reports.h"
#include "texts/script_reports.h"

CScrRptSummaryVar::CScrRptSummaryVar(int scriptKind, CScrRptSummary* owner, CScrRecordBlockList* blocks)
    : scriptKind_(scriptKind), owner_(owner), blocks_(blocks) {
  CScrRptSummaryVar::SetDefaults();
}

void CScrRptSummaryVar::SetDefaults() {
  recording = L"Continuous";
  name = L"Variable";
  label = CStr();
  digits = 9;
  listed = false;
  choice1D.SetDefaults();
  choice2D.SetDefaults();
  mode = OneDimensional;
  copies = 0;
  stat1D = 0;
  stat2D = 0;
}

bool CScrRptSummaryVar::ReadData(ByteReader& in) {
  return in.Read(recording, name, label, digits, AsFlag16(listed), choice1D, choice2D, mode, copies, stat1D, stat2D);
}

bool CScrRptSummaryVar::WriteData(ByteWriter& out) const {
  return out.Write(recording, name, label, digits, AsFlag16(listed), choice1D, choice2D, mode, copies, stat1D, stat2D);
}

std::unique_ptr<CScrRptSummaryVar> CScrRptSummaryVar::CopySummaryVar() {
  ++copies;
  auto copy = std::make_unique<CScrRptSummaryVar>(scriptKind_, owner_, blocks_);
  copy->recording = recording;
  copy->digits = digits;
  copy->listed = listed;
  copy->mode = mode;
  copy->stat1D = stat1D;
  copy->stat2D = stat2D;
  copy->choice1D = choice1D;
  copy->choice2D = choice2D;
  copy->copies = 0;
  copy->name = CopyName(name, static_cast<int>(copies));
  copy->label = CopyName(label, static_cast<int>(copies));
  return copy;
}

CStr CScrRptSummaryVar::GetValueUnitText() const {
  // The unit in which formulas take the statistic: that of the unit choice of the column, whatever Options > Units
  // shows, and for ratios and minutes their own.
  if (mode == OneDimensional) return CScrRpt1DStat::GetStatUnit(scriptKind_, stat1D, choice1D, EScrUnits::Choice);
  if (mode == TwoDimensional) return CScrRpt2DStat::GetStatUnit(scriptKind_, stat2D, choice2D, EScrUnits::Choice);
  return {};
}

CScrRptSummary::CScrRptSummary(int scriptKind) : CScrRpt(scriptKind) { CScrRptSummary::SetDefaults(); }

CScrRptSummary::~CScrRptSummary() = default;

void CScrRptSummary::SetDefaults() {
  name = text::ScriptSummaryKind;
  included = true;
}

bool CScrRptSummary::ReadData(ByteReader& in) {
  variables_.clear();
  subReports_.clear();
  name = in.Str();
  in.Read(AsFlag8(included));
  const std::size_t variables = in.Count32(1);
  const std::size_t subReports = in.Count32(1);
  for (std::size_t i = 0; i < variables && in.Good(); ++i) {
    auto variable = std::make_unique<CScrRptSummaryVar>(GetScriptKind(), this, nullptr);
    variable->Read(in);
    variables_.push_back(std::move(variable));
  }
  for (std::size_t i = 0; i < subReports && in.Good(); ++i) {
    auto subReport = std::make_unique<CScrSummarySubRpt>(GetScriptKind(), this, nullptr);
    subReport->Read(in);
    subReports_.push_back(std::move(subReport));
  }
  return in.Good();
}

bool CScrRptSummary::WriteData(ByteWriter& out) const {
  out.Write(name, AsFlag8(included));
  out.U32(static_cast<std::uint32_t>(variables_.size()));
  out.U32(static_cast<std::uint32_t>(subReports_.size()));
  for (const auto& variable : variables_) variable->Write(out);
  for (const auto& subReport : subReports_) subReport->Write(out);
  return out.Good();
}

std::unique_ptr<CScrRpt> CScrRptSummary::Clone() const {
  auto copy = std::make_unique<CScrRptSummary>(GetScriptKind());
  CopyRecord(*this, *copy);
  return copy;
}

CReportDataItemBase* CScrRptSummary::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                       CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, L"Name: " + name, kReportLeft, kReportRight, model);
  list.AddYesNo(text::ScrRptIncludedLabel, included);
  CReportDataItemBase* last = list.GetItem();
  for (const auto& subReport : subReports_) last = subReport->AddOptionsListing(page, model, last);
  return last;
}

CReportDataItemBase* CScrRptSummary::AddToReport(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* previous, CScrRecordBlockList* blocks,
                                                 CScrCollectedData* data, CSampleLog* /*log*/, bool exchange) {
  if (!data) return nullptr;
  // A run that made none of the recordings that the variables name still gets its results, each with the error in
  // place of its value: a summary that vanished would read as a test that judged nothing.
  CReportDataItemBase* last = AddScrHeading(page, previous, name);
  for (const auto& subReport : subReports_)
    if (subReport->IsShown(data)) last = subReport->AddResultToReport(page, model, last, blocks, data, exchange);
  return last;
}

bool CScrRptSummary::HasContent(const CScrCollectedData* data) const {
  return std::ranges::any_of(subReports_, [data](const auto& subReport) { return subReport->IsShown(data); });
}
