#include "gasads_reports/bjh/ui/bjh_editor.h"

#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "gasads_reports/bjh/ui/bjh_plot_editor.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/bjh/ui/bjh_tabular_editors.h"
#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/pore_sub_editors.h"
#include "gasads_reports/ui/report_editor.h"
#include "texts/pore_reports.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;
using enum CBJHEditor::Control;

static_assert(int{Sections} == int{report_pages::List} && int{SectionOptions} == int{report_pages::Options});
static_assert(int{Pressures} == int{report_pressures::Button});

Element OptionsForm(bool bjh) {
  Cells calculation{
      Group{L"Pore size range",
            Rows{{Label{MinSizeLabel, L"Mi&nimum pore diameter:"}, Edit{MinSize}.Chars(10), Unit{MinSizeUnit}},
                 {Label{MaxSizeLabel, L"Ma&ximum pore diameter:"}, Edit{MaxSize}.Chars(10), Unit{MaxSizeUnit}}}},
  };
  if (bjh) {
    calculation.push_back(Rows{{Label{FractionLabel, L"Kelvin radius &fraction:"}, Edit{Fraction}.Chars(6)}});
    calculation.push_back(Group{L"Kelvin radii", Radios{FirstCorrection,
                                                        {L"&Without correction", L"Kruk-Jaroniec-&Sayari correction",
                                                         L"Film &thinning in the open pores"}}});
  }
  calculation.push_back(Check{Derivative, L"Smoothed &derivatives"});
  calculation.push_back(
      Group{L"Cumulative sums", Radios{FirstDirection, {L"From the &largest pores", L"From the s&mallest pores"}}});
  calculation.push_back(Spring{});
  return Column{
      Row{Button{Pressures, L"Pressure &range..."}, Button{Adsorptives, L"&Adsorbate property factors..."}, Spring{}},
      Row{Column{Group{L"Thickness curve",
                       Column{Radios{FirstThickness,
                                     {L"&Halsey", L"Harkins and &Jura", L"&Carbon black STSA", L"&Broekhoff-de Boer",
                                      L"&User-defined", L"&Kruk-Jaroniec-Sayari"}},
                              Row{Button{EditThickness, L"&Edit curve..."}, Spring{}}}},
                 Group{L"Sections", ReportPagesList()}, Spring{}},
          Column(calculation)},
  };
}

// The window text is a format that receives the branch.
const Template kBjhTemplate{CBJHEditor::kBjhForm, L"BJH %1% Report Options", [] { return OptionsForm(true); }};
const Template kDhTemplate{CBJHEditor::kDhForm, L"Dollimore-Heal %1% Report Options",
                           [] { return OptionsForm(false); }};

CUnitsList PoreUnits() { return SmallLength_T::Instance().Combine(BJHPoreDim_T::Instance()); }

/// The caption of a pore-size limit, which names the user's pore dimension.
void AddSizeCaption(CKQBaseView& view, int id, bool bjh, bool minimum) {
  // Radius, diameter and width, of the BJH or the Dollimore-Heal form.
  static const TextId kCaptions[2][2][3] = {
      {{text::DhMaximumRadiusLabel, text::DhMaximumDiameterLabel, text::DhMaximumWidthLabel},
       {text::DhMinimumRadiusLabel, text::DhMinimumDiameterLabel, text::DhMinimumWidthLabel}},
      {{text::BjhMaximumRadiusLabel, text::BjhMaximumDiameterLabel, text::BjhMaximumWidthLabel},
       {text::BjhMinimumRadiusLabel, text::BjhMinimumDiameterLabel, text::BjhMinimumWidthLabel}}};
  const TextId* captions = kCaptions[bjh ? 1 : 0][minimum ? 1 : 0];
  view.AddField<CUnitText>(
      id, BJHPoreDim_T::Instance(),
      std::vector<CUnitText::Choice>{
          {EUnit::PoreRadius, captions[0]}, {EUnit::PoreDiameter, captions[1]}, {EUnit::PoreWidth, captions[2]}});
}

}  // namespace

bool IsReadOnlyTemplate(const CReportType& type) {
  const EditorLockHooks& hooks = GetEditorLockHooks();
  return IsOptionSet(EOption::LogonAndAudit) && hooks.isTemplateFile && hooks.isTemplateFile(type.GetFileSpec());
}

CBJHEditor::CBJHEditor(CEditorHost* host, CBJHBaseReportType& type)
    : CKQIEditor(type.IsBJH() ? kBjhForm : kDhForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      type_(type) {
  const bool bjh = type.IsBJH();
  SetTitle(CStr(MakeFormat(CStr((bjh ? kBjhTemplate : kDhTemplate).GetTitle())) % type.GetBranchText()));

  std::vector<CKQField*> options;
  CThicknessSet& thickness = type.thickness_;
  auto* curve = AddField<CKQRadioField>(FirstThickness, FirstThickness + 5, &thickness.selection);
  options.push_back(curve);
  SetCurrentField(curve);
  AddField<CKQButtonField>(EditThickness, [this] {
    CThicknessSet& set = type_.thickness_;
    if (Equation* equation = set.Selected())
      OpenThicknessEditor(this, static_cast<Equation::EquationEnum>(set.selection), *equation);
  });

  if (HasControl(MinSize)) {
    auto* minimum = AddField<NumberField>(MinSize, &type.minPoreSize_, 9, 3, MinSizeLabel, MinSizeUnit, PoreUnits());
    auto* maximum = AddField<NumberField>(MaxSize, &type.maxPoreSize_, 9, 3, MaxSizeLabel, MaxSizeUnit, PoreUnits());
    minimum->SetRange(1, 99999.8);
    maximum->SetRange(11.1, 99999.9);
    new CKQMinMaxSubEditor<double>(this, minimum, maximum);
    options.insert(options.end(), {minimum, maximum});
    AddSizeCaption(*this, MinSizeLabel, bjh, true);
    AddSizeCaption(*this, MaxSizeLabel, bjh, false);
  }

  if (bjh && HasControl(Fraction)) {
    if (type.IsAdsorption()) {
      auto* fraction = AddField<NumberField>(Fraction, &type.fraction_, 4, 2, FractionLabel);
      fraction->SetRange(0, 1)->SetOption(true);
      options.push_back(fraction);
    } else {
      // The fraction serves the adsorption branch only.
      ShowField(Fraction, false);
      ShowField(FractionLabel, false);
    }
  }
  options.push_back(AddField<CKQCheckField>(Derivative, &type.derivative_));
  if (bjh && HasControl(FirstCorrection))
    options.push_back(AddField<CKQRadioField>(FirstCorrection, FirstCorrection + 2, &type.correction_));
  options.push_back(AddField<CKQRadioField>(FirstDirection, FirstDirection + 1, &type.cumulativeDirection_));
  AddField<CKQButtonField>(Adsorptives, [this] { OpenAdsorptives(); });
  AddPressureRangeButton(*this, type);

  if (HasControl(Sections)) {
    sections_ = AddField<CReportPageListField>(Sections, std::span<bool>(type.items_.data(), kSectionCount), [this] {
      std::vector<SChoice> entries{{CStr(type_.IsBJH() ? text::BjhTabularReportName : text::DhTabularReportName), 0}};
      for (int plot = 0; plot < CBJHBaseReportType::kPlotCount; ++plot)
        entries.emplace_back(GetOverlayName(type_.plots_[plot].quantity), plot + 1);
      return entries;
    });
    sections_->On(EEventKind::ItemActivated, [this] { OpenSection(sections_->GetHighlightedPage()); });
    options.push_back(sections_);
  }
  if (HasControl(SectionOptions)) {
    AddField<CKQButtonField>(SectionOptions, [this] {
      if (sections_) OpenSection(sections_->GetHighlightedPage());
    });
  }
  InitView();
  RefillSectionList();
  ApplyReportFormAccess(*this, options, true);
}

void CBJHEditor::RefillSectionList() {
  if (sections_) sections_->UpdateControl();
}

bool CBJHEditor::OpenSection(int section) {
  if (section == 0) {
    return OpenReportSubForm(*this, BJHTabularEditor::kTemplateId, [this](CContainer* child) {
      if (!CDialogSizeProbe(BJHTabularEditor::kTemplateId).IsValid()) return;
      (new BJHTabularEditor(child, type_))->SaveSnapshot();
    });
  }
  if (section < 1 || section >= kSectionCount) return false;
  const int childId = kSectionForm + section;
  return OpenReportSubForm(*this, childId, [this, section, childId](CContainer* child) {
    if (!CDialogSizeProbe(CBJHPlotEditor::kTemplateId).IsValid()) return;
    (new CBJHPlotEditor(child, childId, type_.plots_[section - 1], *this))->SaveSnapshotAskingOnlyAfterChange();
  });
}

bool CBJHEditor::OpenAdsorptives() {
  const int form = type_.IsBJH() ? kBjhAdsorptiveForm : kDhAdsorptiveForm;
  return OpenReportSubForm(*this, form, [this, form](CContainer* child) {
    if (!CDialogSizeProbe(form).IsValid()) return;
    (new BJHAdsEditor(form, child, type_.adsorptives_, type_, this, IsReadOnlyTemplate(type_)))
        ->SaveSnapshotAskingOnlyAfterChange();
  });
}

bool CBJHBaseReportType::Edit(CContainer* window) {
  return OpenReportEditor<CBJHEditor>(window, *this, IsBJH() ? CBJHEditor::kBjhForm : CBJHEditor::kDhForm);
}

CContainer* CBJHBaseReportType::OpenContainer() { return OpenContainerWindow(); }
