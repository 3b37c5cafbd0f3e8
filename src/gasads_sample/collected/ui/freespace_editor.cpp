#include "gasads_sample/collected/ui/freespace_editor.h"

#include <vector>

#include "adsorptives/adsorptive_files.h"
#include "adsorptives/property_file_gas.h"
#include "adsorptives/ui/property_file_gas_check.h"
#include "adsorptives/ui/property_file_status.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_type_data.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/collected/ui/freespace_form.h"
#include "samples/sample_base.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "shell/file_subsystem.h"
#include "texts/adsorptive_editors.h"
#include "texts/gas_collected_data.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using Editor_ = CGasCollFreespaceEditor;
using EStatus = CAdsorptiveProperties::EStatus;

constexpr wchar_t kNotMeasured[] = L"    ---  ";
/// The free space stays as it is while the sample analyses, and once its data was entered, which the free space that
/// turned it into doses must keep giving back: its mode, its values and the gas's non-ideality alike. Entered data
/// without points has no doses yet.
constexpr unsigned kLockedWithData = sample_status::Analyzing | sample_status::Entered;
constexpr double kColdOnlyLimit = 10;

Element ModeButtons(bool coldOnly) {
  Cells buttons{Radio{Editor_::ModeFirst, L"&Measured"}, Radio{Editor_::ModeMethodMeasured, L"Measured b&y the method"},
                Radio{Editor_::ModeEntered, L"&Entered"},
                Radio{Editor_::ModeQuasiEquilibrium, L"&Quasi-equilibrium"}.Hidden(),
                Radio{Editor_::ModeFromTube, L"From t&he sample tube"}};
  if (coldOnly) {
    buttons.push_back(Radio{105, L"&Blank tube less the sample"});
    buttons.push_back(Radio{106, L"Measured a&gain"});
    buttons.push_back(Radio{107, L"&None"});
  }
  return Group{L"Free space", Column(buttons)};
}

Element Measured(bool coldOnly) {
  if (coldOnly) return Row{Label{L"Measured cold free space:"}, Value{Editor_::MeasuredCold}.Chars(12), Spring{}};
  return Column{Value{Editor_::MeasuredWarm}.Chars(36), Value{Editor_::MeasuredCold}.Chars(36)};
}

Element Entered(bool coldOnly) {
  std::vector<Cells> rows;
  if (!coldOnly)
    rows.push_back(NumberRow(L"&Warm free space:", Editor_::WarmEntered, Editor_::WarmLabel, Editor_::WarmUnit));
  rows.push_back(NumberRow(coldOnly ? L"&Cold free space:" : L"&Cold free space:", Editor_::ColdEntered,
                           Editor_::ColdLabel, Editor_::ColdUnit));
  rows.push_back({Label{L"Port volume:"}, Value{Editor_::PortVolume}.Chars(16)});
  return Rows(rows);
}

Element NonIdeality() {
  return Group{L"Non-ideality",
               Column{Radio{Editor_::SourceTable, L"From property d&ata"},
                      Indent{Row{Label{L"File:"}, Value{Editor_::PropertyFileName}.Chars(24), Spring{}},
                             Check{Editor_::PropertiesVerified, L"Property data &verified"},
                             Row{Button{Editor_::LoadPropertyFile, L"&Load..."},
                                 Button{Editor_::SavePropertyFile, L"&Save..."}, Spring{}}},
                      Radio{Editor_::SourceFactor, L"From the factor"},
                      Indent{Rows{NumberRow(L"Non-ideality &factor:", Editor_::Factor, Editor_::FactorLabel)}}}};
}

Element FreeSpaceForm(bool coldOnly) {
  if (coldOnly) return Column{Row{ModeButtons(true), Column{Measured(true), Entered(true), Spring{}}}, Spring{}};
  return Column{Row{ModeButtons(false), Column{Measured(false), Entered(false), Spring{}}}, NonIdeality(), Spring{}};
}

const Template kFreeSpaceForm{::kFreeSpaceForm, L"Free Space", [] { return FreeSpaceForm(false); }};
const Template kPortVolumeForm{kFreeSpacePortVolumeForm, L"Free Space", [] { return FreeSpaceForm(false); }};
const Template kColdOnlyForm{kFreeSpaceColdOnlyForm, L"Free Space", [] { return FreeSpaceForm(true); }};

CStr AskForPropertyFile(bool saving, QWidget* parent) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = saving ? text::SavePropertyFileTitle : text::OpenPropertyFileTitle;
  const CStr pattern = CFileTypeData::FindByNumber(EFileType::FluidProperties).pattern;
  CFileSelector selector(options, GetAdsorptiveFolder().WithFileName(pattern), nullptr, 0, {}, parent);
  selector.AddFileTypeFilter(EFileType::FluidProperties);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

}  // namespace

form::Element GasFreeSpaceFormContent(bool coldOnly) { return FreeSpaceForm(coldOnly); }

CGasCollFreespaceEditor::CGasCollFreespaceEditor(CEditorHost* host, CGasAdsCollectedData& data, int formId)
    : CKQIEditor(formId != 0 ? formId : data.GetFreeSpace().GetEditorFormId(), host, &data.GetFreeSpace(),
                 data.GetFileManager(), data.GetFileSpec()),
      data_(data),
      space_(data.GetFreeSpace()) {
  CKQIEditor::SaveSnapshot();
  data_.FollowPoints();
  const bool coldOnly = IsColdOnly();
  const int last = coldOnly ? ModeLastColdOnly : ModeLast;
  const int mode = static_cast<int>(space_.mode);
  // A mode without a button leaves the radio empty: opening the form changes nothing.
  position_ = ModeFirst + mode <= last && HasControl(ModeFirst + mode) ? mode + 1 : 0;
  modes_ = AddField<CKQRadioField>(ModeNone, last, &position_);
  modes_->On(EEventKind::ButtonClicked, [this] {
    if (position_ > 0) space_.mode = static_cast<EGasFreeSpaceMode>(position_ - 1);
    OnValueChanged();
  });
  RegisterLockControl(modes_, kLockedWithData);
  RegisterAccessControlEx(modes_, true, false);
  const bool both = space_.HasBothMeasured();
  modes_->ShowButton(ModeFirst, !space_.IsMethodMeasured());
  modes_->ShowButton(ModeMethodMeasured, space_.IsMethodMeasured());
  modes_->ShowButton(ModeQuasiEquilibrium, false);
  EnableModeButtons();

  // The measured values stand out while a measured mode is chosen.
  const auto measuredText = [&](int id, bool methodToo) {
    auto* text = AddField<CKQStaticField>(id);
    RegisterLockControl(text, kLockedWithData);
    modes_->EnableWhenSelected(text, ModeFirst);
    if (methodToo) modes_->EnableWhenSelected(text, ModeMethodMeasured);
    text->Enable(both);
  };
  measuredText(MeasuredCold, !coldOnly);
  if (!coldOnly) {
    measuredText(MeasuredWarm, true);
    auto* entered = AddField<CKQNumericEditField<double>>(WarmEntered, &space_.warmEntered, WarmLabel, WarmUnit);
    RegisterLockControl(entered, kLockedWithData);
    RegisterAccessControlEx(entered, true, false);
    entered->On(EEventKind::ValueCommitted, [this] { OnValueChanged(); });
    modes_->EnableWhenSelected(entered, ModeEntered);
  }

  CKQNumericEditField<double>* coldEntered = nullptr;
  if (coldOnly) {
    if (std::abs(space_.coldEntered.GetValue()) > kColdOnlyLimit) space_.coldEntered.Value() = 0;
    coldEntered = AddField<CKQNumericEditField<double>>(ColdEntered, &space_.coldEntered.Value(), 9, 4, 0, ColdUnit);
    coldEntered->SetRange(-kColdOnlyLimit, kColdOnlyLimit);
  } else {
    coldEntered = AddField<CKQNumericEditField<double>>(ColdEntered, &space_.coldEntered, ColdLabel, ColdUnit);
  }
  RegisterLockControl(coldEntered, kLockedWithData);
  RegisterAccessControlEx(coldEntered, true, false);
  coldEntered->On(EEventKind::ValueCommitted, [this] { OnValueChanged(); });
  modes_->EnableWhenSelected(coldEntered, ModeEntered);

  if (HasControl(PortVolume)) AddField<CKQStaticField>(PortVolume);

  if (!coldOnly) {
    if (space_.HasFeature(EFeature::HighPressure)) {
      SetFieldText(ColdLabel, text::AnalysisFreeSpaceLabel);
      SetFieldText(WarmLabel, text::AmbientFreeSpaceLabel);
    }
    auto* source = sources_ = AddField<CKQRadioField>(SourceTable, SourceFactor, &space_.nonIdealitySource);
    source->On(EEventKind::ButtonClicked, [this] { OnSourceChanged(); });
    RegisterLockControl(source, kLockedWithData);
    auto* verified = AddField<CKQCheckField>(PropertiesVerified, &data_.GetCompressibilityData().Verified);
    // Verified property data also counts the room of the adsorbed layer, which moves the points.
    RegisterLockControl(verified, kLockedWithData);
    verified->On(EEventKind::ButtonClicked, [this] {
      RefreshFileName();
      OnFreeSpaceChanged();
    });
    source->EnableWhenSelected(verified, SourceTable);
    auto* load = AddField<CKQButtonField>(LoadPropertyFile, [this] { OnLoadPropertyFile(); });
    // The gas's properties reduce every point, so a restricted user loads none, as on a chemisorption sample's
    // isotherm.
    if (GetFileSubsystem() && GetFileSubsystem()->IsUserRestricted()) {
      load->Disable();
    } else {
      RegisterLockControl(load, kLockedWithData);
      source->EnableWhenSelected(load, SourceTable);
    }
    source->EnableWhenSelected(AddField<CKQButtonField>(SavePropertyFile, [this] { OnSavePropertyFile(); }),
                               SourceTable);
    source->EnableWhenSelected(AddField<CKQStaticField>(PropertyFileName), SourceTable);
    auto* factor = AddField<CKQNumericEditField<double>>(Factor, &space_.nonIdealityFactor, FactorLabel);
    RegisterAccessControlEx(factor, true, false);
    RegisterLockControl(factor, kLockedWithData);
    factor->On(EEventKind::ValueCommitted, [this] { OnValueChanged(); });
    source->EnableWhenSelected(factor, SourceFactor);

    const bool fixedFactors = space_.HasFeature(EFeature::FixedCompressibilityFactors);
    const bool propertyFiles = space_.HasFeature(EFeature::PropertyFiles);
    if (!fixedFactors || !propertyFiles) {
      for (const int id : {SourceTable, SourceFactor}) ShowField(id, false);
    }
    if (!propertyFiles) {
      for (const int id : {PropertiesVerified, PropertyFileName, LoadPropertyFile, SavePropertyFile})
        ShowField(id, false);
    }
    if (!fixedFactors) {
      for (const int id : {Factor, FactorLabel}) ShowField(id, false);
    }
  }
  SetCurrentField(modes_);
  InitView();
  ApplyCurrentLockState();
}

int CGasCollFreespaceEditor::ApplyLockState(unsigned status, bool disableOnly) {
  return CKQIEditor::ApplyLockState(data_.GetLockingStatus(status), disableOnly);
}

// The measured data's page shows the mode in use, and the conditions lock with the points.
void CGasCollFreespaceEditor::OnFreeSpaceChanged() { data_.NotifyEdited(FreeSpaceLogLine()); }

// The mode as its button reads, the values that it takes, and where the gas's non-ideality comes from.
CStr CGasCollFreespaceEditor::FreeSpaceLogLine() {
  const int mode = static_cast<int>(space_.mode);
  CStr described = HasControl(ModeFirst + mode) ? GetControlCaption(ModeFirst + mode) : space_.GetModeText();
  if (space_.mode == EGasFreeSpaceMode::Entered) {
    if (!IsColdOnly())
      described.AppendWithSeparator(LoadFormat(text::LoggedWarmFreeSpace) % space_.warmEntered.GetValueText(), L", ");
    described.AppendWithSeparator(LoadFormat(text::LoggedColdFreeSpace) % space_.coldEntered.GetValueText(), L", ");
  }
  if (!IsColdOnly() && space_.nonIdealitySource == 0 && space_.HasFeature(EFeature::PropertyFiles)) {
    described.AppendWithSeparator(CStr(data_.GetCompressibilityData().Verified ? text::LoggedPropertiesVerified
                                                                               : text::LoggedPropertiesNotVerified),
                                  L", ");
  } else if (!IsColdOnly() && space_.nonIdealitySource != 0) {
    described.AppendWithSeparator(LoadFormat(text::LoggedNonIdealityFactor) % space_.nonIdealityFactor.GetEditText(),
                                  L", ");
  }
  return LoadFormat(text::FreeSpaceChangedLogLine) % described;
}

// A form that embeds the free-space controls may have any id: the cold-only ones have its last mode.
bool CGasCollFreespaceEditor::IsColdOnly() { return HasControl(ModeLastColdOnly); }

bool CGasCollFreespaceEditor::InitView() {
  OnUnitsChanged();
  const bool result = CKQIEditor::InitView();
  RefreshFileName();
  EnableFactorOfEnteredMode();
  return result;
}

void CGasCollFreespaceEditor::EnableInteractiveModes() {
  interactiveModes_ = true;
  EnableModeButtons();
}

void CGasCollFreespaceEditor::EnableModeButtons() {
  if (interactiveModes_) {
    for (const int id : {100, 101, 103, 106}) modes_->EnableButton(id, false);
    for (const int id : {102, 104, 105, 107}) modes_->EnableButton(id, true);
    return;
  }
  const bool both = space_.HasBothMeasured();
  modes_->EnableButton(ModeFirst, both && !space_.IsMethodMeasured());
  modes_->EnableButton(ModeMethodMeasured, both && space_.IsMethodMeasured());
  modes_->EnableButton(ModeQuasiEquilibrium, false);
  modes_->EnableButton(ModeFromTube, space_.IsTubeAttached());
}

void CGasCollFreespaceEditor::ReapplyEnableRules() {
  EnableModeButtons();
  // The radios grey what their choice does not use: the measured texts, the entered values, the factor.
  modes_->UpdateControl();
  if (sources_) sources_->UpdateControl();
  EnableFactorOfEnteredMode();
}

void CGasCollFreespaceEditor::EnableFactorOfEnteredMode() {
  if (space_.mode == EGasFreeSpaceMode::Entered && HasControl(Factor)) EnableField(Factor, true);
}

void CGasCollFreespaceEditor::OnValueChanged() {
  RefreshMeasuredTexts();
  // The mode's choice enables what it uses; the sample's status may keep some of that locked.
  ApplyCurrentLockState();
  OnFreeSpaceChanged();
}

void CGasCollFreespaceEditor::OnSourceChanged() {
  const CGasAdsAdsorptiveData* adsorptive = data_.GetAdsorptivePart();
  if (adsorptive && adsorptive->UsesFactorChoice() && space_.nonIdealitySource == 0)
    CMsgBox::Error(text::AdsorptiveUsesFactor, GetWnd());
  RefreshFileName();
  ApplyCurrentLockState();
  OnFreeSpaceChanged();
}

void CGasCollFreespaceEditor::OnUnitsChanged() {
  RefreshMeasuredTexts();
  if (IsColdOnly()) SetFieldText(ColdUnit, space_.coldEntered.GetUnitsLabel());
  if (HasControl(PortVolume)) SetFieldText(PortVolume, space_.portVolume.GetValueText());
}

void CGasCollFreespaceEditor::RefreshMeasuredTexts() {
  const bool alternative = space_.HasFeature(EFeature::HighPressure);
  if (HasControl(MeasuredCold)) {
    const CStr value = space_.coldMeasuredPresent ? space_.coldMeasured.GetEditText() : CStr(kNotMeasured);
    SetFieldText(
        MeasuredCold,
        IsColdOnly()
            ? value
            : CStr(LoadFormat(alternative ? text::MeasuredAnalysisFreeSpace : text::MeasuredColdFreeSpace) % value));
  }
  if (HasControl(MeasuredWarm)) {
    const CStr value = space_.warmMeasuredPresent ? space_.warmMeasured.GetEditText() : CStr(kNotMeasured);
    SetFieldText(MeasuredWarm,
                 LoadFormat(alternative ? text::MeasuredAmbientFreeSpace : text::MeasuredWarmFreeSpace) % value);
  }
}

void CGasCollFreespaceEditor::RefreshFileName() {
  if (!HasControl(PropertyFileName)) return;
  const CAdsorptiveProperties& properties = data_.GetAdsorptiveProperties();
  SetFieldText(PropertyFileName,
               properties.LacksSaturationData() ? CStr() : CFileSpec(data_.GetPropertyFile()).GetFileName());
  if (space_.nonIdealitySource == 0) EnableField(SavePropertyFile, !properties.LacksSaturationData());
}

void CGasCollFreespaceEditor::OnLoadPropertyFile() {
  const CStr path = AskForPropertyFile(false, GetWnd());
  if (path.IsEmpty()) return;
  // Into a spare record: a file that is refused leaves the data as it was.
  CCompressibilityDataContainer loaded = data_.GetCompressibilityData();
  const EStatus status = loaded.Record.Load(path);
  ReportPropertyFileStatus(status, path);
  if (status != EStatus::Ok && status != EStatus::IrregularRow) return;
  const CGasAdsAdsorptiveData* adsorptive = data_.GetAdsorptivePart();
  if (!MayTakePropertyFile(path, loaded.Record, GetPointsMolecularWeight(data_.GetAdsorptiveProperties(), adsorptive),
                           adsorptive ? adsorptive->Name : CStr(), data_.HoldsData(), GetWnd()))
    return;
  data_.SetPropertyFile(path, loaded);
  // The log says which properties the quantities now rest on.
  data_.LogIfPointsMoved(LoadFormat(text::PropertiesLoadedLogLine) % path);
  RefreshFileName();
  SetModified(true);
  OnFreeSpaceChanged();
}

void CGasCollFreespaceEditor::OnSavePropertyFile() {
  CAdsorptiveProperties& properties = data_.GetAdsorptiveProperties();
  if (properties.LacksSaturationData()) return;
  const CStr path = AskForPropertyFile(true, GetWnd());
  if (path.IsEmpty()) return;
  ReportPropertyFileStatus(properties.Save(path), path);
}

void CGasCollFreespaceEditor::ShowFreeSpace() {
  const int mode = static_cast<int>(space_.mode);
  position_ = HasControl(ModeFirst + mode) ? mode + 1 : 0;
  UpdateControls();
  RefreshMeasuredTexts();
  RefreshFileName();
}

void CGasCollFreespaceEditor::RevertData() {
  CKQIEditor::RevertData();
  ShowFreeSpace();
  OnFreeSpaceChanged();
}

bool CGasAdsCollectedData::EditFreeSpace(Editor* caller) {
  auto* window = caller ? caller->GetHostWindow<CContainer>() : nullptr;
  if (!window) return false;
  window->OpenChild(caller, freeSpace_.GetEditorFormId(),
                    [this](CContainer* child) { new CGasCollFreespaceEditor(child, *this); });
  return true;
}
