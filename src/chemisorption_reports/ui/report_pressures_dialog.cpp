#include "chemisorption_reports/ui/report_pressures_dialog.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/ordane_report_type.h"
#include "chemisorption_reports/report_drawing.h"
#include "chemisorption_reports/sample_isotherm.h"
#include "chemisorption_reports/ui/pressure_range_fields.h"
#include "chemisorption_reports/ui/range_plot.h"
#include "report_model/items/report_graph_data.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Dialog = COrdaneReportPressuresDialog;

const Template kPressuresForm{
    Dialog::kTemplateId, L"%s: Pressures", [] {
      return Column{
          Host{CInteractive::kPanesControl}.Chars(85).Lines(24).Wide().Tall(),
          Rows{PressureRangeFields::Line(Dialog::FirstRange, L"&Pressure range:")},
          Pane{Dialog::SecondRangePane, Rows{PressureRangeFields::Line(Dialog::SecondRange, L"&Second range:")}}
              .Hidden(),
          OkCancel{},
      };
    }};

}  // namespace

bool COrdaneReportType::EditPressureRange(CKQBaseView& view, COrdanePressureRange& range,
                                          COrdanePressureRange* secondRange) {
  COrdaneSample* sample = GetSample();
  if (!view.GetWnd() || !sample) return false;
  CAD data(*sample);
  sample->GetCollectedData().FillReportData(data);
  COrdanePressureRange first = range;
  COrdanePressureRange second = secondRange ? *secondRange : range;
  Dialog dialog(view.GetWnd(), GetDisplayName(), GetOptionCode(), data, first, secondRange ? &second : nullptr);
  if (!dialog.RunModal()) return false;
  range = first;
  if (secondRange) *secondRange = second;
  data.SetExclusions(GetOptionCode(), dialog.GetExclusions());
  return true;
}

COrdaneReportPressuresDialog::COrdaneReportPressuresDialog(QWidget* parent, const CStr& reportName, ReportId report,
                                                           const CAD& data, CPressureRange& range,
                                                           CPressureRange* second)
    : CMessageFormDlg(parent, kPressuresForm, false, reportName),
      CInteractive(static_cast<CKQBaseView&>(*this)),
      range_(range),
      excluded_(data.GetExclusions(report)),
      fields_(new PressureRangeFields(this, FirstRange, range, [this] { PlaceRange(); })) {
  if (second) {
    new PressureRangeFields(this, SecondRange, *second);
    ShowField(SecondRangePane);
  }
  AddGraph(TopLeft, true);
  CReportGraphData& graph = *GetGraph(TopLeft);
  SetUpPlot(graph, RangePlotLayout(), CPlotData());
  DrawSeries(graph, RangePlotLayout(), CPlotData(), {SampleIsotherm(data, EIsotherm::First).MakeSeries()},
             ClearCurves(TopLeft));
  LayoutWindows();
  PlaceRange();
}

void COrdaneReportPressuresDialog::PlaceRange() {
  ShowSelection(static_cast<CReportGraphRangeWin&>(*GetGraphWindow(TopLeft)), range_, excluded_, this, TopLeft);
  Refresh();
}

void COrdaneReportPressuresDialog::UpdateGraph(int pane, CReportGraphData& graph) {
  const auto& window = static_cast<CReportGraphRangeWin&>(*GetGraphWindow(pane));
  BuildRangeMask(*graph.GetCurve(0), window.GetFrom(), window.GetTo(), excluded_);
}

void COrdaneReportPressuresDialog::OnRangeSelection(int, bool, double from, double to, const ExcludedPoints& excluded) {
  range_.Set(ToRangeEnd(from, range_), ToRangeEnd(to, range_), false);
  excluded_ = excluded;
  fields_->Refresh();
  Refresh();
}
