// The editor of the gas-adsorption analysis conditions, and its page of the preparation.

#include <array>

#include "adsorptives/ui/adsorptive_combos.h"
#include "adsorptives/ui/psat_table_editor.h"
#include "chemisorption_method/conditions/ui/conditions_page.h"
#include "gasads_sample/conditions/gas_ads_analysis_cond.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "samples/ui/degas_table_editor.h"
#include "texts/gasads_conditions.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/grid/grid_sub_editor.h"

namespace {

using namespace form;

enum Control {
  Description = 101,
  CollectEquilibrated = 111,
  CollectQuasi = 112,
  OptionFlag = 113,
  PoChoice = 121,
  EnteredPo = 122,
  EnteredPoLabel,
  EnteredPoUnit,
  BathTemperature = 125,
  BathTemperatureLabel,
  BathTemperatureUnit,
  AmbientTemperature = 128,
  AmbientTemperatureLabel,
  AmbientTemperatureUnit,
  PsatGasLabel = 131,
  PsatGas = 132,
  PsatTableButton = 133,
  FreeSpaceMode = 141,
  ColdFreeSpace = 142,
  ColdFreeSpaceLabel,
  ColdFreeSpaceUnit,
  WarmFreeSpace = 145,
  WarmFreeSpaceLabel,
  WarmFreeSpaceUnit,
  FreeSpaceNotUsed = 148,
  DegasSteps = 151,
  PreparationButton = 161,
  // The preparation page.
  FastEvacuation = 201,
  EvacuationRate = 202,
  EvacuationRateLabel,
  EvacuationRateUnit,
  UnrestrictedFrom = 205,
  UnrestrictedFromLabel,
  UnrestrictedFromUnit,
  EvacuationTime = 208,
  EvacuationTimeLabel,
  EvacuationTimeUnit,
  LeakTest = 211,
  LeakTestDuration = 212,
  LeakTestDurationLabel,
  LeakTestDurationUnit,
  BackfillGas = 215,
};

/// The pair (Po mode, temperature source) that a choice stands for; the inverse of `PoAndTDC::GetChoice`.
struct SPoChoice {
  std::uint16_t poMode;
  TempEnum source;
};
constexpr std::array<SPoChoice, PoAndTDC::kChoiceCount> kPoChoices{{
    {PoAndTDC::PoFromPsatGas, TempEnum::Computed},
    {PoAndTDC::PoMeasuredEach, TempEnum::Computed},
    {PoAndTDC::PoEntered, TempEnum::Computed},
    {PoAndTDC::PoFromBath, TempEnum::Entered},
    {PoAndTDC::PoMeasuredEach, TempEnum::Entered},
    {PoAndTDC::PoEntered, TempEnum::Entered},
    {PoAndTDC::PoMeasuredOnce, TempEnum::Entered},
    {PoAndTDC::PoMeasuredTube, TempEnum::Entered},
    {PoAndTDC::PoMeasuredServo, TempEnum::Entered},
    {PoAndTDC::PoMeasuredOffset, TempEnum::Entered},
    {PoAndTDC::PoFromPsatGas, TempEnum::Entered},
}};

/// The free-space modes that a method may ask for; the others arise from measurements.
constexpr std::array kOfferedFreeSpaceModes{EGasFreeSpaceMode::Measured, EGasFreeSpaceMode::Entered,
                                            EGasFreeSpaceMode::QuasiEquilibrium, EGasFreeSpaceMode::FromTube,
                                            EGasFreeSpaceMode::BlankCorrected};

Element ConditionsForm() {
  return Column{
      Rows{{Label{L"&Description:"}, TextEdit{Description}.Wide()}},
      Row{
          Column{
              Group{L"Isotherm", Column{Radios{CollectEquilibrated, {L"&Equilibrated points", L"&Quasi-equilibrium"}},
                                        Check{OptionFlag, L"Measure the free space a&fter the isotherm"}}},
              Group{L"Saturation pressure and temperature",
                    Column{Combo{PoChoice}.Chars(52).Wide(),
                           Rows{
                               NumberRow(L"Saturation &pressure:", EnteredPo, EnteredPoLabel, EnteredPoUnit),
                               NumberRow(L"&Bath temperature:", BathTemperature, BathTemperatureLabel,
                                         BathTemperatureUnit),
                               NumberRow(L"A&mbient temperature:", AmbientTemperature, AmbientTemperatureLabel,
                                         AmbientTemperatureUnit),
                               {Label{PsatGasLabel, L"Saturation-pressure &gas:"}, Combo{PsatGas}.Editable().Wide()},
                           },
                           Row{Spring{}, Button{PsatTableButton, L"Saturation pressure &table..."}}}},
              Group{L"Free space",
                    Column{Combo{FreeSpaceMode}.Wide(),
                           Rows{NumberRow(L"&Cold free space:", ColdFreeSpace, ColdFreeSpaceLabel, ColdFreeSpaceUnit),
                                NumberRow(L"&Warm free space:", WarmFreeSpace, WarmFreeSpaceLabel, WarmFreeSpaceUnit)},
                           Text{FreeSpaceNotUsed}.Chars(40)}},
          }
              .Wide(),
          Column{Group{L"Heating steps before the analysis",
                       Row{Grid{DegasSteps}.Chars(52).Lines(6), CKQGridSubEditor::ButtonColumn()}},
                 Row{Spring{}, Button{PreparationButton, L"P&reparation..."}}, Spring{}},
      },
  };
}

const Template kConditionsForm{12166, L"Analysis Conditions", [] { return ConditionsForm(); }};
const Template kAlternateConditionsForm{11071, L"Analysis Conditions", [] { return ConditionsForm(); }};
const Template kPressureTableConditionsForm{12159, L"Analysis Conditions", [] { return ConditionsForm(); }};
const Template kCompactConditionsForm{2402, L"Analysis Conditions", [] { return ConditionsForm(); }};

/// The measured data of the sample whose conditions these are; none for a conditions file of its own.
CGasAdsCollectedData* MeasuredDataOf(CGasAdsAnalysisCond& conditions) {
  auto* sample = dynamic_cast<CGasAdsSample*>(conditions.GetParent());
  return sample ? &sample->GetGasCollectedData() : nullptr;
}

Element PreparationForm() {
  return Column{
      Group{
          L"Evacuation",
          Column{Check{FastEvacuation, L"&Fast evacuation"},
                 Rows{NumberRow(L"Evacuation &rate:", EvacuationRate, EvacuationRateLabel, EvacuationRateUnit),
                      NumberRow(L"&Unrestricted from:", UnrestrictedFrom, UnrestrictedFromLabel, UnrestrictedFromUnit),
                      NumberRow(L"Evacuation &time:", EvacuationTime, EvacuationTimeLabel, EvacuationTimeUnit)}}},
      Group{L"Leak test",
            Column{Check{LeakTest, L"Test for &leaks"},
                   Rows{NumberRow(L"&Duration:", LeakTestDuration, LeakTestDurationLabel, LeakTestDurationUnit)}}},
      Rows{{Label{L"&Backfill gas:"}, Combo{BackfillGas}.Editable().Wide()}},
      Spring{},
  };
}

const Template kPreparationForm{11102, L"Preparation", [] { return PreparationForm(); }};
const Template kNoMeasuredPoPreparationForm{2404, L"Preparation", [] { return PreparationForm(); }};
const Template kCompactPreparationForm{12505, L"Preparation", [] { return PreparationForm(); }};

class CGasAdsPreparationEditor final : public CConditionsPage {
 public:
  CGasAdsPreparationEditor(CEditorHost* host, CGasAdsAnalysisCond& conditions)
      : CConditionsPage(conditions.GetPrepEditorTemplateId(), host, &conditions.preparation, conditions) {
    CGasAdsAnalysisPrep& preparation = conditions.preparation;
    Lockable(AddField<CKQNumericEditField>(EvacuationRate, &preparation.evacuationRate, EvacuationRateLabel,
                                           EvacuationRateUnit));
    Lockable(AddField<CKQNumericEditField>(UnrestrictedFrom, &preparation.unrestrictedFrom, UnrestrictedFromLabel,
                                           UnrestrictedFromUnit));
    Lockable(AddField<CKQNumericEditField>(EvacuationTime, &preparation.evacuationMinutes, 4, 0, EvacuationTimeLabel,
                                           EvacuationTimeUnit))
        ->SetRange(0, 9999);
    SetFieldText(EvacuationTimeUnit, L"min");
    Lockable(AddField<CKQCheckField>(FastEvacuation, &preparation.fastEvacuation));
    auto* duration = Lockable(AddField<CKQNumericEditField>(LeakTestDuration, &preparation.leakTestDuration,
                                                            LeakTestDurationLabel, LeakTestDurationUnit));
    Lockable(AddField<CKQCheckField>(LeakTest, &preparation.leakTest))->EnableWhenChecked(duration);
    Lockable(AddField<CLocalAdsorptiveCombo>(BackfillGas, &preparation.backfillGas));
    Open();
  }
};

class CGasAdsAnalysisCondEditor final : public CConditionsPage, private CCollDataView {
 public:
  CGasAdsAnalysisCondEditor(CEditorHost* host, CGasAdsAnalysisCond& conditions)
      : CConditionsPage(conditions.GetEditorTemplateId(), host, &conditions, conditions),
        conditions_(conditions),
        data_(MeasuredDataOf(conditions)) {
    PoAndTDC& po = conditions.poAndT;
    SetCurrentField(Lockable(AddField<CKQTextEditField>(Description, &conditions.description, 40)));
    Lockable(AddField<CKQRadioField>(CollectEquilibrated, CollectQuasi, &conditions.isoCollectType));
    Lockable(AddField<CKQCheckField>(OptionFlag, &conditions.optionFlag));

    choice_ = po.GetChoice();
    auto* choice = Lockable(AddField<CKQComboBoxTypedField<int>>(PoChoice, &choice_));
    for (int index = 0; index < PoAndTDC::kChoiceCount; ++index)
      choice->AddItem(PoAndTDC::GetChoiceLabel(index, false), index);
    choice->On(EEventKind::SelectionChanged, [this] { OnChoiceChanged(); });
    enteredPo_ = Lockable(AddField<CKQNumericEditField>(EnteredPo, &po.enteredPo, EnteredPoLabel, EnteredPoUnit));
    bath_ = Lockable(
        AddField<CKQNumericEditField>(BathTemperature, &po.bathTemperature, BathTemperatureLabel, BathTemperatureUnit));
    auto* ambient = Lockable(AddField<CKQNumericEditField>(AmbientTemperature, &po.ambientTemperature,
                                                           AmbientTemperatureLabel, AmbientTemperatureUnit));
    for (CKQField* value : std::initializer_list<CKQField*>{enteredPo_, bath_, ambient})
      value->On(EEventKind::ValueCommitted, [this] { OnConditionChanged(); });
    psatGas_ = Lockable(AddField<CLocalAdsorptiveCombo>(PsatGas, &po.psatGas));
    psatGas_->On(EEventKind::SelectionChanged, [this] { OnConditionChanged(); });
    psatTable_ = AddField<CKQButtonField>(PsatTableButton, [this] { OpenPsatTable(); });

    // Data that is entered takes Po, the temperatures and the free spaces from here until it has points, which they
    // then turn into doses.
    auto* mode = AddField<CKQComboBoxTypedField<EGasFreeSpaceMode>>(FreeSpaceMode, &conditions.freeSpace.mode);
    Lockable(mode);
    for (const EGasFreeSpaceMode offered : kOfferedFreeSpaceModes)
      mode->AddItem(CStr(FreeSpaceModeText(offered)), offered);
    mode->On(EEventKind::SelectionChanged, [this] { OnConditionChanged(); });
    cold_ = Lockable(AddField<CKQNumericEditField>(ColdFreeSpace, &conditions.freeSpace.enteredCold, ColdFreeSpaceLabel,
                                                   ColdFreeSpaceUnit));
    warm_ = Lockable(AddField<CKQNumericEditField>(WarmFreeSpace, &conditions.freeSpace.enteredWarm, WarmFreeSpaceLabel,
                                                   WarmFreeSpaceUnit));
    for (CKQField* value : {cold_, warm_}) value->On(EEventKind::ValueCommitted, [this] { OnConditionChanged(); });
    AddField<CKQStaticField>(FreeSpaceNotUsed);

    auto* steps = new CDegasTableEditor(this, DegasSteps, &conditions.preparation.degasSteps);
    steps->AttachButtons();
    for (CKQField* field : steps->GetGridFields()) Lockable(field);
    AddField<CKQButtonField>(PreparationButton, [this] { OpenPreparation(); });
    if (data_) data_->AddObserver(this);
    Open();
    ShowDependentFields();
  }

  ~CGasAdsAnalysisCondEditor() override {
    if (data_) data_->RemoveObserver(this);
    if (auto* window = GetHostWindow<CContainer>()) window->CloseChildrenOf(this);
  }

  int LockPage(unsigned status, bool disableOnly) override {
    const int count = CConditionsPage::LockPage(status, disableOnly);
    ShowDependentFields();
    return count;
  }

 private:
  bool IsLocked() const { return (GetStatus() & GetLockBits()) != 0; }

  /// Points imported on another page lock the conditions. Until they come in, the data's own forms give the conditions
  /// what is typed there, and this page shows it.
  void OnCollectedDataChanged(CGasAdsCollectedData& data) override {
    if (!data.HoldsData()) {
      choice_ = conditions_.poAndT.GetChoice();
      UpdateControls();
    }
    ApplyCurrentLockState();
  }

  /// Data without points follows the conditions as they are chosen.
  void OnConditionChanged() {
    if (data_) data_->FollowConditionsWhileEmpty();
    ShowDependentFields();
  }

  void OnChoiceChanged() {
    if (choice_ < 0 || choice_ >= PoAndTDC::kChoiceCount) return;
    PoAndTDC& po = conditions_.poAndT;
    po.poMode = kPoChoices[choice_].poMode;
    po.temperatureSource = kPoChoices[choice_].source;
    SetModified(true);
    OnConditionChanged();
  }

  /// Shows and enables what the chosen ways of obtaining Po, temperature and free space need.
  void ShowDependentFields() {
    if (!bath_) return;
    const PoAndTDC& po = conditions_.poAndT;
    const bool unlocked = !IsLocked();
    const bool psatGas = po.poMode == PoAndTDC::PoFromPsatGas || po.poMode == PoAndTDC::PoFromPsatGasTube;
    enteredPo_->Enable(unlocked && (po.poMode == PoAndTDC::PoEntered || po.poMode == PoAndTDC::PoMeasuredOnce));
    bath_->Enable(unlocked && po.temperatureSource == TempEnum::Entered);
    for (CKQField* field : std::initializer_list<CKQField*>{psatGas_, psatTable_}) field->Show(psatGas);
    ShowField(PsatGasLabel, psatGas);
    psatGas_->Enable(unlocked);
    const bool entered = conditions_.freeSpace.IsEntered();
    cold_->Enable(unlocked && entered);
    warm_->Enable(unlocked && entered);
    // The conditions keep their free space; the page says where the one that the points were computed with is.
    const CStr notUsed = conditions_.DescribeFreeSpaceNotUsed();
    SetFieldText(FreeSpaceNotUsed, CStr(text::ConditionsFreeSpaceUsedLabel) + L" " + notUsed);
    ShowField(FreeSpaceNotUsed, !notUsed.IsEmpty());
  }

  void OpenPsatTable() {
    auto* window = GetHostWindow<CContainer>();
    if (!window) return;
    CGasAdsAnalysisCond& conditions = conditions_;
    window->OpenChild(this, PSatTableEditor::kTemplateId, [&conditions](CContainer* child) {
      (new PSatTableEditor(child, &conditions.poAndT.psatTable, conditions.poAndT.psatGas.Name,
                           conditions.GetFileManager(), conditions.GetFileSpec()))
          ->SaveSnapshot();
    });
  }

  void OpenPreparation() {
    auto* window = GetHostWindow<CContainer>();
    if (!window) return;
    CGasAdsAnalysisCond& conditions = conditions_;
    window->OpenChild(this, conditions.GetPrepEditorTemplateId(), [&conditions](CContainer* child) {
      (new CGasAdsPreparationEditor(child, conditions))->SaveSnapshot();
    });
  }

  CGasAdsAnalysisCond& conditions_;
  int choice_ = 0;
  CKQField* enteredPo_ = nullptr;
  CKQField* bath_ = nullptr;
  CKQField* psatGas_ = nullptr;
  CKQField* psatTable_ = nullptr;
  CKQField* cold_ = nullptr;
  CKQField* warm_ = nullptr;
  CGasAdsCollectedData* data_;
};

}  // namespace

bool CGasAdsAnalysisCond::Edit(CContainer* window) {
  if (!window) return false;
  (new CGasAdsAnalysisCondEditor(window, *this))->SaveSnapshot();
  return true;
}
