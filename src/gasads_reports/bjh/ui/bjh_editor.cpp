#include "gasads_reports/bjh/ui/bjh_editor.h"

#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "units/base_units.h"

namespace {

using namespace form;
using enum CBJHEditor::Control;
using NumberField = CKQNumericEditField<double>;

constexpr int ControlOf(int plot, int offset) {
  return CBJHEditor::kFirstPlot + CBJHEditor::kPlotStride * plot + offset;
}

Cells AxisLine(int plot, int first, const wchar_t* caption) {
  return {Check{ControlOf(plot, first), caption}, Edit{ControlOf(plot, first + 1)}.Chars(10), Label{L"to"},
          Edit{ControlOf(plot, first + 2)}.Chars(10), Unit{ControlOf(plot, first + 3)}};
}

Element PlotPage(int plot) {
  return Column{
      Rows{{Label{L"Quantity:"}, Combo{ControlOf(plot, CBJHEditor::PlotQuantity)}},
           {Label{L"Overlay:"}, Combo{ControlOf(plot, CBJHEditor::PlotOverlay)}}},
      Row{Check{ControlOf(plot, CBJHEditor::PlotCurve), L"Curve"},
          Check{ControlOf(plot, CBJHEditor::PlotPoints), L"Points"},
          Check{ControlOf(plot, CBJHEditor::PlotLinear), L"Linear pore-size axis"}, Spring{}},
      Rows{AxisLine(plot, CBJHEditor::PlotAutoX, L"Autoscale x-axis"),
           AxisLine(plot, CBJHEditor::PlotAutoY, L"Autoscale y-axis")},
  };
}

Element PlotsGroup() {
  std::vector<Cells> lines;
  for (int plot = 0; plot < CBJHBaseReportType::kPlotCount; ++plot)
    lines.push_back({Check{ControlOf(plot, CBJHEditor::PlotSelected), L"Plot &" + std::to_wstring(plot + 1)},
                     Combo{ControlOf(plot, CBJHEditor::PlotSelectedQuantity)},
                     Button{ControlOf(plot, CBJHEditor::PlotOptions), L"Options..."}});
  return Rows(lines);
}

Element ColumnsGroup() {
  std::vector<Cells> lines;
  for (int column = 0; column < BJHColumnArray::kCount; ++column)
    lines.push_back({Label{L"Column " + std::to_wstring(column + 1) + L":"}, Combo{FirstColumn + column}});
  return Rows(lines);
}

Element CalculationPage(bool bjh) {
  Cells cells{
      Row{Rows{PressureRangeLine(Range)}, Spring{}},
      Group{L"Thickness curve", Row{Radios{FirstThickness,
                                           {L"&Halsey", L"Harkins and &Jura", L"&Carbon black STSA",
                                            L"&Broekhoff-de Boer", L"&User-defined", L"&Kruk-Jaroniec-Sayari"}},
                                    Column{Button{EditThickness, L"&Edit curve..."}, Spring{}}}},
      Rows{NumberRow(L"&Minimum pore size:", MinSize, MinSizeLabel, MinSizeUnit),
           NumberRow(L"Ma&ximum pore size:", MaxSize, MaxSizeLabel, MaxSizeUnit)},
  };
  if (bjh) {
    cells.push_back(Rows{NumberRow(L"Kelvin radius &fraction:", Fraction, FractionLabel)});
    cells.push_back(Group{L"Kelvin radii", Radios{FirstCorrection,
                                                  {L"&Without correction", L"Kruk-Jaroniec-&Sayari correction",
                                                   L"Film &thinning in the open pores"}}});
  }
  cells.push_back(Check{Derivative, L"&Smoothed derivatives"});
  cells.push_back(
      Group{L"Cumulative sums", Radios{FirstDirection, {L"From the &largest pores", L"From the s&mallest pores"}}});
  cells.push_back(Row{Button{Adsorptives, L"&Adsorbate property factors..."}, Spring{}});
  return Column(cells);
}

Element PagesPage(bool bjh) {
  Cells cells{Check{TableSelected, L"&Tabular report"},
              Indent{Radios{FirstColumnMode, {L"At fi&xed pore sizes", L"At the computed &intervals"}},
                     Row{Button{FixedSizes, L"Fixed &pore sizes..."}, Spring{}}, ColumnsGroup()},
              PlotsGroup()};
  if (bjh) cells.push_back(Check{SummarySelected, L"Offer to the s&ummary report"});
  return Column(cells);
}

const Template kBjhForm{
    CBJHEditor::kBjhForm, L"BJH Report", [] {
      return Tabs{TabsControl, {Page{L"Calculation", CalculationPage(true)}, Page{L"Pages", PagesPage(true)}}};
    }};
const Template kDhForm{
    CBJHEditor::kDhForm, L"Dollimore-Heal Report", [] {
      return Tabs{TabsControl, {Page{L"Calculation", CalculationPage(false)}, Page{L"Pages", PagesPage(false)}}};
    }};

const Template kPlotForm{CBJHEditor::kPlotForm, L"Plot Options", [] { return Column{PlotPage(0), OkCancel{}}; }};

void FillQuantities(CKQComboBoxField& combo) {
  for (int quantity = eCumulativeVolume; quantity <= eAreaPerLogDiameter; ++quantity)
    combo.AddItem(GetOverlayName(quantity), quantity);
}

CUnitsList PoreUnits() { return SmallLength_T::Instance().Combine(BJHPoreDim_T::Instance()); }

/// The options of one plot: style, overlay and the fixed ranges.
class BjhPlotDialog final : public CMessageFormDlg {
 public:
  BjhPlotDialog(QWidget* parent, CBJHPlotData& plot) : CMessageFormDlg(parent, kPlotForm) {
    FillQuantities(
        *AddField<CKQComboBoxTypedField<std::uint16_t>>(ControlOf(0, CBJHEditor::PlotQuantity), &plot.quantity));
    auto* overlay =
        AddField<CKQComboBoxTypedField<std::uint16_t>>(ControlOf(0, CBJHEditor::PlotOverlay), &plot.overlaySelection);
    for (int value = eNoOverlay; value <= eOverlayImported; ++value) overlay->AddItem(GetOverlayName(value), value);
    AddField<CKQCheckField>(ControlOf(0, CBJHEditor::PlotCurve), &plot.drawCurve);
    AddField<CKQCheckField>(ControlOf(0, CBJHEditor::PlotPoints), &plot.drawPoints);
    AddField<CKQCheckField>(ControlOf(0, CBJHEditor::PlotLinear), &plot.xLinear);
    const SNumericFormat format = SNumericFormat::Fixed(10, 3);
    AddAxis(CBJHEditor::PlotAutoX, plot.autoX, plot.lower.x, plot.upper.x, format, PoreUnits());
    AddAxis(CBJHEditor::PlotAutoY, plot.autoY, plot.lower.y, plot.upper.y, SNumericFormat::Fixed(12, 6),
            plot.GetUnits());
  }

 private:
  void AddAxis(int first, bool& automatic, double& lower, double& upper, const SNumericFormat& format,
               const CUnitsList& units) {
    auto* check = AddField<CKQCheckField>(ControlOf(0, first), &automatic);
    for (auto [offset, value] : {std::pair{1, &lower}, std::pair{2, &upper}}) {
      auto* field =
          AddField<NumberField>(ControlOf(0, first + offset), value, format, 0, ControlOf(0, first + 3), units);
      check->EnableWhenUnchecked(field);
    }
  }
};

}  // namespace

CBJHEditor::CBJHEditor(CEditorHost* host, CBJHBaseReportType& type)
    : CKQIEditor(type.IsBJH() ? kBjhForm : kDhForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type) {
  AddPressureRangeFields(this, Range, type.GetPressureRange());
  CThicknessSet& thickness = type.thickness_;
  AddField<CKQRadioField>(FirstThickness, FirstThickness + 5, &thickness.selection);
  AddField<CKQButtonField>(EditThickness, [this, &thickness] {
    if (Equation* equation = thickness.Selected())
      OpenThicknessEditor(this, static_cast<Equation::EquationEnum>(thickness.selection), *equation);
  });
  const SNumericFormat pore = SNumericFormat::Fixed(9, 3);
  AddField<NumberField>(MinSize, &type.minPoreSize_, pore, MinSizeLabel, MinSizeUnit, PoreUnits())
      ->SetRange(DPoreSize().GetMin(), DPoreSize().GetMax());
  AddField<NumberField>(MaxSize, &type.maxPoreSize_, pore, MaxSizeLabel, MaxSizeUnit, PoreUnits())
      ->SetRange(DPoreSize().GetMin(), DPoreSize().GetMax());
  if (HasControl(Fraction)) AddField<NumberField>(Fraction, &type.fraction_, 4, 2, FractionLabel)->SetRange(0, 1);
  if (HasControl(FirstCorrection)) AddField<CKQRadioField>(FirstCorrection, FirstCorrection + 2, &type.correction_);
  AddField<CKQCheckField>(Derivative, &type.derivative_);
  AddField<CKQRadioField>(FirstDirection, FirstDirection + 1, &type.cumulativeDirection_);
  AddField<CKQButtonField>(Adsorptives, [this] { OpenPropertyFactors(*this, type_.adsorptives_, type_); });

  auto* table = AddField<CKQCheckField>(TableSelected, &type.items_[0]);
  auto* mode = AddField<CKQRadioField>(FirstColumnMode, FirstColumnMode + 1, &type.columnMode_);
  table->EnableWhenChecked(mode);
  auto* sizes = AddField<CKQButtonField>(FixedSizes, [this] {
    if (EditFixedPoreSizes(this, type_.fixedSizes_)) SetModified(true);
  });
  mode->EnableWhenSelected(sizes, FirstColumnMode);
  for (int column = 0; column < BJHColumnArray::kCount; ++column) {
    auto* combo = AddField<CKQComboBoxTypedField<std::uint16_t>>(FirstColumn + column, &type.columns_.KindAt(column));
    for (int kind = eColumnNone; kind <= eDiameterInterval; ++kind)
      combo->AddItem(kind == eColumnNone ? CStr(L"None") : type.MakeColumnHeader(kind), kind);
    table->EnableWhenChecked(combo);
  }
  for (int plot = 0; plot < CBJHBaseReportType::kPlotCount; ++plot) {
    auto* selected = AddField<CKQCheckField>(ControlOf(plot, PlotSelected), &type.items_[plot + 1]);
    auto* quantity = AddField<CKQComboBoxTypedField<std::uint16_t>>(ControlOf(plot, PlotSelectedQuantity),
                                                                    &type.plots_[plot].quantity);
    FillQuantities(*quantity);
    auto* options = AddField<CKQButtonField>(ControlOf(plot, PlotOptions), [this, plot] {
      CBJHPlotData edited = type_.plots_[plot];
      if (!BjhPlotDialog(this, edited).RunModal()) return;
      type_.plots_[plot] = edited;
      SetModified(true);
      UpdateControls();
    });
    selected->EnableWhenChecked(quantity);
    selected->EnableWhenChecked(options);
  }
  if (HasControl(SummarySelected)) AddField<CKQCheckField>(SummarySelected, &type.items_[7]);
  InitView();
}

bool CBJHBaseReportType::Edit(CContainer* window) {
  // The form is measured first; one that cannot be built has been reported and opens nothing.
  if (!window || !CDialogSizeProbe(IsBJH() ? CBJHEditor::kBjhForm : CBJHEditor::kDhForm).IsValid()) return false;
  (new CBJHEditor(window, *this))->SaveSnapshot();
  return true;
}

CContainer* CBJHBaseReportType::OpenContainer() { return OpenContainerWindow(); }
