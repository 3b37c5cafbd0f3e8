#include "chemisorption_reports/types/plotted_report_type.h"

#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/report_drawing.h"
#include "foundation/format.h"
#include "report_model/export_opts.h"
#include "report_model/report_options_table.h"
#include "texts/chem_reports.h"

namespace {

CStr NameOf(const CAD& data) { return data.GetFileSpec().GetBaseName(); }

/// The colour tells the samples apart. So does the marker, unless it is needed to tell a sample's `several` series
/// apart.
void AppendSample(PlotSeriesList& list, const PlotSeriesList& series, const CStr& name, int number, bool several) {
  for (const SPlotSeries& one : series) {
    SPlotSeries& added = list.emplace_back(one);
    added.name = several ? name + L": " + one.name : name;
    added.color = number;
    if (!several) added.marker = number;
  }
}

}  // namespace

void CPlottedReportType::Start() {
  SetDefaults();
  Load();
}

bool CPlottedReportType::Calculate(const COrdaneReportGen& generator, bool withOverlays) {
  overlays_.clear();
  const CAD* own = generator.GetAt(0);
  results_ = own && !own->GetTable(CAD::ETable::First).IsEmpty() ? Evaluate(*own)
                                                                 : SSampleResults::Failure(text::NoPointsToReport);
  if (results_.HasFailed()) {
    AddError(results_.failure);
    return false;
  }
  sampleName_ = NameOf(*own);
  for (int i = 1; withOverlays && i < generator.GetCount(); ++i) {
    const CAD& data = *generator.GetAt(i);
    SSampleResults results = Evaluate(data);
    if (results.HasFailed()) {
      AddError(LoadFormat(text::OverlayNotPlotted) % data.GetFileSpec().GetFileName() % results.failure);
    } else {
      overlays_.push_back({NameOf(data), std::move(results.plots)});
    }
  }
  return true;
}

PlotSeriesList CPlottedReportType::GetSeries(int plot, bool withOverlays) const {
  if (plot >= std::ssize(results_.plots)) return {};
  if (!withOverlays || overlays_.empty()) return results_.plots[plot];
  PlotSeriesList series;
  const bool several =
      results_.plots[plot].size() > 1 ||
      std::ranges::any_of(overlays_, [plot](const Overlay& overlay) { return overlay.plots[plot].size() > 1; });
  AppendSample(series, results_.plots[plot], sampleName_, 0, several);
  for (int number = 0; const Overlay& overlay : overlays_)
    AppendSample(series, overlay.plots[plot], overlay.name, ++number, several);
  return series;
}

bool CPlottedReportType::PrepareReport(COrdaneReportGen& generator) {
  const auto showsOverlays = [](const SPlotPage& plot) { return plot.selected && plot.options.overlay; };
  return Calculate(generator, std::ranges::any_of(plots, showsOverlays));
}

std::vector<int> CPlottedReportType::GetSelectedPages() const {
  std::vector<int> pages;
  if (tableSelected && !GetTableTitle().IsEmpty()) pages.push_back(kTablePage);
  for (int plot = 0; plot < std::ssize(plots); ++plot) {
    if (plots[plot].selected) pages.push_back(plot);
  }
  return pages;
}

CStr CPlottedReportType::GetSubReportTitle(int index) const {
  if (results_.HasFailed()) return GetTitle();
  const int page = GetSelectedPages().at(index);
  return page == kTablePage ? GetTableTitle() : DescribePlots()[page].title;
}

CReportDataItemBase* CPlottedReportType::BuildSubReport(int index, COrdaneSample&, CReportTypeData* page,
                                                        COrdaneReportGen& generator, CReportModel& model,
                                                        CReportDataItemBase* previous) {
  if (results_.HasFailed()) return AddNotes(GetTitle(), GetErrors(), page, model, previous);
  const int plot = GetSelectedPages().at(index);
  if (plot == kTablePage) {
    previous = AddSections(results_.sections, page, model, previous);
    previous = AddSampleDetails(*generator.GetAt(0), page, model, previous);
    const CStr title = results_.sections.empty() ? GetTableTitle() : CStr(text::PointsTableTitle);
    return AddTable(title, results_.table, page, model, previous);
  }
  const CPlotData& options = plots[plot].options;
  previous = AddPlot(DescribePlots()[plot], options, GetSeries(plot, options.overlay), page, model, previous);
  return options.overlay && HasErrors() ? DoError(page, model, previous) : previous;
}

CReportDataItemBase* CPlottedReportType::AddSampleDetails(const CAD&, CReportTypeData*, CReportModel&,
                                                          CReportDataItemBase* previous) const {
  return previous;
}

void CPlottedReportType::SetDefaults() {
  tableSelected = true;
  // Describing the plots formats all their texts, so it is done once here. Their number never changes: only the first
  // call sizes the list.
  const std::vector<SPlotLayout> layouts = DescribePlots();
  plots.resize(layouts.size());
  for (int index = 0; const SPlotLayout& layout : layouts) {
    SPlotPage& plot = plots.at(index);
    plot.selected = index++ == 0;
    plot.options.SetDefaults();
    plot.options.overlay = true;
    plot.options.lower = {layout.x.lower, layout.y.lower};
    plot.options.upper = {layout.x.upper, layout.y.upper};
  }
}

bool CPlottedReportType::TakeNewLayoutDefaults(const std::vector<SPlotLayout>& before,
                                               const std::vector<SPlotLayout>& after) {
  bool changed = false;
  const auto follow = [&changed](double& lower, double& upper, const SPlotAxis& from, const SPlotAxis& to) {
    if (lower != from.lower || upper != from.upper || (from.lower == to.lower && from.upper == to.upper)) return;
    lower = to.lower;
    upper = to.upper;
    changed = true;
  };
  for (std::size_t index = 0; index < plots.size() && index < before.size() && index < after.size(); ++index) {
    CPlotData& options = plots[index].options;
    follow(options.lower.x, options.upper.x, before[index].x, after[index].x);
    follow(options.lower.y, options.upper.y, before[index].y, after[index].y);
  }
  return changed;
}

bool CPlottedReportType::ReadData(ByteReader& in) {
  if (!COrdaneReportType::ReadData(in)) return false;
  in.Read(AsFlag16(tableSelected));
  for (SPlotPage& plot : plots) in.Read(AsFlag16(plot.selected), plot.options);
  return in.Good();
}

bool CPlottedReportType::WriteData(ByteWriter& out) const {
  COrdaneReportType::WriteData(out);
  out.Write(AsFlag16(tableSelected));
  for (const SPlotPage& plot : plots) out.Write(AsFlag16(plot.selected), plot.options);
  return out.Good();
}

CReportDataItemBase* CPlottedReportType::AddToReport(CReportTypeData* page, CReportModel& model,
                                                     const CExportOpts& options, CReportDataItemBase* previous) {
  if (!page) return previous;
  const std::vector<SPlotLayout> layouts = DescribePlots();
  CReportOptionsTable list(options.headings, page, previous, CStr(), kReportLeft, kReportRight, model);
  ListOwnOptions(list);
  if (!GetTableTitle().IsEmpty()) list.AddYesNoText(GetTableTitle() + L":", tableSelected);
  for (size_t i = 0; i < plots.size(); ++i) list.AddYesNoText(layouts[i].title + L":", plots[i].selected);
  previous = list.GetItem();
  for (size_t i = 0; i < plots.size(); ++i) {
    const CPlotData& plot = plots[i].options;
    if (!plots[i].selected || (plot.autoX && plot.autoY)) continue;
    previous =
        plot.AddAxisRangeTable(page, model, previous, layouts[i].x.valueType->GetUnits(),
                               layouts[i].y.valueType->GetUnits(), layouts[i].title, false, true, options.headings);
  }
  return previous;
}
