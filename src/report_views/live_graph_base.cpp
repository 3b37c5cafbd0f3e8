#include "report_views/live_graph_base.h"

#include <QVBoxLayout>

#include "foundation/format.h"
#include "platform/observer_list.h"
#include "report_model/items/report_graph_data.h"
#include "report_views/windows/report_graph_win.h"
#include "shell/commands.h"
#include "shell/defaults.h"
#include "shell/main_frame.h"

namespace {

ObserverList<CLiveGraphBase>& LiveGraphs() {
  static ObserverList<CLiveGraphBase> graphs;
  return graphs;
}

void ApplyDefaultGrid(CRSGraphAxisData& axis) {
  const CDefaults* defaults = GetDefaults();
  if (!defaults) return;
  axis.GetKind() == EAxisKind::X ? defaults->ApplyGridSettings(axis) : defaults->ApplyTickSettings(axis);
}

}  // namespace

class CLiveGraphBase::OptionsMenu final : public CContext {
 public:
  explicit OptionsMenu(CLiveGraphBase& graph) : graph_(graph) {}

  int AddContextMenuItems(QMenu& menu) override {
    AddCommand(menu, L"Graph &Options...", 0);
    return 1;
  }
  bool OnContextMenuCommand(int) override {
    graph_.EditOptions();
    return true;
  }

 private:
  CLiveGraphBase& graph_;
};

CLiveGraphBase::CLiveGraphBase(CPanelHost* frame, int curveCount, const QRect& rect)
    : CKQDrawView(frame, Qt::white),
      graph_(model_.AddReportTypeData(L"Live graph")->AddGraphItem()),
      window_(new CReportGraphWin(*graph_, this)),
      optionsMenu_(std::make_unique<OptionsMenu>(*this)),
      curveCount_(curveCount) {
  graph_->AddAxis(CStr(), EAxisKind::X, kXAxisId);
  graph_->AddAxis(CStr(), EAxisKind::Y, kYAxisId);
  graph_->SetLegendMode(ELegendMode::Top);
  window_->AppendToNotifyList(optionsMenu_.get());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(window_);
  if (!rect.isEmpty()) {
    setGeometry(rect);
  } else if (parentWidget()) {
    setGeometry(parentWidget()->rect());
  }
  LiveGraphs().Add(this);
  if (CMainFrameBase* mainFrame = GetMainFrame()) {
    mainFrame->Subscribe(
        EEventKind::FrameMessage, this, [this] { Refresh(); }, frame_message::GraphSettingsChanged,
        frame_message::GraphSettingsChanged);
  }
}

CLiveGraphBase::~CLiveGraphBase() {
  LiveGraphs().Remove(this);
  if (CMainFrameBase* mainFrame = GetMainFrame()) mainFrame->UnsubscribeAll(this);
}

void CLiveGraphBase::RefreshAll() {
  LiveGraphs().ForEach([](CLiveGraphBase& graph) { graph.Refresh(); });
}

void CLiveGraphBase::SetUnit(int unit) {
  unit_ = unit;
  LoadSettings();
  Rebuild();
}

CStr CLiveGraphBase::GetSettingsSection() const { return MakeFormat(L"Unit %d") % unit_; }

void CLiveGraphBase::CreateCurves() {
  for (int i = static_cast<int>(graph_->GetCurves().size()); i < curveCount_; ++i) {
    CRSGraphCurveData* curve =
        graph_->AddCurve(CStr(), model_.AddDataSetColumn(), kXAxisId, model_.AddDataSetColumn(), kYAxisId);
    CRSGraphCurveData* companion = curve->AddSubCurve(model_.AddDataSetColumn(), model_.AddDataSetColumn());
    curve->SetGraphType(EGraphType::CurveAndPoints);
    curve->SetLineFlag(false);
    curve->SetColor(CurveColorForIndex(i));
    curve->SetMarker(CurveMarkerForIndex(i));
    companion->SetLineStyle(ELineStyle::Dash);
  }
}

void CLiveGraphBase::SetPoints(CRSGraphCurveData* curve, std::span<const double> x, std::span<const double> y,
                               bool append) {
  const size_t count = std::min(x.size(), y.size());
  if (!curve || count == 0) return;
  if (!append) {
    curve->GetXDataSet()->Clear();
    curve->GetYDataSet()->Clear();
  }
  curve->GetXDataSet()->AddDoubles(x.first(count));
  curve->GetYDataSet()->AddDoubles(y.first(count));
  window_->Update(EReportUpdate::Reload);
}

void CLiveGraphBase::SetCurveData(int index, std::span<const double> x, std::span<const double> y, bool append) {
  SetPoints(graph_->GetCurve(index), x, y, append);
}

void CLiveGraphBase::SetCompanionCurveData(int index, std::span<const double> x, std::span<const double> y,
                                           bool append) {
  if (const CRSGraphCurveData* curve = graph_->GetCurve(index)) SetPoints(curve->GetSubCurve(), x, y, append);
}

void CLiveGraphBase::SetCurveTitle(int index, const CStr& title) {
  if (CRSGraphCurveData* curve = graph_->GetCurve(index)) curve->SetName(title);
}

void CLiveGraphBase::SetPressureAxisTitle(const CStr& title) {
  graph_->FindAxis(kXAxisId)->SetTitle(title);
  ApplyDefaultGrid(*graph_->FindAxis(kXAxisId));
}

void CLiveGraphBase::SetAmountAxisTitle(const CStr& title) {
  graph_->FindAxis(kYAxisId)->SetTitle(title);
  ApplyDefaultGrid(*graph_->FindAxis(kYAxisId));
}

void CLiveGraphBase::SetPressureAxisLinear(bool linear) {
  CRSGraphAxisData& axis = *graph_->FindAxis(kXAxisId);
  if (linear == axis.IsLinear()) return;
  window_->RestoreRange();
  linear ? axis.SetLinear() : axis.SetLogarithmic();
  axis.SaveRange();
  ApplyDefaultGrid(axis);
}

void CLiveGraphBase::SetGraphItemFlag(bool on) { graph_->SetFlagBit3(on); }

void CLiveGraphBase::Redraw() { window_->Update(EReportUpdate::Reload); }
