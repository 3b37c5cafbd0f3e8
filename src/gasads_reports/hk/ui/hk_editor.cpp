#include "gasads_reports/hk/ui/hk_editor.h"

#include "foundation/format.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_reports/ui/report_editor.h"
#include "platform/user_locale.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "units/base_units.h"

namespace {

using namespace form;
using enum CHKEditor::Control;
using enum pore_plot::Control;

const Template kHkForm{
    CHorvathKawazoe::kEditorForm, L"Horvath-Kawazoe Report", [] {
      return Column{
          PressureRangeButton(),
          Group{L"Interaction parameter", Column{Row{Radio{Computed, L"&Computed from the physical parameters:"},
                                                     Value{ComputedValue}, Label{ComputedUnit, L"erg·cm⁴"}, Spring{}},
                                                 Row{Radio{Entered, L"E&ntered:"}, Edit{EnteredValue}.Chars(10),
                                                     Label{EnteredLabel, L"erg·cm⁴"}, Spring{}},
                                                 Row{Button{Parameters, L"&Physical parameters..."}, Spring{}}}},
          Group{L"Pore geometry", Radios{FirstGeometry, {L"&Slit", L"C&ylinder (Saito-Foley)", L"Sph&ere"}}},
          Check{ChengYang, L"C&heng-Yang correction"},
          Check{Smoothed, L"Smoothed &derivative"},
          Group{L"Pages", ReportPagesList()},
          Check{SummarySelected, L"Offer to the s&ummary report"},
      };
    }};

const Template kColumnTemplate{CHKEditor::kColumnForm, L"Horvath-Kawazoe Columns", [] { return ColumnFormContent(1); }};

enum ParameterControl {
  SolidCombo = 11231,
  SolidDiameter = 11233,
  SolidDistance = 11236,
  SolidSusceptibility = 11240,
  SolidDensity = 11251,
  SolidPolarizability = 11254,
  GasCombo = 11260,
  GasDiameter = 11262,
  GasDistance = 11265,
  GasPolarizability = 11267,
  GasSusceptibility = 11330,
  GasDensity = 11333,
};

Cells ConstantRow(const wchar_t* caption, int id, const wchar_t* unit) {
  return {Label{caption}, Edit{id}.Chars(11), Unit{unit}};
}

const Template kParameterForm{
    CHKEditor::kParameterForm, L"Horvath-Kawazoe Physical Parameters", [] {
      return Column{
          Row{Group{L"Adsorbent", Column{Combo{SolidCombo},
                                         Rows{ConstantRow(L"Diameter:", SolidDiameter, L"Å"),
                                              ConstantRow(L"Zero-energy distance:", SolidDistance, L"Å"),
                                              ConstantRow(L"Polarizability:", SolidPolarizability, L"cm³"),
                                              ConstantRow(L"Magnetic susceptibility:", SolidSusceptibility, L"cm³"),
                                              ConstantRow(L"Density:", SolidDensity, L"/cm²")}}},
              Group{L"Adsorptive",
                    Column{Combo{GasCombo}, Rows{ConstantRow(L"Diameter:", GasDiameter, L"Å"),
                                                 ConstantRow(L"Zero-energy distance:", GasDistance, L"Å"),
                                                 ConstantRow(L"Polarizability:", GasPolarizability, L"cm³"),
                                                 ConstantRow(L"Magnetic susceptibility:", GasSusceptibility, L"cm³"),
                                                 ConstantRow(L"Density:", GasDensity, L"/cm²")}}}},
          OkCancel{}};
    }};

CStr PlotEntryName(int type) {
  if (type == eHKCumulative) return CStr(text::HkCumulativePlotOption);
  if (type == eHKDifferential) return CStr(text::HkDifferentialPlotOption);
  return CStr();
}

SPorePlotChoices HkPlotChoices() {
  SPorePlotChoices choices;
  choices.types = {{CStr(text::HkCumulativeOverlay), eHKCumulative},
                   {CStr(text::HkDifferentialOverlay), eHKDifferential}};
  choices.overlays = [](int type) {
    std::vector<SChoice> overlays;
    for (int value : {0, 1, 7, 2, 3, 4, 5, 6}) {
      if (value == type) continue;
      overlays.emplace_back(CStr(static_cast<TextId>(static_cast<int>(text::HkOverlayNone) + value)), value);
    }
    return overlays;
  };
  choices.yUnits = [](int type) {
    HKPlotData plot;
    plot.plotType = type;
    return plot.GetUnits();
  };
  choices.caption = [](int type) { return PlotEntryName(type); };
  choices.yRangeLabel = [](int type) {
    return CStr(type == eHKDifferential ? text::HkDifferentialRangeCaption : text::HkCumulativeRangeCaption);
  };
  return choices;
}

/// The constants of the solid in use and of the sample's gas, edited on copies of their rows.
class HKAdsOptionsEditor final : public CMessageFormDlg {
 public:
  HKAdsOptionsEditor(QWidget* parent, CHKPhysicalParams& params, bool computed)
      : CMessageFormDlg(parent, kParameterForm),
        params_(params),
        solidIndex_(params.GetSelectedAdsorbent()),
        solid_(params.GetAdsorbent(-1)),
        gas_(params.GetAdsorptiveByName(params.GetAdsorptiveName())),
        computed_(computed) {
    gas_.SetName(params.GetAdsorptiveName());
    auto* solids = AddField<CKQComboBoxTypedField<int>>(SolidCombo, &shownSolid_);
    for (int row = 0; row < params.GetAdsorbentCount(); ++row) {
      if (!params.GetAdsorbent(row).GetName().IsEmpty()) solids->AddItem(params.GetAdsorbent(row).GetName(), row);
    }
    shownSolid_ = solidIndex_;
    solids->On(EEventKind::SelectionChanged, [this] { OnSolidChosen(); });
    gasCombo_ = AddField<CKQComboBoxField>(GasCombo);
    for (int row = 0; row < params.GetAdsorptiveCount(); ++row) {
      if (!params.GetAdsorptive(row).GetName().IsEmpty()) gasCombo_->AddItem(params.GetAdsorptive(row).GetName());
    }
    gasCombo_->On(EEventKind::SelectionChanged, [this] { OnGasChosen(); });
    AddConstants(solid_, SolidDiameter, SolidDistance, SolidPolarizability, SolidSusceptibility, SolidDensity);
    AddConstants(gas_, GasDiameter, GasDistance, GasPolarizability, GasSusceptibility, GasDensity);
  }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    gasCombo_->SelectString(gas_.GetName(), false);
  }

  bool CanAccept() override {
    params_.SelectAdsorbent(solidIndex_);
    params_.GetAdsorbent(solidIndex_) = solid_;
    params_.StoreAdsorptive(gas_);
    params_.SetAdsorptiveName(gas_.GetName());
    return true;
  }

 private:
  void AddConstants(CPhysParameter& row, int diameter, int distance, int polarizability, int susceptibility,
                    int density) {
    AddField<NumberField>(diameter, &row.diameter, 8, 3)->SetRange(2, 100);
    AddField<NumberField>(distance, &row.zeroEnergyDistance, 8, 3)->SetRange(1, 10);
    const SNumericFormat exponent = SNumericFormat::Scientific(11, 3);
    const std::array<std::tuple<int, double*, double, double>, 3> constants{
        std::tuple{polarizability, &row.polarizability, 1e-25, 9.99e-23},
        std::tuple{susceptibility, &row.susceptibility, 1e-30, 9.99e-28},
        std::tuple{density, &row.density, 1e13, 9.99e15}};
    for (const auto& [id, value, lower, upper] : constants) {
      AddField<NumberField>(id, value, exponent)->SetRange(lower, upper);
      // Without the computed interaction parameter these constants play no part.
      if (!computed_) EnableField(id, false);
    }
  }

  void OnSolidChosen() {
    params_.GetAdsorbent(solidIndex_) = solid_;
    solidIndex_ = shownSolid_;
    solid_ = params_.GetAdsorbent(solidIndex_);
    UpdateControls();
  }

  void OnGasChosen() {
    params_.StoreAdsorptive(gas_);
    const CStr name = gasCombo_->GetItemText(gasCombo_->GetCurSel());
    const int row = params_.FindAdsorptive(name);
    if (row >= 0) {
      gas_ = params_.GetAdsorptive(row);
    } else {
      gas_ = CPhysParameter();
      gas_.SetName(name);
    }
    UpdateControls();
  }

  CHKPhysicalParams& params_;
  int solidIndex_;
  int shownSolid_ = 0;
  CPhysParameter solid_;
  CPhysParameter gas_;
  bool computed_;
  CKQComboBoxField* gasCombo_ = nullptr;
};

}  // namespace

CHKEditor::CHKEditor(CEditorHost* host, CHorvathKawazoe& type)
    : CReportPagesEditor(CHorvathKawazoe::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type) {
  AddPressureRangeButton(*this, type);
  AddModelFields(*this, type, [] {});
  AddPagesList(std::span<bool>(type.items_.data(), 3), [this] {
    std::vector<SChoice> entries{{CStr(text::HkTabularOption), 0}};
    for (int plot = 0; plot < CHorvathKawazoe::kPlotCount; ++plot) {
      if (const CStr name = PlotEntryName(type_.plots_[plot].plotType); !name.IsEmpty())
        entries.emplace_back(name, plot + 1);
    }
    return entries;
  });
  AddField<CKQCheckField>(SummarySelected, &type.items_[3]);
  InitView();
  ShowComputedValue(*this, type);
  // The physical parameters, columns and plots are reached through this form's buttons, which lock with it.
  ApplyReportFormAccess(*this, GetFields(), true);
}

CKQRadioField* CHKEditor::AddModelFields(CKQIEditor& view, CHorvathKawazoe& type,
                                         const std::function<void()>& changed) {
  if (type.selection_ > 1) type.selection_ = 0;
  if (type.geometry_ > 2) type.geometry_ = 0;
  auto* selection = view.AddField<CKQRadioField>(Computed, Entered, &type.selection_);
  auto* entered = view.AddField<NumberField>(EnteredValue, &type.entered_, SNumericFormat::Scientific(10, 3));
  entered->SetRange(1e-46, 9.99e-40);
  selection->EnableWhenSelected(entered, Entered);
  auto* geometry = view.AddField<CKQRadioField>(FirstGeometry, FirstGeometry + 2, &type.geometry_);
  // A sphere has no entered parameter of its own.
  geometry->EnableWhenNotSelected(selection, FirstGeometry + 2);
  for (CKQField* field : {static_cast<CKQField*>(selection), static_cast<CKQField*>(geometry),
                          static_cast<CKQField*>(view.AddField<CKQCheckField>(ChengYang, &type.chengYang_)),
                          static_cast<CKQField*>(view.AddField<CKQCheckField>(Smoothed, &type.smoothed_))})
    field->On(EEventKind::ButtonClicked, changed);
  entered->On(EEventKind::ValueCommitted, changed);

  // The computed parameter, shown while it is the one in use, and the constants that it is computed from.
  selection->EnableWhenSelected(view.AddField<CKQStaticField>(ComputedValue), Computed);
  selection->EnableWhenSelected(view.AddField<CKQStaticField>(ComputedUnit), Computed);
  selection->On(EEventKind::ButtonClicked, [&view, &type] { ShowComputedValue(view, type); });
  view.AddField<CKQButtonField>(Parameters, [&view, &type, changed] {
    if (!HKAdsOptionsEditor(&view, type.params_, type.selection_ == CHorvathKawazoe::eComputed).RunModal()) return;
    ShowComputedValue(view, type);
    view.OnDataChanged();
    view.SetModified(true);
    changed();
  });
  return selection;
}

bool CHKEditor::OpenPageForm(int page) {
  if (page == 0) {
    return OpenPoreColumnForm(
        *this, kColumnForm, type_.columns_, 0, eHKRelativePressure, eHKVolumePerWidth,
        [this](int kind) { return type_.MakeColumnHeader(kind); }, type_);
  }
  if (page < 0 || page > CHorvathKawazoe::kPlotCount) return false;
  return OpenPorePlotForm(*this, kColumnForm + page, type_.plots_[page - 1], type_, HkPlotChoices());
}

void CHKEditor::ShowComputedValue(CKQIEditor& view, const CHorvathKawazoe& type) {
  const CHKPhysicalParams& params = type.params_;
  view.SetFieldText(ComputedValue,
                    Format(L"%8.2e", DecimalPoint()) % params.ComputeInteractionParameter(params.GetAdsorptiveName()));
}

bool CHorvathKawazoe::Edit(CContainer* window) { return OpenReportEditor<CHKEditor>(window, *this, kEditorForm); }
