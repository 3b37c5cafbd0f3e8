#include "gasads_reports/bjh/ui/bjh_plot_editor.h"

#include <algorithm>

#include "foundation/format.h"
#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;
using enum pore_plot::Control;

const Template kPlotTemplate{
    CBJHPlotEditor::kTemplateId, L"Plot Options", [] {
      return Column{PorePlotFormContent(),
                    Group{L"Pore size axis", Radios{CBJHPlotEditor::FirstAxisKind, {L"&Logarithmic", L"L&inear"}}}};
    }};

CUnitsList PoreUnits() { return SmallLength_T::Instance().Combine(BJHPoreDim_T::Instance()); }

/// The pore sizes (Å) that a fixed x axis may span.
constexpr double kLeastSize = 10;
constexpr double kGreatestSize = 10000;

/// A fixed x range that the edits cannot show, as that of a new plot, becomes the report's range of pore sizes: the
/// edits would show their limits while the plot drew the stored ends.
void KeepShowableSizeRange(CBJHPlotData& plot, const CBJHBaseReportType& type) {
  const auto showable = [](double size) { return size >= kLeastSize && size <= kGreatestSize; };
  if (showable(plot.lower.x) && showable(plot.upper.x) && plot.lower.x != plot.upper.x) return;
  plot.lower.x = std::clamp(type.GetMinPoreSize().GetValue(), kLeastSize, kGreatestSize);
  plot.upper.x = std::clamp(type.GetMaxPoreSize().GetValue(), kLeastSize, kGreatestSize);
}

/// The overlays in the order that the list offers them.
constexpr BJHPlotDataEnum kOverlayOrder[] = {eNoOverlay,        eOverlaySamples,    eOverlayImported,
                                             eCumulativeVolume, eVolumePerDiameter, eVolumePerLogDiameter,
                                             eCumulativeArea,   eAreaPerDiameter,   eAreaPerLogDiameter};

}  // namespace

CBJHPlotEditor::CBJHPlotEditor(CEditorHost* host, int childId, CBJHPlotData& plot, CBJHEditor& opener)
    : CKQIEditor(kTemplateId, host, &plot, opener.GetReportType().GetFileManager(),
                 opener.GetReportType().GetFileSpec()),
      plot_(plot),
      opener_(&opener) {
  SetViewId(childId);
  KeepShowableSizeRange(plot, opener.GetReportType());
  std::vector<CKQField*> fields;
  fields.push_back(
      AddField<CKQCheckField>(Curve, &plot.drawCurve)->On(EEventKind::ButtonClicked, [this] { KeepOneStyle(true); }));
  fields.push_back(AddField<CKQCheckField>(Points, &plot.drawPoints)->On(EEventKind::ButtonClicked, [this] {
    KeepOneStyle(false);
  }));
  fields.push_back(AddField<CKQRadioField>(FirstAxisKind, FirstAxisKind + 1, &plot.xLinear));
  quantity_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(PlotType, &plot.quantity);
  quantity_->On(EEventKind::SelectionChanged, [this] { OnQuantityChanged(); });
  overlay_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(Overlay, &plot.overlaySelection);
  fields.insert(fields.end(), {quantity_, overlay_});

  auto* autoX = AddField<CKQCheckField>(AutoX, &plot.autoX);
  fields.push_back(autoX);
  for (auto [id, value] : {std::pair{XMin, &plot.lower.x}, std::pair{XMax, &plot.upper.x}}) {
    auto* field = AddField<NumberField>(id, value, 7, 1, id == XMin ? XLabel : 0, id == XMax ? XUnit : 0, PoreUnits());
    field->SetRange(kLeastSize, kGreatestSize);
    autoX->EnableWhenUnchecked(field);
    fields.push_back(field);
  }
  auto* autoY = AddField<CKQCheckField>(AutoY, &plot.autoY);
  fields.push_back(autoY);
  for (auto [id, value] : {std::pair{YMin, &plot.lower.y}, std::pair{YMax, &plot.upper.y}}) {
    auto* field =
        AddField<NumberField>(id, value, 11, 4, id == YMin ? YLabel : 0, id == YMax ? YUnit : 0, plot.GetUnits());
    field->SetRange(-99999, 99999);
    autoY->EnableWhenUnchecked(field);
    yFields_[id == YMin ? 0 : 1] = field;
    fields.push_back(field);
  }
  new CKQMinMaxSubEditor<double>(this, yFields_[0], yFields_[1]);

  UpdateLabels();
  FillQuantities();
  FillOverlays();
  InitView();
  for (CKQField* field : fields) Lockable(*this, field);
  ApplyCurrentLockState();
}

void CBJHPlotEditor::KeepOneStyle(bool curveChanged) {
  if (plot_.drawCurve || plot_.drawPoints) return;
  (curveChanged ? plot_.drawPoints : plot_.drawCurve) = true;
  UpdateControls();
}

void CBJHPlotEditor::FillQuantities() {
  quantity_->ResetContent();
  for (int kind = eCumulativeVolume; kind <= eAreaPerLogDiameter; ++kind)
    quantity_->AddItem(GetOverlayName(kind), kind);
}

void CBJHPlotEditor::FillOverlays() {
  overlay_->ResetContent();
  for (BJHPlotDataEnum kind : kOverlayOrder) {
    // A plot does not overlay its own quantity, and imported pore data are volumes.
    if (kind == plot_.quantity || (kind == eOverlayImported && plot_.quantity >= eCumulativeArea)) continue;
    overlay_->AddItem(GetOverlayName(kind), kind);
  }
  if (plot_.overlaySelection == plot_.quantity) plot_.overlaySelection = eNoOverlay;
}

void CBJHPlotEditor::UpdateLabels() {
  const int kind = plot_.quantity;
  if (kind < eCumulativeVolume || kind > eAreaPerLogDiameter) {
    SetTitle(CStr());
    return;
  }
  const CBJHBaseReportType* type = opener_ ? &opener_->GetReportType() : nullptr;
  if (!type) return;
  auto caption = LoadFormat(static_cast<TextId>(static_cast<int>(text::BjhCumulativeVolumePlotCaption) + kind - 2));
  caption % type->GetMethodText() % type->GetBranchText();
  const bool perDimension = kind == eVolumePerDiameter || kind == eVolumePerLogDiameter || kind == eAreaPerDiameter ||
                            kind == eAreaPerLogDiameter;
  if (perDimension) caption % GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance(), false);
  SetTitle(CStr(caption));
}

void CBJHPlotEditor::OnQuantityChanged() {
  FillOverlays();
  UpdateLabels();
  const CUnitsList units = plot_.GetUnits();
  for (auto* field : yFields_) field->SetUnits(units);
  UpdateControls();
  RefillOpener();
}

void CBJHPlotEditor::RefillOpener() {
  if (opener_) opener_->RefillSectionList();
}

void CBJHPlotEditor::RevertData() {
  CKQIEditor::RevertData();
  OnQuantityChanged();
}

void CBJHPlotEditor::OnUnitsChanged() {
  UpdateLabels();
  FillQuantities();
  FillOverlays();
  UpdateControls();
}
