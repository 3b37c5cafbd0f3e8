#include "script_reports/scr_rpt.h"

#include "foundation/format.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_rect.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_type_data.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/scr_rpt_table.h"

std::unique_ptr<CScrRptItem> NewScrRptItem(EScrItemKind kind, int scriptKind) {
  switch (kind) {
    case EScrItemKind::Table:
      return std::make_unique<CScrRptTable>(scriptKind);
    case EScrItemKind::Graph:
      return std::make_unique<CScrRptGraph>(scriptKind);
    case EScrItemKind::Stat1D:
      return std::make_unique<CScrRpt1DStat>(scriptKind);
    case EScrItemKind::Stat2D:
      return std::make_unique<CScrRpt2DStat>(scriptKind);
    case EScrItemKind::Histogram:
      return std::make_unique<CScrRptHistogram>(scriptKind);
    default:
      return nullptr;
  }
}

std::unique_ptr<CScrRptItem> CreateScrRptItem(int scriptKind, ByteReader& in) {
  const auto code = in.U16();
  if (!in.Good()) return nullptr;
  auto item = NewScrRptItem(static_cast<EScrItemKind>(code), scriptKind);
  if (!item || !item->Read(in)) return nullptr;
  return item;
}

bool WriteScrRptItem(ByteWriter& out, const CScrRptItem& item) {
  out.U16(static_cast<std::uint16_t>(item.GetKind()));
  return item.Write(out);
}

std::uint32_t ScrRptItemStoredSize(const CScrRptItem& item) { return item.GetSize() + 2; }

std::unique_ptr<CScrRpt> NewScrRpt(EScrRptKind kind, int scriptKind) {
  switch (kind) {
    case EScrRptKind::Log:
      return std::make_unique<CScrRptLog>(scriptKind);
    case EScrRptKind::Data:
      return std::make_unique<CScrRptData>(scriptKind);
    case EScrRptKind::Summary:
      return std::make_unique<CScrRptSummary>(scriptKind);
    default:
      return nullptr;
  }
}

// The report lists of the script tests make their reports through this.
const bool kFactoryRegistered = (SetScrRptFactory(NewScrRpt), true);

CStr CopyName(const CStr& name, int counter) {
  CStr copy = name + L"-Copy";
  if (counter > 0) copy += CStr::FromInt(counter);
  return copy;
}

bool CopyRecord(const CDataContainer& from, CDataContainer& to) {
  ByteWriter out;
  if (!from.Write(out)) return false;
  const Bytes bytes = out.Take();
  ByteReader in(bytes);
  return to.Read(in);
}

void LinkScrItem(CReportDataItemBase& item, CReportDataItemBase* previous) {
  if (previous) {
    item.LinkTo(previous, kReportTextGap);
  } else {
    item.ClearLinks();
  }
}

CReportGraphData* AddScrGraph(CReportTypeData* page, CReportDataItemBase* previous) {
  CReportGraphData* graph = page->AddGraphItem();
  graph->SetRect(MakeRect(kReportLeft, 0, kReportRight, 650));
  LinkScrItem(*graph, previous);
  return graph;
}

CDataSetColumn* ClearScrCurves(CReportGraphData& graph, std::vector<CDataSetColumn*>& ys) {
  CDataSetColumn* x = nullptr;
  for (int c = 0; CRSGraphCurveData* curve = graph.GetCurve(c); ++c) {
    if (c == 0) x = curve->GetXDataSet();
    ys.push_back(curve->GetYDataSet());
  }
  if (x) x->Clear();
  for (CDataSetColumn* y : ys)
    if (y) y->Clear();
  return x;
}

CReportDataItemBase* AddScrHeading(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title) {
  CReportTextData* item = page->AddTextItem();
  SReportFontSpec font = item->GetFont();
  font.SetFace(font.face, 18);
  font.bold = true;
  font.italic = false;
  item->SetStyle(font);
  item->SetText(title);
  item->SetRect(MakeRect(30, 0, kReportRight, 20));
  LinkScrItem(*item, previous);
  return item;
}

CStr ScrErrorLine(TextId what, const CStr& name) { return MakeFormat(L"Error: %s: %s") % CStr(what) % name; }

CReportDataItemBase* AddScrErrorText(CReportTypeData* page, CReportDataItemBase* previous, TextId what,
                                     const CStr& name) {
  CReportTextData* item = page->AddTextItem();
  item->SetText(ScrErrorLine(what, name));
  item->SetRect(MakeRect(kReportLeft, 0, kReportRight, 20));
  LinkScrItem(*item, previous);
  return item;
}
