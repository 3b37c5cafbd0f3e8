// The interactive page of the kernel reports: the distribution of the chosen smoothing and of the overlays, the fit's
// deviation and roughness over the smoothing, whose marker chooses among the weights computed so far, and the
// isotherm on which the pressure range is dragged. The fits are computed one per idle pass.

#include <array>

#include "foundation/events/parallel_queue.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/ui/kernel_editors.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/data_set_column.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/defaults.h"
#include "texts/gas_isotherm.h"
#include "texts/kernel_reports.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/wait_cursor.h"

namespace {

using namespace form;
using E = CDFTReportEditor::Control;

enum Control { FirstRange = 130, SecondRange = 131 };

Element Choices(bool dual) {
  std::vector<Cells> rows;
  if (!dual) rows.push_back({Label{L"&Kernel:"}, Combo{E::FirstModel + 1}.Chars(24)});
  rows.push_back({Label{E::FirstModel + 3, L"&Geometry:"}, Combo{E::FirstModel + 2}.Chars(24)});
  rows.push_back({Label{L"&Model:"}, Combo{E::FirstModel + 4}.Chars(24)});
  if (dual) {
    rows.push_back({Label{E::SecondModel + 3, L"Second g&eometry:"}, Combo{E::SecondModel + 2}.Chars(24)});
    rows.push_back({Label{L"Second m&odel:"}, Combo{E::SecondModel + 4}.Chars(24)});
  }
  rows.push_back({Label{L"&Smoothing:"}, Combo{CDFTRegularizationEdit::Choice}.Chars(16)});
  rows.push_back({Label{L"&User weight:"}, Edit{CDFTRegularizationEdit::UserValue}.Chars(10)});
  return Rows{rows};
}

const Template kInteractiveForm{12157, L"Kernel Distribution", [] {
                                  return Column{Row{Choices(false), Spring{}}, Text{E::Notice}.Hidden(),
                                                Host{CInteractive::kPanesControl}.Chars(110).Lines(28).Wide().Tall()};
                                }};

const Template kDualInteractiveForm{
    12168, L"Kernel Dual Model", [] {
      return Column{Row{Choices(true),
                        Column{Group{L"Range dragged", Radios{FirstRange, {L"&First isotherm", L"Se&cond isotherm"}}},
                               Group{L"Second sample",
                                     Column{Row{Label{L"First:"}, Value{E::SampleName}.Chars(24)},
                                            Row{Label{L"Second:"}, Value{E::SecondName}.Chars(24)},
                                            Row{Button{E::Browse, L"&Browse..."}, Button{E::ClearSecond, L"C&lear"},
                                                Button{E::OpenSecond, L"O&pen"}}}}},
                        Spring{}},
                    Text{E::Notice}.Hidden(), Host{CInteractive::kPanesControl}.Chars(110).Lines(28).Wide().Tall()};
    }};

}  // namespace

class CDFTInteractiveEditor;

/// One fit of the interactive editor for each idle pass, until none is missing.
class CDFTCalculationInterupt final : public CInteruptFunc {
 public:
  CDFTCalculationInterupt(CDFTReportType& report, CDFTInteractiveEditor& editor, const GADList& data)
      : report_(report), editor_(editor), data_(data) {}
  CInteruptFunc* Run() override;

 private:
  CDFTReportType& report_;
  CDFTInteractiveEditor& editor_;
  const GADList& data_;
};

class CDFTInteractiveEditor final : public CDFTReportEditor,
                                    public CInteractiveReport,
                                    public CReportGraphPointWinNotify {
 public:
  static constexpr int kDistributionPane = TopLeft;
  static constexpr int kGoodnessPane = TopRight;

  CDFTInteractiveEditor(CEditorHost* host, CDFTReportType& type, CReportType& isotherm,
                        std::shared_ptr<GADList> dataSets)
      : CDFTReportEditor(type.GetInteractiveForm(), host, type),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)) {
    SetTitle(type.GetDefaultName());
    std::vector<CKQField*> added{AddField<CKQStaticField>(E::Notice, CStr())};
    if (type.IsDualModel()) {
      CKQField* ranges = AddField<CKQRadioField>(FirstRange, SecondRange, &rangeFilter_);
      ranges->On(EEventKind::ButtonClicked, [this] {
        ShowFilteredRange();
        OnResultsChanged();
      });
      added.push_back(ranges);
      type.SetShowOverlays(0);
    }
    // The form's other fields are attached already; these join them, and are locked as they are.
    InitView();
    ApplyReportFormAccess(*this, added, true);
    AddGraph(kDistributionPane, true);
    AddPointGraph(kGoodnessPane);
    constructed_ = true;
    // Drawing the range calculates: the chosen smoothing at once, the rest in the background. A dragged end is taken
    // when it is dropped: each fit of a large kernel takes its time.
    RefreshGraph(false);
    if (type.IsDualModel()) SetUpDualIsothermGraph();
  }

  ~CDFTInteractiveEditor() override { StopCalculation(); }

  void StartCalculation() {
    kernel_.ResetErrors();
    kernel_.Calculate(GetDataSets());
    running_ = new CDFTCalculationInterupt(kernel_, *this, GetDataSets());
    if (CDefaults* defaults = GetDefaults()) {
      defaults->GetIdleQueue().AddFunction(running_);
    } else {
      delete running_;
      running_ = nullptr;
    }
  }

  void StopCalculation() {
    if (running_ && GetDefaults()) GetDefaults()->GetIdleQueue().CancelFunction(running_);
    running_ = nullptr;
  }

  void UpdateCalculation() {
    const WaitCursor wait;
    if (kernel_.GetDoneCount() == 0) {
      StopCalculation();
      StartCalculation();
    }
    OnResultsChanged();
  }

  /// The slice that ended the work has deleted itself.
  void Forget(const CDFTCalculationInterupt* ended) {
    if (running_ == ended) running_ = nullptr;
  }
  bool IsRunning() const { return running_ != nullptr; }

  // The notices of the parts.

  void OnModelChanged() override { UpdateCalculation(); }
  void ModelChanged(int reason) override {
    kernel_.ClearResults();
    CModelIDChangeNotify::ModelChanged(reason);
  }
  void OnRecalculate() override {
    StopCalculation();
    StartCalculation();
    OnResultsChanged();
  }

  void OnResultsChanged() override {
    if (!constructed_) return;
    CInteractive::Refresh();
    PlaceMarker();
    if (kernel_.IsDualModel()) ShowSecondIsotherm();
    ShowNotice();
  }

  void OnPointMoved(int marker, bool /*dropped*/, double x) override {
    if (marker != 0) return;
    const int nearest = kernel_.NearestSmoothingIndex(x);
    if (nearest != kernel_.GetRegularization().GetIndex() && smoothing_) smoothing_->SelectIndex(nearest);
    OnResultsChanged();
  }

  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override {
    if (pane == kDistributionPane) kernel_.FillInteractivePlot(model, graph, GetDataSets());
    if (pane == kGoodnessPane) kernel_.DrawGoodnessVsSmoothing(model, graph);
  }

  void UpdateGraph(int pane, CReportGraphData& graph) override {
    if (pane == kDistributionPane) kernel_.RefreshInteractivePlot(graph);
    if (pane == kGoodnessPane) kernel_.RefreshGoodnessVsSmoothing(graph);
    graph.UpdateAxes();
  }

  /// The second isotherm's range is taken once the drag is complete, and the window goes on showing it.
  void OnRangeSelection(int pane, bool force, double from, double to, const ExcludedPoints& excluded) override {
    if (rangeFilter_ != 1) {
      CInteractiveReport::OnRangeSelection(pane, force, from, to, excluded);
      return;
    }
    if (!force) return;
    ApplyRange(from, to, excluded);
    ShowFilteredRange();
  }

  std::uint16_t GetRangeFilter() const { return rangeFilter_; }

 protected:
  void ApplyRange(double from, double to, const ExcludedPoints& excluded) override {
    if (rangeFilter_ == 1) {
      kernel_.SetSecondPressureRange(from, to);
      GetForm().SetModified(true);
      // Like a new first range, a new second one starts the fits over.
      Recalculate();
    } else {
      StoreRange(kernel_.GetPressureRange(), from, to, excluded);
    }
  }

  /// A new range starts the fits over.
  void Recalculate() override {
    if (!constructed_) return;
    ModelChanged(0);
  }

  void Refresh() override { UpdateCalculation(); }

 private:
  /// The range window shows the range that the radio buttons choose: the report's or the second isotherm's.
  void ShowFilteredRange() {
    CReportGraphRangeWin* window = GetRangeWindow();
    if (!window) return;
    const CPressureRange& range = rangeFilter_ == 1 ? kernel_.GetSecondPressureRange() : kernel_.GetPressureRange();
    window->SetRange(range.GetFrom(), range.GetTo());
    window->Update(EReportUpdate::Reload);
  }

  /// Two isotherms that start in the micropores: relative pressure on a logarithmic axis, the measured points as
  /// points, and beside them the fit of the first isotherm and the second isotherm with its fit.
  void SetUpDualIsothermGraph() {
    CReportGraphData* graph = GetGraph(kRangePane);
    if (!graph) return;
    if (CRSGraphAxisData* x = graph->FindAxis(kXAxisId)) {
      x->SetLogarithmic();
      x->SetScaleMode(EAxisScaleMode::Normal);
      if (const CDefaults* defaults = GetDefaults()) defaults->ApplyGridSettings(*x);
      x->SetRange(1e-10, 1.0);
      x->SetTickFlags(false, false);
    }
    if (CRSGraphCurveData* points = graph->GetCurve(0)) points->SetGraphType(EGraphType::Points);
    AddDualCurves(*graph);
    if (CReportGraphRangeWin* window = GetRangeWindow()) window->Update(EReportUpdate::Reload);
  }

  /// Curve 1, which the isotherm drew as the desorption branch that no kernel fit uses, becomes the first isotherm's
  /// fit; curve 2 holds the second isotherm's points and curve 3 its fit. A graph drawn anew gets them again.
  void AddDualCurves(CReportGraphData& graph) {
    if (graph.GetCurves().size() >= kDualCurves) return;
    const CStr measured(text::AdsorptionBranch);
    const CStr fitted(text::KernelFittedCurve);
    const GAD* first = GetDataSets().GetAt(0);
    const CStr firstName = first && first->GetSample() ? first->GetSample()->GetSampleInfo().GetFieldValue(1) : CStr();
    const CStr secondName = kernel_.GetSecondSampleName();
    const std::array<CStr, 3> names{firstName + L" : " + measured + L" - " + fitted, secondName + L" : " + measured,
                                    secondName + L" : " + measured + L" - " + fitted};
    for (int index = 1; index < static_cast<int>(kDualCurves); ++index) {
      CRSGraphCurveData* curve = graph.GetCurve(index);
      if (!curve) {
        curve = kernel_.AddPlotCurve(graph, GetReportModel(), names[index - 1], kXAxisId, kYAxisId, index, 0, false, 0);
      }
      if (!curve) return;
      curve->SetName(names[index - 1]);
      ClearColumns(*curve);
      if (index == 2) {
        curve->SetGraphType(EGraphType::Points);
        curve->SetMarker(ECurveMarker::Circle);
        curve->SetColor(CurveColorForIndex(1));
        curve->Show();
      } else {
        curve->SetGraphType(EGraphType::Curve);
        curve->SetColor(MakeReportColor(0, 0, 0));
      }
    }
  }

  static void ClearColumns(CRSGraphCurveData& curve) {
    if (CDataSetColumn* x = curve.GetXDataSet()) x->Clear();
    if (CDataSetColumn* y = curve.GetYDataSet()) y->Clear();
  }

  /// Why the fit of the chosen smoothing failed, as the report's error page says it; nothing while it fits or is to
  /// come.
  void ShowNotice() {
    const CStr failure = kernel_.GetFailure(kernel_.GetRegularization().GetIndex());
    SetFieldText(E::Notice, failure);
    ShowField(E::Notice, !failure.IsEmpty());
  }

  void PlaceMarker() {
    auto* window = dynamic_cast<CReportGraphPointWin*>(GetGraphWindow(kGoodnessPane));
    if (!window) return;
    const double value = kernel_.GetRegularization().GetValue();
    window->SetMarkerCount(1);
    window->SetMarker(0, value == 0 ? 1e-6 : value, this);
  }

  /// On the isotherm of the dual report: the fit of the first isotherm, and the second isotherm with its fit, of the
  /// chosen smoothing; no fit while that smoothing is still to be computed.
  void ShowSecondIsotherm() {
    CReportGraphData* graph = GetGraph(kRangePane);
    if (!graph) return;
    AddDualCurves(*graph);
    if (graph->GetCurves().size() < kDualCurves) return;
    CRSGraphCurveData& firstFit = *graph->GetCurve(1);
    CRSGraphCurveData& secondPoints = *graph->GetCurve(2);
    CRSGraphCurveData& secondFit = *graph->GetCurve(3);
    const CDFTFitResult* result = kernel_.GetResult(kernel_.GetRegularization().GetIndex());
    if (result && result->GetFittedTotal() > 0) {
      const CStr name = kernel_.GetSecondSampleName() + L" : " + CStr(text::AdsorptionBranch);
      secondPoints.SetName(name);
      secondFit.SetName(name + L" - " + CStr(text::KernelFittedCurve));
      kernel_.FillSecondIsothermCurve(secondPoints, GetReportModel());
      FillFittedCurve(*result, firstFit, 0, result->GetFittedCount());
      FillFittedCurve(*result, secondFit, result->GetFittedCount(), result->GetFittedTotal());
    } else {
      ClearColumns(firstFit);
      ClearColumns(secondFit);
    }
    graph->UpdateAxes();
    if (CReportGraphRangeWin* window = GetRangeWindow()) window->Update(EReportUpdate::Reload);
  }

  static constexpr std::size_t kDualCurves = 4;
  CDFTCalculationInterupt* running_ = nullptr;
  std::uint16_t rangeFilter_ = 0;
  bool constructed_ = false;
};

CInteruptFunc* CDFTCalculationInterupt::Run() {
  if (report_.IsCalculating() && report_.Calculate(data_)) {
    editor_.OnResultsChanged();
    return this;
  }
  editor_.Forget(this);
  delete this;
  return nullptr;
}

bool CDFTReportType::OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                                         int page) {
  if (page != 0 || !window || !dataSets || dataSets->GetCount() == 0) return false;
  new CDFTInteractiveEditor(window, *this, isotherm, std::move(dataSets));
  return true;
}
