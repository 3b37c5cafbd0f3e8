#include "script_reports/scr_rpt_graph.h"

#include "foundation/format.h"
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
#include "texts/units.h"

namespace {

/// Which flags of each slot the stored forms hold.
struct SFlags16 {
  std::array<bool, CScrRptGraph::kSlots>& flags;
  std::size_t count;

  bool Read(ByteReader& in) const {
    for (std::size_t s = 0; s < count; ++s) flags[s] = in.U16() != 0;
    return in.Good();
  }
  bool Write(ByteWriter& out) const {
    for (std::size_t s = 0; s < count; ++s) out.U16(flags[s]);
    return out.Good();
  }
};

void ApplyAxisRange(CRSGraphAxisData& axis, bool automatic, double minimum, double maximum, bool linear) {
  if (automatic) {
    axis.SetTickFlags(true, true);
  } else {
    axis.SetTickFlags(false, false);
    axis.SetAxisMin(minimum);
    axis.SetAxisMax(maximum);
  }
  if (linear) {
    axis.SetLinear();
  } else {
    axis.SetLogarithmic();
  }
  axis.SetScaleMode(EAxisScaleMode::Normal);
}

}  // namespace

CScrRptGraph::CScrRptGraph(int scriptKind) : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind) {
  CScrRptGraph::SetDefaults();
}

void CScrRptGraph::SetDefaults() {
  GetShowIfData().SetDefaults();
  name = text::ScrRptGraphName;
  window = {};
  markers = false;
  lines = true;
  xKind = XSinceStart;
  columns.fill(1);
  columns[0] = kNoColumn;
  columns[1] = 0;
  linear.fill(true);
  automatic.fill(true);
  minimum.fill(0);
  maximum.fill(1);
  enabled.fill(false);
  enabled[0] = enabled[1] = true;
}

bool CScrRptGraph::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  ReadShowIf(in, version, 6);
  in.Read(window.step, AsFlag16(window.startOn), window.startMinutes, AsFlag16(window.endOn), window.endMinutes,
          window.limit, window.firstCount, window.lastCount, AsFlag16(markers), AsFlag16(lines));
  if (version >= 3) {
    in.Read(columns, SFlags16{linear, kSlots}, SFlags16{automatic, kSlots}, minimum, maximum);
    if (version >= 4) {
      in.Read(xKind, AsFlag16(window.fromFirstEntry));
      name = in.Str();
    } else {
      in.Read(xKind, AsFlag16(window.fromFirstEntry));
      name = in.FixedNarrow(64);
    }
    in.Read(SFlags16{enabled, kSlots});
    return in.Good();
  }
  // The oldest forms: a flag for an x of recorded values in place of the x kind, and names of fixed width.
  const std::size_t slots = version == 1 ? 3 : kSlots;
  for (std::size_t s = 0; s < slots; ++s) columns[s] = in.U16();
  in.Read(SFlags16{linear, slots}, SFlags16{automatic, slots});
  for (std::size_t s = 0; s < slots; ++s) minimum[s] = in.F64();
  for (std::size_t s = 0; s < slots; ++s) maximum[s] = in.F64();
  xKind = in.U16() == 0 ? XColumn : XTime;
  window.fromFirstEntry = false;
  if (version == 1) {
    enabled[2] = in.U16() != 0;
    name = in.FixedNarrow(64);
    for (std::size_t s = 3; s < kSlots; ++s) maximum[s] = 0;
  } else {
    name = in.FixedNarrow(64);
    in.Read(SFlags16{enabled, kSlots});
  }
  enabled[0] = enabled[1] = true;
  return in.Good();
}

bool CScrRptGraph::WriteData(ByteWriter& out) const {
  GetShowIfData().Write(out);
  return out.Write(window.step, AsFlag16(window.startOn), window.startMinutes, AsFlag16(window.endOn),
                   window.endMinutes, window.limit, window.firstCount, window.lastCount, AsFlag16(markers),
                   AsFlag16(lines), columns, SFlags16{const_cast<std::array<bool, kSlots>&>(linear), kSlots},
                   SFlags16{const_cast<std::array<bool, kSlots>&>(automatic), kSlots}, minimum, maximum, xKind,
                   AsFlag16(window.fromFirstEntry), name,
                   SFlags16{const_cast<std::array<bool, kSlots>&>(enabled), kSlots});
}

void CScrRptGraph::BuildGraph(CReportGraphData& graph, CReportModel& model) const {
  const int kind = GetScriptKind();
  graph.RemoveAxesAndCurves();
  graph.SetTitle(name);
  CStr xTitle;
  if (xKind == XColumn) {
    xTitle = ScrColumnHeading(kind, columns[0]);
  } else {
    xTitle = MakeFormat(L"%s (%s)") % CStr(xKind == XTime ? text::ScrRptChoiceTime : text::ScrRptChoiceElapsed) %
             CStr(text::UnitMinute);
  }
  CRSGraphAxisData* xAxis = graph.AddAxis(xTitle, EAxisKind::X, 1);
  // A slot without a curve gets no axis: the graph would show an empty one, named after a column it does not plot.
  std::array<CRSGraphAxisData*, kSlots> axes{};
  for (std::size_t m = 1; m < kSlots; ++m)
    if (m == 1 || enabled[m])
      axes[m] = graph.AddAxis(ScrColumnHeading(kind, columns[m]), m == 1 ? EAxisKind::Y : EAxisKind::SecondY,
                              static_cast<std::uint32_t>(m + 1));
  ApplyAxisRange(*xAxis, automatic[0], minimum[0], maximum[0], linear[0]);
  xAxis->SetLabelColor(MakeReportColor(128, 128, 128));
  xAxis->SetTitleColor(0);
  const CDefaults* defaults = GetDefaults();
  if (defaults) defaults->ApplyGridSettings(*xAxis);
  int curves = 1;
  for (std::size_t s = 2; s < kSlots; ++s) curves += enabled[s] ? 1 : 0;
  for (std::size_t m = 1; m < kSlots; ++m) {
    if (!axes[m]) continue;
    ApplyAxisRange(*axes[m], automatic[m], minimum[m], maximum[m], linear[m]);
    if (curves > 2) {
      axes[m]->SetLabelColor(CurveColorForIndex(static_cast<int>(m - 1)));
      axes[m]->SetTitleColor(CurveColorForIndex(static_cast<int>(m - 1)));
    }
    if (defaults) defaults->ApplyTickSettings(*axes[m]);
  }
  const EGraphType type = lines && !markers   ? EGraphType::Curve
                          : markers && !lines ? EGraphType::Points
                                              : EGraphType::CurveAndPoints;
  CDataSetColumn* x = model.AddDataSetColumn();
  CRSGraphCurveData* first = graph.AddCurve(ScrColumnName(kind, columns[1]), x, 1, model.AddDataSetColumn(), 2);
  first->SetLineFlag(false);
  first->Show();
  first->SetMarker(ECurveMarker::Circle);
  first->SetColor(MakeReportColor(255, 0, 0));
  first->SetGraphType(type);
  for (std::size_t k = 2; k < kSlots; ++k) {
    if (!enabled[k]) continue;
    CRSGraphCurveData* curve = graph.AddCurve(ScrColumnName(kind, columns[k]), x, 1, model.AddDataSetColumn(),
                                              static_cast<std::uint32_t>(k + 1));
    curve->SetLineFlag(false);
    curve->Show();
    curve->SetMarker(static_cast<ECurveMarker>(k % 10));
    curve->SetColor(CurveColorForIndex(static_cast<int>(k - 1)));
    curve->SetGraphType(type);
  }
  graph.SetLegendMode(ELegendMode::Top);
}

void CScrRptGraph::FillGraph(CReportGraphData& graph, const CScrRecordBlock& block, CScrCollTableData& table) const {
  std::vector<CDataSetColumn*> ys;
  CDataSetColumn* x = ClearScrCurves(graph, ys);
  if (!x || ys.empty()) return;

  const int kind = GetScriptKind();
  std::vector<std::uint16_t> positions;
  std::vector<std::uint16_t> shownColumns;
  const std::uint16_t xPosition = xKind == XColumn ? ScrFindColumn(block, table, columns[0]) : 0;
  if (!ScrIsRecorded(block, xPosition)) return;
  for (std::size_t s = 1; s < kSlots; ++s) {
    if (s > 1 && !enabled[s]) continue;
    shownColumns.push_back(columns[s]);
    positions.push_back(ScrFindColumn(block, table, columns[s]));
    if (!ScrIsRecorded(block, positions.back())) return;
  }
  const SScrRowWindow::SRange range = window.Select(table);
  if (table.GetEntryCount() == 0 || range.end <= range.first) return;
  const std::uint32_t origin = SScrEntry{table.GetEntry(0)}.Time();
  const std::uint32_t points = (range.end - range.first) / range.step;
  std::vector<double> xs;
  std::vector<std::vector<double>> values(positions.size());
  xs.reserve(points);
  for (std::uint32_t j = 0; j < points; ++j) {
    const SScrEntry entry{table.GetEntry(range.first + j * range.step)};
    switch (xKind) {
      case XTime:
        xs.push_back(entry.Time() / 60'000.0);
        break;
      case XSinceStart:
        xs.push_back((entry.Time() - origin) / 60'000.0);
        break;
      default:
        xs.push_back(ScrColumnToShown(kind, columns[0], entry.Value(xPosition)));
    }
    for (std::size_t c = 0; c < positions.size(); ++c)
      values[c].push_back(ScrColumnToShown(kind, shownColumns[c], entry.Value(positions[c])));
  }
  x->AddDoubles(xs);
  for (std::size_t c = 0; c < positions.size() && c < ys.size(); ++c)
    if (ys[c]) ys[c]->AddDoubles(values[c]);
}

CReportDataItemBase* CScrRptGraph::AddToReport(CReportTypeData* page, CReportModel& model,
                                               CReportDataItemBase* previous, const CScrRecordBlock* block,
                                               CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                               const CStr& /*reportTitle*/) {
  if (exchange) return previous;
  CReportGraphData* graph = AddScrGraph(page, previous);
  BuildGraph(*graph, model);
  if (block && table) FillGraph(*graph, *block, *table);
  return graph;
}

CReportDataItemBase* CScrRptGraph::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                     CReportDataItemBase* previous) {
  const int kind = GetScriptKind();
  CReportOptionsTable list(page, previous, text::ScrRptGraphListing, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrRptNameLabel, name);
  AddShowIfRows(list);
  list.AddYesNo(text::ScrRptMarkersLabel, markers);
  list.AddYesNo(text::ScrRptLinesLabel, lines);
  const CStr xText = xKind == XTime         ? CStr(text::ScrRptChoiceTime)
                     : xKind == XSinceStart ? CStr(text::ScrRptChoiceElapsed)
                                            : ScrColumnName(kind, columns[0]);
  list.AddRow(text::ScrRptXLabel, xText);
  for (std::size_t k = 1; k < kSlots; ++k)
    list.AddRow(LoadFormat(text::ScrRptCurveSlot) % k,
                enabled[k] ? ScrColumnName(kind, columns[k]) : CStr(text::ScrRptChoiceNone));
  return list.GetItem();
}
