#include "gasads_reports/mp/ui/mp_editor.h"

#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using enum CMPEditor::Control;
using enum pore_plot::Control;

const Template kMpForm{
    CMPMethod::kEditorForm, L"MP-Method Report",
    Column{
        Row{Rows{PressureRangeLine(Range)}, Spring{}},
        Group{L"Thickness curve",
              Row{Radios{FirstCurve, {L"&Halsey", L"Harkins and &Jura"}}, Button{EditCurve, L"&Edit curve..."}}},
        Group{L"Pages", ReportPagesRows(TableSelected, Columns, FirstPlot, FirstPlotOptions, CMPMethod::kPlotCount)},
        Check{SummarySelected, L"Offer to the s&ummary report"},
    }};

const Template kColumnForm{CMPEditor::kColumnForm, L"MP-Method Columns", ColumnFormContent(3)};

const Template kPlotForm{CMPEditor::kPlotForm, L"MP-Method Plot", PorePlotFormContent()};

/// The columns 3 to 6 of the table; the first two always hold the thickness range and its mean.
class MPColumnDialog final : public CMessageFormDlg {
 public:
  MPColumnDialog(QWidget* parent, MPColumnArray& columns, const CMPMethod& type)
      : CMessageFormDlg(parent, kColumnForm) {
    for (int column = 2; column < MPColumnArray::kCount; ++column) {
      auto* combo = AddField<CKQComboBoxTypedField<std::uint16_t>>(11021 + column, &columns.KindAt(column));
      combo->AddItem(L"None", eMPNone);
      for (int kind = eMPVolume; kind <= eMPAreaPerThickness; ++kind) combo->AddItem(type.MakeColumnHeader(kind), kind);
    }
  }
};

class MPPlotDialog final : public CMessageFormDlg {
 public:
  MPPlotDialog(QWidget* parent, MPPlotData& plot) : CMessageFormDlg(parent, kPlotForm) {
    auto* type = AddField<CKQComboBoxTypedField<std::int32_t>>(PlotType, &plot.plotType);
    for (int value = 2; value <= 5; ++value) type->AddItem(GetMPOverlayName(value), value);
    auto* overlay = AddField<CKQComboBoxTypedField<std::uint16_t>>(Overlay, &plot.overlaySelection);
    for (int value = eMPNoOverlay; value <= eMPOverlayImported; ++value)
      overlay->AddItem(GetMPOverlayName(value), value);
    AddField<CKQCheckField>(Curve, &plot.drawCurve);
    AddField<CKQCheckField>(Points, &plot.drawPoints);
    AddPorePlotAxisFields(this, plot, plot.GetUnits());
  }
};

}  // namespace

CMPEditor::CMPEditor(CEditorHost* host, CMPMethod& type)
    : CKQIEditor(CMPMethod::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  AddPressureRangeFields(this, Range, type.GetPressureRange());
  auto* curve = AddField<CKQRadioField>(FirstCurve, FirstCurve + 1, &type.choice_);
  AddField<CKQButtonField>(EditCurve, [this] {
    Equation& equation = type_.choice_ == 0 ? static_cast<Equation&>(type_.halsey_) : type_.harkins_;
    OpenThicknessEditor(this, type_.choice_ == 0 ? Equation::eHalsey : Equation::eHarkinsJura, equation);
  });
  auto* table = AddField<CKQCheckField>(TableSelected, &type.items_[0]);
  table->EnableWhenChecked(AddField<CKQButtonField>(Columns, [this] {
    MPColumnArray edited = type_.columns_;
    if (!MPColumnDialog(this, edited, type_).RunModal()) return;
    type_.columns_ = edited;
    SetModified(true);
  }));
  for (int plot = 0; plot < CMPMethod::kPlotCount; ++plot) {
    auto* selected = AddField<CKQCheckField>(FirstPlot + plot, &type.items_[plot + 1]);
    selected->EnableWhenChecked(AddField<CKQButtonField>(FirstPlotOptions + plot, [this, plot] {
      MPPlotData edited = type_.plots_[plot];
      if (!MPPlotDialog(this, edited).RunModal()) return;
      type_.plots_[plot] = edited;
      SetModified(true);
    }));
  }
  AddField<CKQCheckField>(SummarySelected, &type.items_[5]);
  InitView();
  // Audit mode keeps the thickness curve that the sample was reported with.
  ApplyReportFormAccess(*this, {curve}, false);
}

bool CMPMethod::Edit(CContainer* window) {
  (new CMPEditor(window, *this))->SaveSnapshot();
  return true;
}
