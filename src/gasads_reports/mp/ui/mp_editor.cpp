#include "gasads_reports/mp/ui/mp_editor.h"

#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"

namespace {

using namespace form;
using enum CMPEditor::Control;

const Template kMpForm{CMPMethod::kEditorForm, L"MP-Method Report", [] {
                         return Column{
                             PressureRangeButton(),
                             Group{L"Thickness curve", Row{Radios{FirstCurve, {L"&Halsey", L"Harkins and &Jura"}},
                                                           Button{EditCurve, L"&Edit curve..."}}},
                             Group{L"Pages", ReportPagesList()},
                             Check{SummarySelected, L"Offer to the s&ummary report"},
                         };
                       }};

const Template kColumnTemplate{CMPEditor::kColumnForm, L"MP-Method Columns", [] { return ColumnFormContent(3); }};

/// The page list's name of a plot type; empty for a type that is none of the four.
CStr PlotEntryName(int type) {
  switch (type) {
    case 2:
      return CStr(text::MpCumulativeVolumeKind);
    case 3:
      return CStr(text::MpVolumePerThicknessKind);
    case 4:
      return CStr(text::MpCumulativeAreaKind);
    case 5:
      return CStr(text::MpAreaPerThicknessKind);
    default:
      return CStr();
  }
}

SPorePlotChoices MpPlotChoices() {
  SPorePlotChoices choices;
  for (int type = 2; type <= 5; ++type) choices.types.emplace_back(GetMPOverlayName(type), type);
  choices.overlays = [](int type) {
    std::vector<SChoice> overlays;
    for (int value : {int{eMPNoOverlay}, int{eMPOverlaySamples}, int{eMPOverlayImported}, 2, 3, 4, 5}) {
      // Imported pore data are volumes.
      if (value == type || (value == eMPOverlayImported && type >= 4)) continue;
      overlays.emplace_back(GetMPOverlayName(value), value);
    }
    return overlays;
  };
  choices.yUnits = [](int type) {
    MPPlotData plot;
    plot.plotType = type;
    return plot.GetUnits();
  };
  // The plots run over the film thickness, not a pore size: their forms are named by the plot and its axis.
  choices.caption = [](int type) {
    if (type < 2 || type > 5) return PlotEntryName(type);
    return CStr(static_cast<TextId>(static_cast<int>(text::MpCumulativeVolumePlotCaption) + type - 2));
  };
  return choices;
}

}  // namespace

CMPEditor::CMPEditor(CEditorHost* host, CMPMethod& type)
    : CReportPagesEditor(CMPMethod::kEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()), type_(type) {
  AddPressureRangeButton(*this, type);
  AddField<CKQRadioField>(FirstCurve, FirstCurve + 1, &type.choice_);
  AddField<CKQButtonField>(EditCurve, [this] {
    Equation& equation = type_.choice_ == 0 ? static_cast<Equation&>(type_.halsey_) : type_.harkins_;
    OpenThicknessEditor(this, type_.choice_ == 0 ? Equation::eHalsey : Equation::eHarkinsJura, equation);
  });
  AddPagesList(std::span<bool>(type.items_.data(), 5), [this] {
    std::vector<SChoice> entries{{CStr(text::MpTabularReport), 0}};
    for (int plot = 0; plot < CMPMethod::kPlotCount; ++plot) {
      // A plot of an unknown quantity, as a damaged record may hold, has no entry.
      if (const CStr name = PlotEntryName(type_.plots_[plot].plotType); !name.IsEmpty())
        entries.emplace_back(name, plot + 1);
    }
    return entries;
  });
  AddField<CKQCheckField>(SummarySelected, &type.items_[5]);
  InitView();
  ApplyReportFormAccess(*this, GetFields(), true);
}

bool CMPEditor::OpenPageForm(int page) {
  if (page == 0) {
    // The first two columns always hold the thickness range and its mean.
    return OpenPoreColumnForm(
        *this, kColumnForm, type_.columns_, 2, eMPVolume, eMPAreaPerThickness,
        [this](int kind) { return type_.MakeColumnHeader(kind); }, type_);
  }
  if (page < 0 || page > CMPMethod::kPlotCount) return false;
  return OpenPorePlotForm(*this, kColumnForm + page, type_.plots_[page - 1], type_, MpPlotChoices());
}

bool CMPMethod::Edit(CContainer* window) { return OpenReportEditor<CMPEditor>(window, *this, kEditorForm); }
