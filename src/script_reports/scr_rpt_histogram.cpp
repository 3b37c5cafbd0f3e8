#include "script_reports/scr_rpt_histogram.h"

#include "foundation/format.h"
#include "numerics/histogram.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_model.h"
#include "report_model/report_options_table.h"
#include "report_model/report_type_data.h"
#include "script_reports/column_catalogue.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/record_block_list.h"
#include "shell/defaults.h"
#include "texts/script_reports.h"

namespace {

constexpr double kSmallestLogBound = 1e-30;

}  // namespace

CScrRptHistogram::CScrRptHistogram(int scriptKind) : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind) {
  CScrRptHistogram::SetDefaults();
}

void CScrRptHistogram::SetDefaults() {
  GetShowIfData().SetDefaults();
  name = text::ScrRptHistogramName;
  columns.fill(1);
  columns[0] = 0;
  enabled.fill(false);
  enabled[0] = true;
  linear = true;
  minimum = 0;
  maximum = 1;
  bins = 128;
}

bool CScrRptHistogram::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  ReadShowIf(in, version, 4);
  in.Read(columns);
  name = version >= 2 ? in.Str() : in.FixedNarrow(64);
  for (bool& on : enabled) on = in.U16() != 0;
  in.Read(AsFlag16(linear), minimum, maximum, bins);
  return in.Good();
}

bool CScrRptHistogram::WriteData(ByteWriter& out) const {
  GetShowIfData().Write(out);
  out.Write(columns, name);
  for (const bool on : enabled) out.U16(on);
  return out.Write(AsFlag16(linear), minimum, maximum, bins);
}

void CScrRptHistogram::BuildGraph(CReportGraphData& graph, CReportModel& model) const {
  const int kind = GetScriptKind();
  graph.RemoveAxesAndCurves();
  graph.SetTitle(name);
  CRSGraphAxisData* x = graph.AddAxis(ScrColumnHeading(kind, columns[0]), EAxisKind::X, 1);
  x->SetTickFlags(false, false);
  x->SetAxisMin(minimum);
  x->SetAxisMax(maximum);
  if (linear) {
    x->SetLinear();
  } else {
    x->SetLogarithmic();
  }
  x->SetScaleMode(EAxisScaleMode::Normal);
  x->SetLabelColor(MakeReportColor(128, 128, 128));
  x->SetTitleColor(0);
  const CDefaults* defaults = GetDefaults();
  if (defaults) defaults->ApplyGridSettings(*x);
  CRSGraphAxisData* y = graph.AddAxis(L"Counts", EAxisKind::Y, 2);
  y->SetTickFlags(false, true);
  y->SetAxisMin(0);
  y->SetLinear();
  y->SetScaleMode(EAxisScaleMode::Normal);
  if (defaults) defaults->ApplyTickSettings(*y);
  CDataSetColumn* centres = model.AddDataSetColumn();
  for (std::size_t i = 0; i < kSeries; ++i) {
    if (!enabled[i]) continue;
    CRSGraphCurveData* curve = graph.AddCurve(ScrColumnName(kind, columns[i]), centres, 1, model.AddDataSetColumn(), 2);
    curve->Show();
    curve->SetColor(CurveColorForIndex(static_cast<int>(i)));
    curve->SetSecondColor(CurveColorForIndex(static_cast<int>(i)));
    curve->SetGraphType(EGraphType::Histogram);
  }
  graph.SetLegendMode(ELegendMode::Top);
}

void CScrRptHistogram::FillGraph(CReportGraphData& graph, const CScrRecordBlock& block,
                                 CScrCollTableData& table) const {
  std::vector<CDataSetColumn*> ys;
  CDataSetColumn* x = ClearScrCurves(graph, ys);
  if (!x) return;

  std::vector<std::uint16_t> positions;
  std::vector<std::uint16_t> shownColumns;
  for (std::size_t i = 0; i < kSeries; ++i) {
    if (!enabled[i]) continue;
    shownColumns.push_back(columns[i]);
    positions.push_back(ScrFindColumn(block, table, columns[i]));
    if (!ScrIsRecorded(block, positions.back())) return;
  }
  double low = minimum;
  double high = maximum;
  if (!linear) {
    if (low <= 0) low = kSmallestLogBound;
    if (high <= 0) high = kSmallestLogBound;
  }
  const auto scale = linear ? CHistogram::EScale::Linear : CHistogram::EScale::Logarithmic;
  std::vector<CHistogram> counters(positions.size());
  for (CHistogram& counter : counters) counter.SetRange(bins, low, high, scale);
  const std::uint32_t count = table.GetEntryCount();
  for (std::uint32_t row = 0; row < count; ++row) {
    const SScrEntry entry{table.GetEntry(row)};
    // In the unit of the axis, whose bounds the user gave in it.
    for (std::size_t c = 0; c < positions.size(); ++c)
      counters[c].Add(ScrColumnToShown(GetScriptKind(), shownColumns[c], entry.Value(positions[c])));
  }
  if (counters.empty()) return;
  const CDoubleArray centres = counters[0].GetBinCenters();
  for (int k = 0; k < centres.GetCount(); ++k) x->AddDouble(centres[k]);
  for (std::size_t c = 0; c < counters.size() && c < ys.size(); ++c) {
    const CDoubleArray& sums = counters[c].GetBins();
    for (int k = 0; k < sums.GetCount(); ++k) ys[c]->AddDouble(sums[k]);
  }
}

CReportDataItemBase* CScrRptHistogram::AddToReport(CReportTypeData* page, CReportModel& model,
                                                   CReportDataItemBase* previous, const CScrRecordBlock* block,
                                                   CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                                   const CStr& /*reportTitle*/) {
  if (exchange) return previous;
  CReportGraphData* graph = AddScrGraph(page, previous);
  BuildGraph(*graph, model);
  if (block && table) FillGraph(*graph, *block, *table);
  return graph;
}

CReportDataItemBase* CScrRptHistogram::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, text::ScrRptHistogramListing, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, name);
  AddShowIfRows(list);
  for (std::size_t i = 0; i < kSeries; ++i)
    list.AddRow(LoadFormat(text::ScrRptCurveSlot) % i,
                enabled[i] ? ScrColumnName(GetScriptKind(), columns[i]) : CStr(text::ScrRptChoiceNone));
  return list.GetItem();
}
