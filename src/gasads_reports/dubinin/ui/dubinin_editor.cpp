#include "gasads_reports/dubinin/ui/dubinin_editor.h"

#include "foundation/format.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/ui/lockable_field.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/min_max_sub_editor.h"
#include "units/base_units.h"

namespace {

using namespace form;
using enum DubininEditor::Control;

Cells RangeLine(const wchar_t* caption, int first) {
  return {Label{caption}, Edit{first}.Chars(10), Label{L"to"}, Edit{first + 1}.Chars(10)};
}

const Template kDubininForm{
    CDubininReportType::kEditorForm, L"Dubinin Report", [] {
      return Column{
          PressureRangeButton(),
          Group{L"Methods", Column{Row{Check{Radushkevich, L"&Dubinin-Radushkevich"},
                                       Check{Astakhov, L"Dubinin-&Astakhov"}, Spring{}},
                                   Check{ComputeExponent, L"&Search the Astakhov exponent"},
                                   Row{Label{L"&Fixed exponent:"}, Edit{FixedExponent}.Chars(8),
                                       Unit{FixedExponentUnit, L" "}, Spring{}}}},
          Group{L"Fit ranges (relative pressure)", Rows{RangeLine(L"Dubinin-Radus&hkevich:", RadushkevichLow),
                                                        RangeLine(L"Dubinin-Asta&khov:", AstakhovLow)}},
          Row{Button{Adsorptives, L"Affinity &coefficients..."}, Spring{}},
          Group{L"Pages", ReportPagesList()},
          Check{SummarySelected, L"Offer to the s&ummary report"},
      };
    }};

const Template kColumnTemplate{DubininEditor::kColumnForm, L"Dubinin Columns", [] { return ColumnFormContent(1); }};

using enum pore_plot::Control;
/// Dubinin's plots overlay the other samples or nothing, on a switch of their own.
constexpr int Overlays = 11046;

Element AxisRows() {
  return Rows{
      {Check{AutoX, L"Autoscale &x-axis"}, Edit{XMin}.Chars(10), Label{L"to"}, Edit{XMax}.Chars(10), Unit{XUnit}},
      {Check{AutoY, L"Autoscale &y-axis"}, Edit{YMin}.Chars(10), Label{L"to"}, Edit{YMax}.Chars(10), Unit{YUnit}}};
}

const Template kIsoTemplate{DubininEditor::kIsoForm, L"Dubinin Plots", [] {
                              return Column{AxisRows(), Check{Overlays, L"&Overlay samples"}};
                            }};
const Template kPlotTemplate{DubininEditor::kPlotForm, L"Dubinin-Astakhov Pore Size Distribution", [] {
                               return Column{Row{Check{Curve, L"C&urve"}, Check{Points, L"&Points"},
                                                 Check{Overlays, L"&Overlay samples"}, Spring{}},
                                             AxisRows()};
                             }};

const Template kAffinityTemplate{
    DubininEditor::kAffinityForm, L"Affinity Coefficients", [] {
      return Column{Rows{[] {
        std::vector<Cells> lines{{Label{L"Adsorptive"}, Label{L"β"}}};
        for (int row = 0; row < AdsParamEditor::kRows; ++row)
          lines.push_back({Combo{AdsParamEditor::kFirstCombo + row}, Edit{AdsParamEditor::kFirstValue + row}.Chars(9)});
        return lines;
      }()}};
    }};

/// The axes of a plot; the distribution also has its style, of which one part always stays on.
class DubininPlotEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  DubininPlotEditor(CEditorHost* host, CPlotData& plot, bool distribution, const CReportType& type)
      : CKQIEditor(distribution ? DubininEditor::kPlotForm : DubininEditor::kIsoForm, host, &plot,
                   type.GetFileManager(), type.GetFileSpec()),
        plot_(plot) {
    if (distribution) {
      AddField<CKQCheckField>(Curve, &plot.drawCurve)->On(EEventKind::ButtonClicked, [this] { KeepOne(true); });
      AddField<CKQCheckField>(Points, &plot.drawPoints)->On(EEventKind::ButtonClicked, [this] { KeepOne(false); });
    }
    AddField<CKQCheckField>(Overlays, &plot.overlay);
    const CUnitsList xUnits = distribution ? CUnitsList(SmallLength_T::Instance()) : CUnitsList();
    // The Dubinin plots' y range is the logarithm of the quantity adsorbed, in the user's unit.
    const CUnitsList yUnits =
        distribution ? CUnitsList(SmallLength_Inv_T::Instance()) : CUnitsList(GasLogAmountAdsorbed_T::Instance());
    auto* autoX = AddField<CKQCheckField>(AutoX, &plot.autoX);
    NumberField* x[2];
    for (int end = 0; end < 2; ++end) {
      x[end] = AddField<NumberField>(end == 0 ? XMin : XMax, end == 0 ? &plot.lower.x : &plot.upper.x, 10, 4, 0,
                                     end == 1 ? XUnit : 0, xUnits);
      x[end]->SetRange(0, distribution ? 10000 : 99999);
      autoX->EnableWhenUnchecked(x[end]);
    }
    if (distribution) new CKQMinMaxSubEditor<double>(this, x[0], x[1], 0);
    auto* autoY = AddField<CKQCheckField>(AutoY, &plot.autoY);
    NumberField* y[2];
    for (int end = 0; end < 2; ++end) {
      y[end] = AddField<NumberField>(end == 0 ? YMin : YMax, end == 0 ? &plot.lower.y : &plot.upper.y, 10, 4, 0,
                                     end == 1 ? YUnit : 0, yUnits);
      y[end]->SetRange(distribution ? -9999 : -5, distribution ? 9999 : 3);
      autoY->EnableWhenUnchecked(y[end]);
    }
    new CKQMinMaxSubEditor<double>(this, y[0], y[1], 0);
    InitView();
    // The distribution's caption names the user's pore size.
    if (distribution) SetTitleFormat(CStr(text::DubininDistributionPlotCaption), CircleArea_T::Instance());
    ApplyReportFormAccess(*this, GetFields(), true);
  }

  void OnUnitsChanged() override { UpdateTitle(); }

 private:
  void KeepOne(bool curveClicked) {
    if (plot_.drawCurve || plot_.drawPoints) return;
    (curveClicked ? plot_.drawPoints : plot_.drawCurve) = true;
    UpdateControls();
  }

  CPlotData& plot_;
};

}  // namespace

DubininEditor::DubininEditor(CEditorHost* host, CDubininReportType& type)
    : CReportPagesEditor(CDubininReportType::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type) {
  AddPressureRangeButton(*this, type);
  auto* radushkevich = AddField<CKQCheckField>(Radushkevich, &type.radushkevich_);
  auto* astakhov = AddField<CKQCheckField>(Astakhov, &type.astakhov_);
  // One method at least stays selected.
  radushkevich->On(EEventKind::ButtonClicked, [this] { KeepOneMethod(true); });
  astakhov->On(EEventKind::ButtonClicked, [this] { KeepOneMethod(false); });
  astakhov->EnableWhenChecked(AddExponentFields(*this, type, [] {}));
  for (auto [first, method] : {std::pair{RadushkevichLow, 0}, std::pair{AstakhovLow, 1}}) {
    SDubininRange& range = type.ranges_[method];
    auto* low = AddField<NumberField>(first, &range.lower, 10, 6);
    auto* high = AddField<NumberField>(first + 1, &range.upper, 10, 6);
    low->SetRange(0, 1);
    high->SetRange(0, 1);
    new CKQMinMaxSubEditor<double>(this, low, high, 0);
  }
  AddField<CKQButtonField>(Adsorptives, [this] {
    OpenReportSubForm(*this, kAffinityForm, [this](CContainer* child) {
      if (!CDialogSizeProbe(kAffinityForm).IsValid()) return;
      // The affinity coefficients β have no unit.
      auto* editor = new AdsParamEditor(kAffinityForm, child, type_.gases_, type_, CUnitsList(), CUnitsList());
      editor->SetValueRange(0, 0, 100);
      editor->SaveSnapshotAskingOnlyAfterChange();
    });
  });
  AddPagesList(std::span<bool>(type.items_.data(), 3), [this] {
    const CStr length = GetBaseUnits().GetUnitsLabel(BJHPoreDim_T::Instance());
    std::vector<SChoice> entries{{CStr(text::DubininTablesOption), 0}, {CStr(text::DubininPlotsOption), 1}};
    // The distribution comes of the Astakhov fit alone.
    if (type_.astakhov_) entries.emplace_back(LoadFormat(text::DubininDistributionOption) % length, 2);
    return entries;
  });
  AddField<CKQCheckField>(SummarySelected, &type.items_[3]);
  InitView();
  ApplyReportFormAccess(*this, GetFields(), true);
}

CKQCheckField* DubininEditor::AddExponentFields(CKQIEditor& view, CDubininReportType& type,
                                                const std::function<void()>& changed) {
  auto* compute = view.AddField<CKQCheckField>(ComputeExponent, &type.computeExponent_);
  auto* exponent = view.AddField<NumberField>(FixedExponent, &type.fixedExponent_, 8, 4, 0, FixedExponentUnit);
  exponent->SetRange(1, 9.9999);
  compute->EnableWhenUnchecked(exponent);
  compute->On(EEventKind::ButtonClicked, changed);
  exponent->On(EEventKind::ValueCommitted, changed);
  return compute;
}

void DubininEditor::KeepOneMethod(bool radushkevichClicked) {
  if (!type_.radushkevich_ && !type_.astakhov_) (radushkevichClicked ? type_.astakhov_ : type_.radushkevich_) = true;
  // The distribution's entry follows the Astakhov method.
  UpdateControls();
}

bool DubininEditor::OpenPageForm(int page) {
  switch (page) {
    case 0:
      return OpenPoreColumnForm(
          *this, kColumnForm, type_.columns_, 0, eDubRelativePressure, eDubWidth,
          [this](int kind) { return type_.MakeColumnHeader(kind, 2); }, type_);
    case 1:
    case 2:
      return OpenReportSubForm(*this, page == 1 ? kIsoForm : kPlotForm, [this, page](CContainer* child) {
        if (!CDialogSizeProbe(page == 1 ? kIsoForm : kPlotForm).IsValid()) return;
        CPlotData& plot = page == 2 ? type_.distributionPlot_ : static_cast<CPlotData&>(type_.transformPlot_);
        (new DubininPlotEditor(child, plot, page == 2, type_))->SaveSnapshotAskingOnlyAfterChange();
      });
    default:
      return false;
  }
}

bool CDubininReportType::Edit(CContainer* window) {
  return OpenReportEditor<DubininEditor>(window, *this, kEditorForm);
}
