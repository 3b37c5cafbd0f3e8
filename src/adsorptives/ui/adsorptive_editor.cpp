#include "adsorptives/ui/adsorptive_editor.h"

#include "adsorptives/ui/adsorptive_combos.h"
#include "adsorptives/ui/adsorptive_forms.h"
#include "adsorptives/ui/gas_mixture_editor.h"
#include "adsorptives/ui/property_file_status.h"
#include "adsorptives/ui/psat_table_editor.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "samples/sample_status.h"
#include "texts/adsorptive_editors.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/value_types/result_values.h"

namespace {

using namespace adsorptive_form;
using ECorrection = SAdsorptiveValues::ECompressibilityCorrection;
using EDosingMode = SAdsorptiveValues::EDosingMode;
using EStatus = CAdsorptiveProperties::EStatus;

// The sample statuses in which a field is locked.
constexpr unsigned kLockedOnceAnalysisStarts =
    sample_status::Complete | sample_status::Analyzing | sample_status::Entered;
constexpr unsigned kEditableInRun = sample_status::Complete | sample_status::Entered;
constexpr unsigned kLockedInSimpleEditor = sample_status::Complete | sample_status::Analyzing;

constexpr int kFormulaLength = 6;
constexpr double kAngstromsPerNanometre = 10;
constexpr double kHighestVaporPressure = 800;
constexpr double kHighestPressureWithPortVolume = 1050;
/// Of a vapour source that is not heated, in degrees Celsius.
constexpr double kColdestVaporSource = -200;

/// Takes a constant that a property file gives. True when that changes it visibly.
bool TakeConstant(TFormattedNumeric<double>& constant, double given) {
  if (given <= 0) return false;
  const bool changed = constant.DiffersAsText(given);
  constant.SetValue(given);
  return changed;
}

bool TakeConstants(CGasAdsAdsorptiveData& gas, const CAdsorptiveProperties::SConstants& given) {
  DLength diameter(gas.MolecularDiameter);
  bool changed = TakeConstant(diameter, given.hardSphereDiameter * kAngstromsPerNanometre);
  changed |= TakeConstant(gas.MolecularWeight, given.molecularWeight);
  changed |= TakeConstant(gas.MassFlowConstant, given.massFlowConstant);
  gas.MolecularDiameter = diameter.GetValue();
  return changed;
}

double HighestManifoldPressure(const CGasAdsAdsorptiveData& gas) {
  if (gas.DosingMode == EDosingMode::Vapor) return kHighestVaporPressure;
  if (gas.HasFeature(EFeature::PortVolume)) return kHighestPressureWithPortVolume;
  const TFormatter<double>& formatter = DManifoldPress::Formatter();
  return gas.HasFeature(EFeature::HighPressure) ? formatter.GetMax() : formatter.GetDefault();
}

}  // namespace

bool CGasAdsAdsorptiveData::Edit(CContainer* window) {
  (new CGasAdsAdsorptiveDataEditor(window, this))->SaveSnapshot();
  return true;
}

CSubEditor* CGasAdsAdsorptiveData::CreateSimpleEditor(CKQBaseView* view, int comboId) {
  return new CNoviceAdsDataSubEditor(view, this, comboId);
}

CGasAdsAdsorptiveDataEditor::CGasAdsAdsorptiveDataEditor(CEditorHost* host, CGasAdsAdsorptiveData* adsorptive,
                                                         int templateId)
    : CKQIEditor(templateId != 0 ? templateId : Choose(*adsorptive), host, adsorptive, adsorptive->GetFileManager(),
                 adsorptive->GetFileSpec()),
      gas_(*adsorptive) {
  AddNameFields();
  AddConstantFields();
  AddPropertyFileFields();
  AddFactorFields();
  if (HasControl(DosingGroup)) AddDosingFields();
  if (HasControl(MixtureButton)) {
    RegisterLockControl(AddField<CKQButtonField>(MixtureButton, [this] { OnMixture(); }), kLockedOnceAnalysisStarts);
  }
  InitView();
  ApplyRules();
  ApplyCurrentLockState();
}

void CGasAdsAdsorptiveDataEditor::AddNameFields() {
  auto* name = AddField<CLocalAdsorptiveCombo>(Name, &gas_);
  name->On(EEventKind::SelectionChanged, [this] { OnFileChosen(); });
  RegisterLockControl(name, kLockedOnceAnalysisStarts);
  RegisterLockControl(
      AddField<CKQTextEditField>(Formula, &gas_.Formula, kFormulaLength, input::kPrintable, FormulaLabel),
      kLockedOnceAnalysisStarts);
}

void CGasAdsAdsorptiveDataEditor::AddConstantFields() {
  auto* pressure = AddField<CKQNumericEditField>(ManifoldPressure, &gas_.MaxManifoldPressure, ManifoldPressureLabel,
                                                 ManifoldPressureUnit);
  pressure->On(EEventKind::ValueCommitted, [this] { UpdateEnabling(); });
  RegisterLockControl(
      pressure, gas_.HasFeature(EFeature::ManifoldPressureEditableInRun) ? kEditableInRun : kLockedOnceAnalysisStarts);

  auto* diameter = AddField<CKQNumericEditField>(Diameter, &gas_.MolecularDiameter, SNumericFormat::Fixed(6, 3),
                                                 DiameterLabel, DiameterUnit, UnitsOf<SmallLength_T>());
  RegisterAccessControlEx(diameter->SetRange(1, 10), true, true);
  auto* area =
      AddField<CKQNumericEditField>(Area, &gas_.CrossSectionalArea, SNumericFormat::Fixed(5, 3), AreaLabel, AreaUnit);
  RegisterAccessControlEx(area->SetRange(0.001, 1), true, true);
  RegisterAccessControlEx(AddField<CKQNumericEditField>(Weight, &gas_.MolecularWeight, WeightLabel), true, false);
  if (HasControl(MassFlow)) {
    RegisterAccessControlEx(AddField<CKQNumericEditField>(MassFlow, &gas_.MassFlowConstant, MassFlowLabel), true,
                            false);
  }

  auto* nonCondensing = AddField<CKQCheckField>(NonCondensing, &gas_.OptionFlag);
  nonCondensing->On(EEventKind::ButtonClicked, [this] { UpdateEnabling(); });
  RegisterAccessControlEx(nonCondensing, true, true);
  AddField<CKQButtonField>(PsatButton, [this] { OnPsatTable(); });
  if (gas_.HasFeature(EFeature::PropertyFiles) && !gas_.HasFeature(EFeature::FixedCompressibilityFactors)) {
    HideFields({NonCondensing, PsatButton});
  }
}

void CGasAdsAdsorptiveDataEditor::AddPropertyFileFields() {
  if (!gas_.HasFeature(EFeature::PropertyFiles) || !HasControl(OpenProperties)) {
    HideFields({UsePropertyData, UseFixedFactors, Verified, PropertyFileLabel, PropertyFileName, OpenProperties,
                SaveProperties});
    ShowField(CorrectionGroup, gas_.HasFeature(EFeature::FixedCompressibilityFactors));
    return;
  }
  auto* correction = AddField<CKQRadioField>(UsePropertyData, UseFixedFactors, &gas_.CompressibilityCorrection);
  correction->On(EEventKind::ButtonClicked, [this] { UpdateEnabling(); });
  RegisterLockControl(correction, kLockedOnceAnalysisStarts);
  correction->Show(gas_.HasFeature(EFeature::FixedCompressibilityFactors));

  CKQField* verified = AddField<CKQCheckField>(Verified, &gas_.Properties.Verified);
  verified->Show(gas_.HasFeature(EFeature::VerifiedProperties));
  CKQField* open = AddField<CKQButtonField>(OpenProperties, [this] { OnOpenProperties(); });
  for (CKQField* field : {verified, open}) {
    RegisterLockControl(field, kLockedOnceAnalysisStarts);
    RegisterAccessControlEx(field, true, true);
  }
  AddField<CKQButtonField>(SaveProperties, [this] { OnSaveProperties(); });
}

void CGasAdsAdsorptiveDataEditor::AddFactorFields() {
  if (!gas_.HasFeature(EFeature::FixedCompressibilityFactors)) {
    ShowField(FactorPane, false);
    return;
  }
  const SNumericFormat format = SNumericFormat::Fixed(9, 7);
  auto* nonIdeality = AddField<CKQNumericEditField>(NonIdeality, &gas_.NonIdealityFactor, format, NonIdealityLabel);
  RegisterLockControl(nonIdeality->SetRange(-1, 1), kLockedOnceAnalysisStarts);
  RegisterAccessControlEx(nonIdeality, true, true);
  auto* density =
      AddField<CKQNumericEditField>(DensityFactor, &gas_.DensityConversionFactor, format, DensityFactorLabel);
  RegisterAccessControlEx(density->SetRange(1e-7, 1), true, true);
}

void CGasAdsAdsorptiveDataEditor::AddDosingFields() {
  const bool hasTube = gas_.HasFeature(EFeature::DosingFromPsatTube);
  const bool hasPort = gas_.HasFeature(EFeature::DosingFromSamplePort);
  const bool hasVapor = gas_.HasFeature(EFeature::VaporDosing);

  dosing_ = AddField<CKQRadioField>(DoseNormally, hasVapor ? DoseVapor : DoseFromSamplePort, &gas_.DosingMode);
  dosing_->On(EEventKind::ButtonClicked, [this] { ApplyRules(); });
  RegisterLockControl(dosing_, kLockedOnceAnalysisStarts);
  dosing_->ShowButton(DoseFromPsatTube, hasTube || hasPort);
  dosing_->ShowButton(DoseFromSamplePort, hasTube && hasPort);
  if (hasPort) {
    dosing_->GetButton(hasTube ? DoseFromSamplePort : DoseFromPsatTube)
        ->SetText(gas_.GetDosingModeText(EDosingMode::SamplePort));
  }

  for (const auto& [id, flag] : {std::pair{ChargeFromInlet, &gas_.DosingOption1},
                                 {PurifySource, &gas_.DosingOption2},
                                 {HeatVaporSource, &gas_.DosingOption3}}) {
    CKQField* option = AddField<CKQCheckField>(id, flag);
    RegisterLockControl(option, kLockedOnceAnalysisStarts);
    RegisterAccessControlEx(option, true, true);
  }
  FindField(HeatVaporSource)->On(EEventKind::ButtonClicked, [this] { ApplyDosingRules(); });
  RegisterAccessControlEx(AddField<CKQNumericEditField>(VaporTemperature, &gas_.VaporTemperature, VaporTemperatureLabel,
                                                        VaporTemperatureUnit),
                          true, true);

  if (!hasPort) HideFields({ChargeFromInlet, PurifySource});
  if (!hasVapor) HideFields({DoseVapor});
  if (!hasVapor || (hasTube && !hasPort)) HideFields({HeatVaporSource, VaporTemperature});
  ShowField(DosingGroup, hasTube || hasPort || hasVapor);  // Otherwise there is nothing to choose.
}

void CGasAdsAdsorptiveDataEditor::HideFields(std::initializer_list<int> ids) {
  for (const int id : ids) ShowField(id, false);
}

void CGasAdsAdsorptiveDataEditor::UpdateControls() {
  CKQIEditor::UpdateControls();
  ApplyRules();
}

void CGasAdsAdsorptiveDataEditor::ApplyRules() {
  const bool hasProperties = !gas_.Properties.Record.LacksSaturationData();
  SetFieldText(PropertyFileName, hasProperties ? CFileSpec(gas_.PropertyDataName).GetFileName() : CStr());
  if (dosing_) ApplyDosingRules();
  UpdateEnabling();
}

void CGasAdsAdsorptiveDataEditor::ApplyDosingRules() {
  const bool reducesAllProducts = gas_.GetFileManager() && gas_.GetFileManager()->IsLumenoCreator();
  if (!gas_.HasFeature(EFeature::PropertiesFromRecord) && !reducesAllProducts) {
    SetRange(ManifoldPressure, DManifoldPress::Formatter().GetMin(), HighestManifoldPressure(gas_));
  }

  if (gas_.DosingMode == EDosingMode::Vapor) {
    gas_.DosingOption1 = gas_.DosingOption2 = false;
  } else {
    gas_.DosingOption3 = false;
  }
  for (const int id : {ChargeFromInlet, PurifySource, HeatVaporSource}) FindField(id)->UpdateControl();

  const TFormatter<double>& heated = DVaporTemperature::Formatter();
  SetRange(VaporTemperature, gas_.DosingOption3 ? heated.GetMin() : kColdestVaporSource, heated.GetMax());
}

void CGasAdsAdsorptiveDataEditor::SetRange(int id, double lower, double upper) {
  static_cast<CKQNumericEditField<double>*>(FindField(id))->SetRange(lower, upper)->UpdateControl();
}

int CGasAdsAdsorptiveDataEditor::ApplyLockState(unsigned status, bool /*disableOnly*/) {
  status_ = status;
  return UpdateEnabling();
}

/// A field is enabled when it applies to the present values and the document's status does not lock it.
int CGasAdsAdsorptiveDataEditor::UpdateEnabling() {
  const bool fixed =
      gas_.CompressibilityCorrection == ECorrection::FixedFactors || !gas_.HasFeature(EFeature::PropertyFiles);
  const bool fromReservoir = gas_.DosingMode == EDosingMode::PsatTube || gas_.DosingMode == EDosingMode::SamplePort;
  const bool vaporOptions = gas_.DosingMode == EDosingMode::Vapor && gas_.HasFeature(EFeature::VaporDosingOption);
  const std::pair<int, bool> applies[] = {
      {PsatButton, !gas_.OptionFlag},
      {Verified, !fixed},
      {PropertyFileLabel, !fixed},
      {PropertyFileName, !fixed},
      {OpenProperties, !fixed},
      {SaveProperties, !fixed && !gas_.Properties.Record.LacksSaturationData()},
      {NonIdeality, fixed},
      {DensityFactor, fixed && !gas_.OptionFlag},
      {ChargeFromInlet, fromReservoir},
      {PurifySource, fromReservoir},
      {HeatVaporSource, vaporOptions},
      {VaporTemperature, vaporOptions},
  };
  for (const auto& [id, on] : applies) EnableField(id, on);
  // A field can be registered twice, and the second entry must not undo the first.
  CKQIEditor::ApplyLockState(status_, false);
  const int lockable = CKQIEditor::ApplyLockState(status_, true);
  for (const auto& [id, on] : applies) {
    if (!on) EnableField(id, false);
  }
  if (dosing_ && !gas_.HasFeature(EFeature::PropertiesFromRecord) &&
      gas_.MaxManifoldPressure.GetValue() > kHighestVaporPressure) {
    dosing_->EnableButton(DoseVapor, false);
  }
  return lockable;
}

void CGasAdsAdsorptiveDataEditor::OnFileChosen() {
  if (auto* window = GetHostWindow<CContainer>()) {
    window->RefreshAll();
  } else {
    UpdateControls();
  }
}

void CGasAdsAdsorptiveDataEditor::OnPsatTable() {
  auto* window = GetHostWindow<CContainer>();
  if (!window) return;
  window->OpenChild(this, PSatTableEditor::kTemplateId, [this](CContainer* child) {
    (new PSatTableEditor(child, &gas_.PsatTable, gas_.Name, gas_.GetFileManager(), gas_.GetFileSpec()))->SaveSnapshot();
  });
}

CStr CGasAdsAdsorptiveDataEditor::AskForPropertyFile(bool saving) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = saving ? text::SavePropertyFileTitle : text::OpenPropertyFileTitle;
  const CStr pattern = CFileTypeData::FindByNumber(EFileType::FluidProperties).pattern;
  CFileSelector selector(options, GetAdsorptiveFolder().WithFileName(pattern), nullptr, 0, {}, GetWnd());
  selector.AddFileTypeFilter(EFileType::FluidProperties);
  return selector.Run() ? selector.GetSelectedPath() : CStr();
}

void CGasAdsAdsorptiveDataEditor::OnOpenProperties() {
  const CStr path = AskForPropertyFile(false);
  if (path.IsEmpty()) return;
  const CAdsorptiveProperties loaded(path);
  ReportPropertyFileStatus(loaded.GetStatus(), loaded.GetPath());
  if (loaded.GetStatus() != EStatus::Ok && loaded.GetStatus() != EStatus::IrregularRow) return;

  gas_.Properties.SetRecord(loaded);
  gas_.PropertyDataName = path;
  const bool constantsChanged = TakeConstants(gas_, loaded.Constants());
  UpdateControls();
  SetModified(true);
  if (constantsChanged) CMsgBox::Error(text::PropertyFileChangedConstants);
}

void CGasAdsAdsorptiveDataEditor::OnSaveProperties() {
  const CStr path = AskForPropertyFile(true);
  if (!path.IsEmpty()) ReportPropertyFileStatus(gas_.Properties.Record.Save(path), path);
}

void CGasAdsAdsorptiveDataEditor::OnMixture() {
  CGasMixtureEditor(*this, gas_.MassSpecList, gas_.MixturePercents).RunModal();
  const bool lacksGases = gas_.DosingMode == EDosingMode::Mixture && gas_.MassSpecList.GetCount() == 0;
  FindField(MixtureButton)->SetErrorState(!lacksGases, EFieldError::Refused);
  ShowFieldMessage(lacksGases ? CStr(text::MixtureHasNoGases) : CStr());
}

CNoviceAdsDataSubEditor::CNoviceAdsDataSubEditor(CKQBaseView* view, CGasAdsAdsorptiveData* adsorptive, int comboId)
    : CSubEditor(view) {
  CKQField* combo = AddField<CLocalAdsorptiveCombo>(comboId, adsorptive);
  combo->On(EEventKind::SelectionChanged, [view] { view->UpdateControls(); });
  view->RegisterLockControl(combo, kLockedInSimpleEditor);
  view->RegisterAccessControl(combo, true, kLockedInSimpleEditor);
}
