// The interactive page of the Langmuir report: the Langmuir plot, on which the user drags the fit range, and the
// results of the reported sample.

#include "gasads_reports/gad_list.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/ui/limits_interactive_report.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_options_table.h"
#include "texts/langmuir_report.h"
#include "ui_framework/form/form.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

namespace {

using namespace form;

const Template kLangmuirPageForm{CLangmuirReportType::kInteractiveForm, L"Langmuir Surface Area", [] {
                                   return Column{Host{CInteractive::kPanesControl}.Chars(110).Lines(32).Wide().Tall()};
                                 }};

class CLangmuirInteractiveEditor final : public CKQIEditor, public CLimitsInteractiveReport {
 public:
  static constexpr int kLangmuirPane = TopLeft;

  CLangmuirInteractiveEditor(CEditorHost* host, CLangmuirReportType& type, CReportType& isotherm,
                             std::shared_ptr<GADList> dataSets)
      : CKQIEditor(kLangmuirPageForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
        CLimitsInteractiveReport(*this, type, isotherm, std::move(dataSets)),
        langmuir_(type) {
    SetTitle(type.GetDefaultName());
    AddLimitsPanes(CStr(text::LangmuirResultsTitle), {kLangmuirPane}, langmuir_.lowerLimit.GetDisplayValue(),
                   langmuir_.upperLimit.GetDisplayValue());
    RefreshGraph(true);
    InitView();
  }

 protected:
  void RangeChanged(int pane, double from, double to) override {
    if (pane != kLangmuirPane) return;
    // The window shows the user's unit; the limits are kept in mmHg.
    langmuir_.lowerLimit.SetConverted(from);
    langmuir_.upperLimit.SetConverted(to);
    RecalculateForLimits();
    SetModified(true);
  }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane != kLangmuirPane) return;
    langmuir_.SetUpLangmuirAxes(graph, CStr(text::LangmuirPlotGraphTitle), true);
    for (int index = 0; index < Shown(); ++index)
      langmuir_.AddTransformCurves(graph, model, index, langmuir_.CurveName(GetDataSets(), index));
    UpdateGraph(pane, graph);
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane != kLangmuirPane) return;
    for (int index = 0; CRSGraphCurveData* curve = graph.GetCurve(index); ++index) {
      if (index >= Shown()) {
        curve->Hide();
        continue;
      }
      curve->Show();
      const GAD& dataSet = *GetDataSets().GetAt(index);
      langmuir_.CalculateDataSet(dataSet);
      langmuir_.FillTransformCurves(*curve, dataSet, langmuir_.HasFailed(index));
    }
    // The list and the other reports read the sample's own results.
    if (Shown() > 1) langmuir_.CalculateDataSet(*GetDataSets().GetAt(0));
  }

  void FillValueList(CReportOptionsTable& values) override {
    if (const GAD* first = GetDataSets().GetAt(0)) langmuir_.CalculateDataSet(*first);
    langmuir_.FillResultsList(values);
  }

 private:
  /// How many data sets the page draws: with the overlays off, the sample's alone.
  int Shown() const { return langmuir_.GetUsableDataSetCount(GetDataSets()); }

  CLangmuirReportType& langmuir_;
};

}  // namespace

bool CLangmuirReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm,
                                              std::shared_ptr<GADList> dataSets, int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  new CLangmuirInteractiveEditor(window, *this, isotherm, std::move(dataSets));
  return true;
}
