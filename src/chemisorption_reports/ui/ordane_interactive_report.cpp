#include "chemisorption_reports/ui/ordane_interactive_report.h"

#include <QMenu>

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/report_drawing.h"
#include "chemisorption_reports/types/isotherm_report.h"
#include "chemisorption_reports/ui/range_plot.h"
#include "texts/chem_reports.h"
#include "ui_framework/views/base_view.h"
#include "units/units_type.h"

COrdaneInteractiveReport::COrdaneInteractiveReport(CKQBaseView& form, COrdaneReportType& type,
                                                   CReportTypeBase& isotherm,
                                                   std::shared_ptr<COrdaneReportGen> generator)
    : CInteractive(form),
      type_(type),
      isotherm_(isotherm),
      generator_(std::move(generator)),
      follower_(generator_->GetSample().GetCollectedData(), [this] { ShowNewData(); }) {
  type_.SetOptionFlag(true);
  type_.SetOverlayFlag(generator_->GetCount() > 1);
}

COrdaneInteractiveReport::~COrdaneInteractiveReport() { type_.SetOptionFlag(false); }

CReportGraphRangeWin* COrdaneInteractiveReport::GetRangeWindow() const {
  return dynamic_cast<CReportGraphRangeWin*>(GetGraphWindow(kRangePane));
}

bool COrdaneInteractiveReport::ShowsWholeSample() const {
  return generator_->GetSample().GetSampleInformation().Mass.GivesWholeSampleQuantities();
}

void COrdaneInteractiveReport::ShowRange(bool followDrag) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  followDrag_ = followDrag;
  shownRange_ = type_.GetPressureRange();
  AddGraph(kRangePane, followDrag);
  SetUpPlot(*GetGraph(kRangePane), RangePlotLayout(IsLocked()), CPlotData());
  DrawIsotherms();
  PlaceRange();
}

void COrdaneInteractiveReport::PlaceRange() {
  const CAD* data = generator_->GetAt(0);
  const ExcludedPoints excluded = data ? data->GetExclusions(type_.GetOptionCode()) : ExcludedPoints();
  if (CReportGraphRangeWin* window = GetRangeWindow()) ShowSelection(*window, shownRange_, excluded, this, kRangePane);
}

void COrdaneInteractiveReport::DrawIsotherms() {
  if (!GetRangeWindow()) return;
  const auto* options = dynamic_cast<const CLigarIsothermReport*>(&isotherm_);
  PlotSeriesList series;
  if (const CAD* data = generator_->GetAt(0)) {
    // The first analysis always comes first: it is the curve whose points the user clicks.
    for (EIsotherm kind : kAllIsotherms) {
      const SampleIsotherm isotherm(*data, kind, type_.GetOptionCode(), shownRange_);
      const bool shown = (!options || options->IsShown(kind)) && !isotherm.GetPoints().IsEmpty();
      if (kind == EIsotherm::First || shown) series.push_back(isotherm.MakeSeries());
    }
  }
  for (int i = 1; type_.GetOverlayFlag() && i < generator_->GetCount(); ++i) {
    const CAD& overlay = *generator_->GetAt(i);
    SPlotSeries& added = series.emplace_back(SampleIsotherm(overlay, EIsotherm::First).MakeSeries());
    added.name = overlay.GetFileSpec().GetBaseName();
    added.color = std::ssize(kAllIsotherms) + i - 1;
  }
  DrawSeries(*GetGraph(kRangePane), RangePlotLayout(IsLocked()), CPlotData(), series, ClearCurves(kRangePane));
  GetRangeWindow()->Update(EReportUpdate::Reload);
}

void COrdaneInteractiveReport::OnRangeSelection(int, bool force, double from, double to,
                                                const ExcludedPoints& excluded) {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  SetDragging(!force);
  if (force || followDrag_) ApplyRange(ToRangeEnd(from, shownRange_), ToRangeEnd(to, shownRange_), excluded);
}

void COrdaneInteractiveReport::ApplyRange(double lower, double upper, const ExcludedPoints& excluded) {
  ApplyRangeTo(type_.GetPressureRange(), lower, upper, excluded);
}

void COrdaneInteractiveReport::ApplyRangeTo(COrdanePressureRange& range, double lower, double upper,
                                            const ExcludedPoints& excluded) {
  range.Set(lower, upper, false);
  shownRange_ = range;
  if (CAD* data = generator_->GetAt(0)) data->SetExclusions(type_.GetOptionCode(), excluded);
  GetForm().SetModified(true);
  DrawIsotherms();
  Recalculate();
}

void COrdaneInteractiveReport::ShowNewData() {
  generator_ = std::make_shared<COrdaneReportGen>(generator_->GetSample());
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  DrawIsotherms();
  PlaceRange();
  Recalculate();
}

int COrdaneInteractiveReport::AddContextMenuItems(QMenu& menu) {
  if (generator_->GetCount() < 2) return 0;
  const bool shown = type_.GetOverlayFlag();
  AddCommand(menu, shown ? text::HideOverlaysCommand : text::ShowOverlaysCommand, shown ? HideOverlays : ShowOverlays);
  return 1;
}

bool COrdaneInteractiveReport::OnContextMenuCommand(int command) {
  if (command != ShowOverlays && command != HideOverlays) return false;
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  type_.SetOverlayFlag(command == ShowOverlays);
  DrawIsotherms();
  Recalculate();
  return true;
}
