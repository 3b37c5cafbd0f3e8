#include "report_model/ui/report_options_editor.h"

#include "foundation/format.h"
#include "report_model/ordane_report_options.h"
#include "report_model/ui/report_check_list_field.h"
#include "report_model/ui/report_options_file_combo.h"
#include "texts/report_model.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

enum Control {
  OptionsFile = 1171,
  ShowTitle = 1174,
  Title = 1175,
  ShowLogo = 1176,
  LogoFile = 1177,
  BrowseLogo = 1178,
  LogoHeight = 1179,
  LogoHeightLabel = 1180,
  LogoHeightUnit = 1200,
  LogoWidth = 1210,
  LogoWidthLabel = 1211,
  LogoWidthUnit = 1212,
  Overlays = 1217,
  ImportedPoreData = 1218,
  OverlaySummary = 1219,
  EditReport = 1220,
  Reports = 1221,
  FillerRod = 11160,
  DiameterLabel = 11161,
  DiameterUnit = 11162,
  Diameter = 11163,
  FillerRodGroup = 11164,
};

constexpr int kTitleLength = 51;
constexpr int kLogoFileLength = 41;
constexpr std::array kLogoControls{LogoFile, BrowseLogo, LogoHeight, LogoWidth};

}  // namespace

form::Element ReportOptionsLayout(const form::Element& ownOptions) {
  using namespace form;
  const Group reports{L"Reports to produce", Column{
                                                 ListBox{Reports}.Chars(28).Lines(11),
                                                 Row{Button{EditReport, L"&Edit..."}, Spring{}},
                                             }};
  const Group header{L"Page header", Column{
                                         Check{ShowTitle, L"Show a report &title"},
                                         Indent{TextEdit{Title}},
                                         Check{ShowLogo, L"Show a &logo"},
                                         Indent{
                                             Row{TextEdit{LogoFile}, Button{BrowseLogo, L"&Browse..."}},
                                             Rows{NumberRow(L"&Height:", LogoHeight, LogoHeightLabel, LogoHeightUnit),
                                                  NumberRow(L"&Width:", LogoWidth, LogoWidthLabel, LogoWidthUnit)},
                                         },
                                     }};
  const Group overlays{L"Overlays", Row{Value{OverlaySummary}.Wide(), Button{Overlays, L"O&verlays..."}}};
  return Column{
      Rows{{Label{L"&Report options:"}, Combo{OptionsFile}.Editable().Wide()}},
      Row{reports, Column{header, overlays, ownOptions, Spring{}}},
  };
}

namespace {

using namespace form;

const Template kReportOptionsForm{
    COrdaneROEditor::kTemplateId, L"Report Options", [] {
      return  // Chemisorption corrects for a filler rod, gas adsorption for thermal transpiration: each editor names
              // the group.
          ReportOptionsLayout(Column{
              Group{FillerRodGroup, L"Filler rod",
                    Column{
                        Check{FillerRod, L"Apply the &filler rod correction"},
                        Indent{Rows{NumberRow(L"Inside &diameter:", Diameter, DiameterLabel, DiameterUnit)}},
                    }},
              Row{Button{ImportedPoreData, L"Imported &pore data..."}, Spring{}},
          });
    }};

}  // namespace

CROBaseEditor::CROBaseEditor(int templateId, CReportOptionsBase& options, CEditorHost* host)
    : CKQIEditor(templateId, host, &options, options.GetFileManager(), options.GetFileSpec()), options_(options) {
  AddLockable<CReportOptionsFileCombo>(OptionsFile, options, [this] { OnOptionsLoaded(); });
  AddLockable<CKQButtonField>(Overlays, [this] { OnChooseOverlays(); });
  AddLockable<CKQButtonField>(EditReport, [this] { OnEditReportType(); });
  reports_ = AddLockable<CReportCheckListField>(Reports, options, &CReportTypeBase::GetDefaultName);
  reports_->On(EEventKind::SelectionChanged, [this] { ShowDependentState(); })
      ->On(EEventKind::ItemCheckChanged, [this] { ShowDependentState(); })
      ->On(EEventKind::ItemActivated, [this] { OnEditReportType(); });
  AddHeaderFields();
  InitView();
  ApplyCurrentLockState();
  ShowDependentState();
}

void CROBaseEditor::AddHeaderFields() {
  using NumberField = CKQNumericEditField<double>;
  SReportHeaderOptions& header = options_.GetHeaderOptions();
  if (HasControl(Title)) AddLockable<CKQTextEditField>(Title, &header.title, kTitleLength);
  if (HasControl(ShowTitle))
    AddLockable<CKQCheckField>(ShowTitle, &header.showTitle)->EnableWhenChecked(FindField(Title));

  if (HasControl(LogoFile))
    AddLockable<CKQTextEditField>(LogoFile, &header.logoFile, kLogoFileLength, input::kFileName);
  if (HasControl(BrowseLogo)) AddLockable<CKQButtonField>(BrowseLogo, [this] { OnBrowseLogo(); });
  if (HasControl(LogoHeight)) AddLockable<NumberField>(LogoHeight, &header.logoHeight, LogoHeightLabel, LogoHeightUnit);
  if (HasControl(LogoWidth)) AddLockable<NumberField>(LogoWidth, &header.logoWidth, LogoWidthLabel, LogoWidthUnit);
  if (HasControl(ShowLogo)) {
    auto* showLogo = AddLockable<CKQCheckField>(ShowLogo, &header.showLogo);
    for (Control control : kLogoControls) showLogo->EnableWhenChecked(FindField(control));
  }
}

void CROBaseEditor::ShowDependentState() {
  const CReportTypeBase* type = reports_->GetHighlighted();
  EnableField(EditReport, reports_->IsEnabled() && type && type->HasOptions());
  const size_t overlays = options_.GetOverlays().GetNames().size();
  SetFieldText(OverlaySummary,
               overlays == 0 ? CStr(text::NoOverlays) : CStr(LoadFormat(text::OverlayCount) % overlays));
}

void CROBaseEditor::OnDataNotify(const CSubsetKey& key, CBaseRequest& notice) {
  if (key != GetFileKey() || notice.GetKind() != ERequestKind::StatusChanged) return;
  CKQIEditor::OnDataNotify(key, notice);
  // Unlocking enables every field, also those that a clear check box should keep disabled.
  if (!options_.GetShowTitle()) EnableField(Title, false);
  if (!options_.GetShowLogo()) {
    for (Control control : kLogoControls) EnableField(control, false);
  }
  ShowDependentState();
}

void CROBaseEditor::UpdateControls() {
  CKQIEditor::UpdateControls();
  ShowDependentState();
}

void CROBaseEditor::OnOptionsLoaded() {
  if (auto* window = GetHostWindow<CContainer>()) {
    window->RefreshAll();
  } else {
    UpdateControls();
  }
  SetModified(true);
}

void CROBaseEditor::OnEditReportType() {
  CReportTypeBase* type = reports_->GetHighlighted();
  auto* window = GetHostWindow<CContainer>();
  if (!window || !type || !type->HasOptions() || type->GetEditorTemplateId() == 0 || !type->GetEditInterface()) return;
  window->OpenChild(this, type->GetEditorTemplateId(),
                    [type](CContainer* child) { type->GetEditInterface()->Edit(child); });
}

void CROBaseEditor::OnChooseOverlays() {
  if (!options_.ChooseOverlayFiles(GetWnd())) return;
  ShowDependentState();
  SetModified(true);
}

void CROBaseEditor::OnBrowseLogo() {
  constexpr const wchar_t* kPictures = L"*.PNG; *.SVG; *.BMP";
  CFileSelectorOptions kind = ExistingFileKind();
  kind.title = text::ChooseLogoTitle;
  CFileSelector selector(kind, CFileSpec::InHome(L"*.PNG"), nullptr, 0, {}, GetWnd());
  selector.ClearFilters();
  selector.GetFilterList().Add(text::LogoFileType, kPictures);
  if (!selector.Run()) return;
  options_.GetHeaderOptions().logoFile = selector.GetSelectedPath();
  if (CKQField* field = FindField(LogoFile)) field->UpdateControl();
  SetModified(true);
}

COrdaneROEditor::COrdaneROEditor(int templateId, COrdaneROSubset& options, CEditorHost* host)
    : CROBaseEditor(templateId, options, host) {
  auto* diameter = AddField<CKQNumericEditField>(Diameter, &options.fillerRodDiameter_, DiameterLabel, DiameterUnit);
  AddField<CKQCheckField>(FillerRod, &options.fillerRod_)->EnableWhenChecked(diameter);
  ShowField(ImportedPoreData, false);
  InitView();
  if (!options.HasFeature(EFeature::ReportOptionFields)) {
    for (Control control : {FillerRod, Diameter, FillerRodGroup}) ShowField(control, false);
  }
}

bool COrdaneReportOptions::Edit(CContainer* window) {
  (new COrdaneROEditor(COrdaneROEditor::kTemplateId, *this, window))->SaveSnapshot();
  return true;
}
