#include <QScrollBar>
#include <QTest>

#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/types/fit_report_type.h"
#include "chemisorption_reports/ui/range_editor.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_std_table.h"
#include "report_views/module/plot_library.h"
#include "report_views/windows/report_type_win.h"
#include "support/figure.h"
#include "support/graph_timing.h"
#include "support/report_samples.h"

namespace {

constexpr int kManyPoints = 1000;

std::unique_ptr<COrdaneSample> MakeSample(test::ReportSamples& samples, const CStr& name, int points) {
  PointTable first;
  PointTable repeat;
  for (int i = 1; i <= points; ++i) {
    const double pressure = 800.0 * i / points;
    first.Add({pressure, 2.4 * pressure / (60 + pressure)});
    repeat.Add({pressure + 0.1, 1.1 * pressure / (90 + pressure)});
  }
  return samples.Make(name, first, repeat);
}

double SecondsPerReport(test::ReportSamples& samples, int points) {
  std::vector<CStr> overlays;
  for (int i = 0; i < OverlayList::kCapacity; ++i) {
    overlays.push_back(CStr::FromInt(points) + L"-" + CStr::FromInt(i) + L".SMP");
    if (!MakeSample(samples, overlays.back(), points)->Save()) throw std::runtime_error("An overlay was not saved");
  }
  const auto sample = MakeSample(samples, L"own.SMP", points);
  sample->GetReportOptions().GetOverlays().SetNames(overlays);
  return SecondsPerRun([&] {
    CReportModel model;
    if (!COrdaneReportGen(*sample, &model).GetPrepErrors().empty()) throw std::runtime_error("The report has errors");
  });
}

double SecondsPerScroll(int rows) {
  constexpr int kColumns = 6;
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Table");
  CReportStdTable table(page, nullptr, L"Table", kColumns, kReportLeft, kReportRight, model);
  for (int column = 0; column < kColumns; ++column) {
    table.AddColumn(column, L"Pressure");
    for (int row = 0; row < rows; ++row) table.AddNumber(column, 100 + row % 100);
  }
  CReportTypeWin window(CReportTypeWin::ELayout::Sheets);
  window.SetPage(page);
  window.resize(900, 900);
  window.show();
  QApplication::processEvents();
  QScrollBar& bar = *window.verticalScrollBar();
  return SecondsPerRun([&] {
    bar.setValue((bar.value() + bar.pageStep()) % bar.maximum());
    QApplication::processEvents();
  });
}

}  // namespace

/// Scrolling a report's table by one window: 8,000 rows over 400.
BENCH_FIGURE(scroll_growth) { return SecondsPerScroll(8000) / SecondsPerScroll(400); }

/// All reports with 25 overlays: 1,000 points to a series over 100.
BENCH_FIGURE(report_growth) {
  test::ReportSamples samples;
  return SecondsPerReport(samples, kManyPoints) / SecondsPerReport(samples, kManyPoints / 10);
}

/// One step of dragging the range of a Langmuir fit, from the mouse event to the repainted editor, over a
/// bare replot of the curves of its two graphs.
BENCH_FIGURE(drag_vs_replot) {
  test::ReportSamples samples;
  const auto sample = MakeSample(samples, L"own.SMP", kManyPoints);
  auto& fit = test::ReportSamples::Report<CFitReportType>(*sample, report_id::ChemLangmuir);
  RangeEditor editor(nullptr, fit, test::ReportSamples::Report<CReportTypeBase>(*sample, report_id::ChemIsotherm),
                     std::make_shared<COrdaneReportGen>(*sample));
  editor.resize(1200, 750);
  editor.show();
  QApplication::processEvents();
  const CPressureRange& range = fit.GetPressureRange();
  return SecondsPerDragStep(*editor.GetRangeWindow(), range.GetFrom(), 1, [&range] { return range.GetFrom() != 0; }) /
         (SecondsPerReplot(*editor.GetGraphWindow(RangeEditor::TopLeft)) + SecondsPerReplot(*editor.GetRangeWindow()));
}
