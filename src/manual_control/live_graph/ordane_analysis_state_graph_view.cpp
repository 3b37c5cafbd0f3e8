#include "manual_control/live_graph/ordane_analysis_state_graph_view.h"

#include "foundation/format.h"
#include "foundation/profile.h"
#include "shell/main_frame.h"
#include "texts/status_views.h"
#include "ui_framework/forms.h"
#include "units/units_type.h"

namespace {

using namespace form;
using Scale = COrdaneAnalysisStateGraphView::ELiveGraphPressScale;

constexpr wchar_t kTranspirationKey[] = L"LiveGraphThermTrans";
constexpr wchar_t kScaleKey[] = L"LiveGraphPressScale";
constexpr wchar_t kLinear[] = L"Linear";
constexpr wchar_t kLogarithmic[] = L"Logarithmic";

enum Control { Transpiration = 12801, LinearScale = 12804, LogarithmicScale = 12805 };

// clang-format off
const Template kOptionsForm{14179, L"Live Graph Options", [] { return Column{
    Check{Transpiration, L"Correct for &thermal transpiration"},
    Group{L"Pressure axis", Radios{LinearScale, {L"&Linear", L"Lo&garithmic"}}},
    OkCancel{},
}; }};
// clang-format on

/// The Options menu can switch the correction off for all live graphs.
bool IsTranspirationAllowed() { return !GetMainFrame() || GetMainFrame()->IsThermalTranspirationOn(); }

class OptionsDialog final : public CMessageFormDlg {
 public:
  OptionsDialog(QWidget* parent, const COrdaneAnalysisStateGraphView::SOptions& initial)
      : CMessageFormDlg(parent, kOptionsForm), options(initial) {
    AddField<CKQCheckField>(Transpiration, &options.thermalTranspiration)->Enable(IsTranspirationAllowed());
    AddField<CKQRadioField>(LinearScale, LogarithmicScale, &options.pressureScale);
  }

  COrdaneAnalysisStateGraphView::SOptions options;
};

/// An isotherm in the active units.
struct SCurve {
  explicit SCurve(const COrdanePressureTable& series) {
    for (const CPressureData& point : series) {
      pressures.push_back(DPressureAbs(point[CPressureData::AbsolutePressure]).GetDisplayValue());
      quantities.push_back(DVolumeAds(point[CPressureData::QuantityAdsorbed]).GetDisplayValue());
    }
  }

  std::vector<double> pressures;
  std::vector<double> quantities;
};

}  // namespace

COrdaneAnalysisStateGraphView::COrdaneAnalysisStateGraphView(CPanelHost* frame, CLiveGraphSource& source)
    : CLiveGraphBase(frame, source.GetPortCount()),
      source_(source),
      sourceAlive_(source.WatchLifetime()),
      followed_(source.GetPortCount()) {
  CreateCurves();
  SetGraphItemFlag(true);
  Rebuild();
}

COrdaneAnalysisStateGraphView::~COrdaneAnalysisStateGraphView() {
  delete optionsDialog_;
  StopFollowing();
}

void COrdaneAnalysisStateGraphView::StopFollowing() {
  for (const SFollowedData& followed : followed_) {
    if (CollectedData* data = followed.Get()) data->RemoveMonitor(this);
  }
}

void COrdaneAnalysisStateGraphView::FollowSamples() {
  if (!sourceAlive_) return;
  StopFollowing();
  for (int port = 0; port < std::ssize(followed_); ++port) {
    CollectedData* data = source_.GetCollectedData(port);
    followed_[port] = {data, data ? data->WatchLifetime() : Lifetime::Watcher()};
    if (data) data->AddMonitor(this);
  }
}

void COrdaneAnalysisStateGraphView::Rebuild() {
  FollowSamples();
  SetPressureAxisTitle(LoadFormat(text::LiveGraphPressureAxis) % DPressureAbs().GetUnitsLabel());
  UpdateAmountAxisTitle();
  SetPressureAxisLinear(options_.pressureScale == Scale::Linear);
  for (int port = 0; port < std::ssize(followed_); ++port) {
    if (CollectedData* data = followed_[port].Get()) PlotPort(port, *data);
  }
  Redraw();
}

void COrdaneAnalysisStateGraphView::UpdateAmountAxisTitle() {
  // When only some samples have a mass, the axis is per gram and each of the others says so in its curve's title.
  const WholeSampleLabels wholeSample(AreAllWithoutMass());
  SetAmountAxisTitle(LoadFormat(text::LiveGraphQuantityAxis) % DVolumeAds().GetUnitsLabel());
}

bool COrdaneAnalysisStateGraphView::AreAllWithoutMass() const {
  bool any = false;
  for (const SFollowedData& followed : followed_) {
    const CollectedData* data = followed.Get();
    if (data && data->HasMass()) return false;
    any = any || data;
  }
  return any;
}

void COrdaneAnalysisStateGraphView::OnCollectedDataChanged(CollectedData& data) {
  UpdateAmountAxisTitle();  // A mass given while the run goes on changes what the quantities are.
  for (int port = 0; port < std::ssize(followed_); ++port) {
    if (followed_[port].Get() == &data) PlotPort(port, data);
  }
  Redraw();
}

void COrdaneAnalysisStateGraphView::PlotPort(int port, CollectedData& data) {
  COrdanePressureTable first = data.GetFirstSeries();
  COrdanePressureTable second = data.GetSecondSeries();
  data.RecalculateSeries(first, second, options_.thermalTranspiration && IsTranspirationAllowed());

  const SCurve isotherm(first);
  const SCurve repeat(second);
  if (!isotherm.pressures.empty() && sourceAlive_ && !source_.IsSinglePort()) {
    const CStr title = LoadFormat(text::StatusPortTitle) % (port + 1);
    if (data.HasMass() || AreAllWithoutMass()) {
      SetCurveTitle(port, title);
    } else {
      const WholeSampleLabels wholeSample(true);
      SetCurveTitle(port, LoadFormat(text::LiveGraphWholeSampleCurve) % title % DVolumeAds().GetUnitsLabel());
    }
  }
  SetCurveData(port, isotherm.pressures, isotherm.quantities);
  SetCompanionCurveData(port, repeat.pressures, repeat.quantities);
}

void COrdaneAnalysisStateGraphView::OnUnitChanged(CUnitsType kind, EUnit) {
  if (kind == GasPressure_T::Instance() || kind == GasAmountAdsorbed_T::Instance()) Rebuild();
}

void COrdaneAnalysisStateGraphView::EditOptions() {
  if (optionsDialog_ && optionsDialog_->isVisible()) return;
  // Not run in a loop of its own: the analysis may end, and take this view with it, while the dialog is open.
  auto* dialog = new OptionsDialog(this, options_);
  optionsDialog_ = dialog;
  connect(dialog, &QDialog::accepted, this, [this, dialog] {
    options_ = dialog->options;
    Rebuild();
    SaveSettings();
  });
  dialog->setModal(true);
  dialog->DeleteOnClose();
  dialog->Create();
}

void COrdaneAnalysisStateGraphView::LoadSettings() {
  const CFileSpec file = GetSettingsFile();
  options_.thermalTranspiration = ReadProfileInt(file, GetSettingsSection(), kTranspirationKey, 0) != 0;
  const bool linear = ReadProfileString(file, GetSettingsSection(), kScaleKey, kLinear).EqualsNoCase(kLinear);
  options_.pressureScale = linear ? Scale::Linear : Scale::Logarithmic;
}

void COrdaneAnalysisStateGraphView::SaveSettings() {
  const CFileSpec file = GetSettingsFile();
  WriteProfileString(file, GetSettingsSection(), kTranspirationKey, options_.thermalTranspiration ? L"1" : L"0");
  WriteProfileString(file, GetSettingsSection(), kScaleKey,
                     options_.pressureScale == Scale::Linear ? kLinear : kLogarithmic);
}
