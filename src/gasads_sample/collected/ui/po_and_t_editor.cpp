#include "gasads_sample/collected/ui/po_and_t_editor.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "adsorptives/ui/adsorptive_combos.h"
#include "adsorptives/ui/adsorptive_editor.h"
#include "adsorptives/ui/psat_table_editor.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "samples/sample_status.h"
#include "texts/gas_collected_data.h"
#include "texts/units.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/base_units.h"

namespace {

using namespace form;
using Editor_ = CGasCollPoAndTEditor;
using Separate = CSeparateCollPoAndTEditor;
using Mode = PoAndTDC::EPoMode;

constexpr int kChoiceCount = CGasCollPoAndT::kChoiceCount;
/// Choice 5, Po and temperature entered, which every user may take.
constexpr int kEnteredChoice = 5;
constexpr int kAdsorptiveForm = 11067;
/// Entered points were made with the Po and temperatures of their time: another way of taking Po, or another entered
/// value, would move them.
constexpr unsigned kLockedWhenEntered = sample_status::Entered;

Element ChoiceButtons(int first, int count) {
  Cells buttons;
  for (int i = 0; i < count; ++i) buttons.push_back(Radio{first + i, L"Choice"});
  return Column(buttons);
}

Element EnteredValues(bool ambient) {
  std::vector<Cells> rows{
      {Label{Editor_::EnteredPoLabel, L"&Entered Po:"}, Edit{Editor_::EnteredPo}, Unit{Editor_::EnteredPoUnit}},
      {Label{Editor_::BathLabel, L"&Bath temperature:"}, Edit{Editor_::Bath}, Unit{Editor_::BathUnit}},
  };
  if (ambient) {
    rows.push_back(
        {Label{Editor_::AmbientLabel, L"&Ambient temperature:"}, Edit{Editor_::Ambient}, Unit{Editor_::AmbientUnit}});
  }
  return Rows(rows);
}

Element PsatGas(bool withTable) {
  Cells cells{Label{Editor_::PsatGasLabel, L"Gas:"}, Value{Editor_::PsatGasName}.Chars(16)};
  if (withTable) cells.push_back(Button{Editor_::PsatTableButton, L"Saturation &Pressures..."});
  return Group{Editor_::PsatGasGroup, L"Saturation-pressure gas", Row(cells)};
}

Element GeneralForm(int first, int count, bool withTable) {
  return Column{Group{L"Po and temperature", ChoiceButtons(first, count)}, EnteredValues(true), PsatGas(withTable),
                Spring{}};
}

const Template kGeneralForm{po_form::kGeneral, L"Po and Temperature",
                            [] { return GeneralForm(Editor_::ChoiceFirst, 10, false); }};
const Template kCompactForm{po_form::kCompact, L"Po and Temperature",
                            [] { return GeneralForm(Editor_::ChoiceFirst, 6, false); }};
const Template kPsatTableForm{po_form::kWithPsatTable, L"Po and Temperature",
                              [] { return GeneralForm(Editor_::ChoiceFirst, 10, true); }};
const Template kThreeTablesForm{po_form::kThreeTables, L"Po and Temperature",
                                [] { return GeneralForm(Editor_::ThreeTablesFirst, 9, false); }};

const Template kSeparateForm{
    po_form::kSeparateTube, L"Po and Temperature", [] {
      return Column{
          Row{Group{L"Po", Radios{Separate::OptionFirst,
                                  {L"Measured in the Po tube for each &point", L"Measured once",
                                   L"Measured, with an &offset", L"From the gas in the Po tube, &measured there",
                                   L"From the &saturation-pressure gas", L"From the &bath temperature", L"&Entered"}}},
              Column{Group{L"Analysis temperature", Radios{Separate::TemperatureEntered, {L"Ente&red", L"&Computed"}}},
                     Spring{}}},
          Rows{{Label{Separate::EnteredPoLabel, L"E&ntered Po:"}, Edit{Separate::EnteredPo},
                Unit{Separate::EnteredPoUnit}},
               {Label{Separate::BathLabel, L"Ba&th temperature:"}, Edit{Separate::Bath}, Unit{Separate::BathUnit}}},
          Group{L"Saturation-pressure gas", Row{Combo{Separate::PsatGasCombo}.Wide(), Value{Separate::PsatGasName},
                                                Button{Separate::PsatGasButton, L"E&dit..."}}},
          Spring{},
      };
    }};

/// An entered value and its controls.
struct SNumber {
  int id;
  int label;
  int unit;
  TFormattedNumeric<double>* value;
};

bool IsThreeTables(int formId) { return formId == po_form::kThreeTables; }

CStr PoUnitLabel() { return GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>()); }

/// The editor's title, and its host window's, with Po in the user's notation.
void SetPoTitle(CKQIEditor& editor) {
  editor.SetTitle(LoadFormat(text::PoEditorTitle) % PoUnitLabel());
  if (auto* window = editor.GetHostWindow<QWidget>()) window->setWindowTitle(editor.windowTitle());
}

/// Writes Po in the notation that the user has chosen into every text of the form.
void RenamePo(QWidget& form) {
  const CStr label = PoUnitLabel();
  const CStr upper(text::UnitUpperPo);
  const CStr other = label == upper ? CStr(text::UnitLowerPo) : upper;
  const QString from = other.ToQString();
  const QString to = label.ToQString();
  const auto rename = [&](auto* control, auto get, auto set) {
    QString text = (control->*get)();
    if (text.contains(from)) (control->*set)(text.replace(from, to));
  };
  for (QLabel* control : form.findChildren<QLabel*>()) rename(control, &QLabel::text, &QLabel::setText);
  for (QAbstractButton* control : form.findChildren<QAbstractButton*>())
    rename(control, &QAbstractButton::text, &QAbstractButton::setText);
  for (QGroupBox* control : form.findChildren<QGroupBox*>()) rename(control, &QGroupBox::title, &QGroupBox::setTitle);
}

/// The line that the sample's log takes when a change of Po or temperature moved the points: the way that the form
/// shows as chosen, and the values that it takes as entered.
CStr PoAndTLogLine(const CGasCollPoAndT& part, CStr way) {
  if (part.poMode == Mode::PoEntered)
    way.AppendWithSeparator(LoadFormat(text::LoggedEnteredPo) % PoUnitLabel() % part.enteredPo.GetValueText(), L", ");
  if (part.temperatureSource == TempEnum::Entered)
    way.AppendWithSeparator(LoadFormat(text::LoggedBathTemperature) % part.bathTemperature.GetValueText(), L", ");
  if (part.HasFeature(EFeature::AmbientTemperature))
    way.AppendWithSeparator(LoadFormat(text::LoggedAmbientTemperature) % part.ambientTemperature.GetValueText(), L", ");
  return LoadFormat(text::PoAndTChangedLogLine) % way;
}

}  // namespace

// The general form.

CGasCollPoAndTEditor::CGasCollPoAndTEditor(int formId, CEditorHost* host, CGasAdsCollectedData& data, bool restricted)
    : CKQIEditor(formId, host, &data.GetPoAndT(), data.GetFileManager(), data.GetFileSpec()),
      data_(data),
      part_(data.GetPoAndT()),
      restricted_(restricted) {
  CKQIEditor::SaveSnapshot();
  data_.FollowPoints();
  // Restricted users may only enter Po and temperature.
  const bool enteredForRestricted = restricted_ && part_.poMode != Mode::PoEntered;
  if (enteredForRestricted) {
    part_.poMode = Mode::PoEntered;
    part_.temperatureSource = TempEnum::Entered;
  }

  const int none = IsThreeTables(formId) ? ThreeTablesNone : ChoiceNone;
  const int last = IsThreeTables(formId) ? ThreeTablesLast : ChoiceLast;
  position_ = ButtonOf(part_.GetChoice()) - none;
  choices_ = AddField<CKQRadioField>(none, last, &position_);
  choices_->On(EEventKind::ButtonClicked, [this] { OnChoiceClicked(position_ - 1); });
  RegisterLockControl(choices_, kLockedWhenEntered);
  SetCurrentField(choices_);

  AddField<CKQStaticField>(EnteredPoLabel);
  for (const SNumber& number : {SNumber{EnteredPo, 0, EnteredPoUnit, &part_.enteredPo},
                                SNumber{Bath, BathLabel, BathUnit, &part_.bathTemperature}}) {
    auto* field = AddField<CKQNumericEditField<double>>(number.id, number.value, number.label, number.unit);
    field->On(EEventKind::ValueCommitted, [this] { data_.NotifyEdited(LogLine()); });
    RegisterLockControl(field, kLockedWhenEntered);
  }
  // The saturation pressures give Po too when it comes from the gas.
  if (HasControl(PsatTableButton))
    RegisterLockControl(AddField<CKQButtonField>(PsatTableButton, [this] { OnPsatTable(); }), kLockedWhenEntered);
  if (HasControl(PsatGasName)) AddField<CKQStaticField>(PsatGasName)->SetText(part_.GetPsatGas().Name);
  if (HasControl(Ambient) && part_.HasFeature(EFeature::AmbientTemperature)) {
    auto* ambient =
        AddField<CKQNumericEditField<double>>(Ambient, &part_.ambientTemperature, AmbientLabel, AmbientUnit);
    ambient->On(EEventKind::ValueCommitted, [this] { data_.NotifyEdited(LogLine()); });
    RegisterLockControl(ambient, kLockedWhenEntered);
  } else {
    for (const int id : {AmbientLabel, Ambient, AmbientUnit}) ShowField(id, false);
  }

  InitView();
  OnUnitsChanged();
  UpdateChoiceControls();
  ApplyCurrentLockState();
  data_.AddObserver(this);
  // The Po and temperature that the form took for a restricted user are a change like any other: the page and the log
  // are told, and Cancel takes it back.
  if (enteredForRestricted) {
    SetModified(true);
    data_.NotifyEdited(LogLine());
  }
}

CStr CGasCollPoAndTEditor::LogLine() {
  const int choice = part_.GetChoice();
  CStr way = GetControlCaption(ButtonOf(choice));
  if (way.IsEmpty() && choice >= 0) way = PoAndTDC::GetChoiceLabel(choice, true);
  return PoAndTLogLine(part_, way);
}

CGasCollPoAndTEditor::~CGasCollPoAndTEditor() { data_.RemoveObserver(this); }

int CGasCollPoAndTEditor::ApplyLockState(unsigned status, bool disableOnly) {
  return CKQIEditor::ApplyLockState(data_.GetLockingStatus(status), disableOnly);
}

int CGasCollPoAndTEditor::FirstButton() const {
  return choices_ && choices_->GetId() == ThreeTablesNone ? ThreeTablesFirst : ChoiceFirst;
}

int CGasCollPoAndTEditor::ButtonOf(int choice) {
  const int first = IsThreeTables(GetTemplateId()) ? ThreeTablesFirst : ChoiceFirst;
  const int none = first - 1;
  if (choice < 0 || choice >= kChoiceCount) return none;
  const int id = first + choice;
  return HasControl(id) ? id : none;
}

int CGasCollPoAndTEditor::GetShownChoice() const { return position_ == 0 ? -1 : position_ - 1; }

void CGasCollPoAndTEditor::OnUnitsChanged() {
  SetPoTitle(*this);
  SetChoiceLabels();
  if (QWidget* form = GetWnd()) RenamePo(*form);
}

void CGasCollPoAndTEditor::OnChoiceClicked(int choice) {
  const std::uint16_t mode = CGasCollPoAndT::PoModeFromChoice(choice);
  const TempEnum source = CGasCollPoAndT::TempSourceFromChoice(choice);
  const bool changed = mode != part_.poMode || source != part_.temperatureSource;
  if (changed) {
    part_.poMode = mode;
    part_.temperatureSource = source;
    SetModified(true);
  }
  UpdateChoiceControls();
  if (changed) data_.NotifyEdited(LogLine());
}

void CGasCollPoAndTEditor::UpdateChoiceControls() {
  const int choice = part_.GetChoice();
  const bool entered = part_.temperatureSource == TempEnum::Entered;
  for (const int id : {BathLabel, Bath, BathUnit}) ShowField(id, entered);
  const bool poEntered = part_.poMode == Mode::PoEntered;
  for (const int id : {EnteredPoLabel, EnteredPo, EnteredPoUnit}) {
    if (part_.HasFeature(EFeature::PoFormOfThreeTables)) {
      EnableField(id, poEntered);
    } else {
      ShowField(id, poEntered);
    }
  }
  const bool psatGas = choice == 0 || choice == kChoiceCount - 1;
  for (const int id : {PsatGasGroup, PsatGasLabel, PsatGasName, PsatTableButton}) ShowField(id, psatGas);

  if (part_.HasFeature(EFeature::PoFormOfThreeTables)) {
    // Po measured at the start comes from table 1 or, on these instruments, from the servo readings of table 3.
    const bool servo = !part_.poTable3.IsEmpty();
    choices_->EnableButton(ThreeTablesFirst + 4, !restricted_ && (part_.poTable1.GetValueForGroup(0) > 0 || servo));
    choices_->EnableButton(ThreeTablesFirst + 8, !restricted_ && servo);
    choices_->EnableButton(ThreeTablesFirst + kEnteredChoice, true);
    // The other measured choices are as closed to restricted users here as on the other forms.
    for (const int i : {1, 6, 7}) choices_->EnableButton(ThreeTablesFirst + i, !restricted_);
    return;
  }
  for (const int i : {0, 3, 1, 4, 6, 7, 8, 9, 2, 5}) {
    const bool offWhenRestricted = i == 1 || i == 4 || i >= 6;
    EnableChoice(i, restricted_ && offWhenRestricted);
  }
}

void CGasCollPoAndTEditor::ReapplyEnableRules() { UpdateChoiceControls(); }

void CGasCollPoAndTEditor::EnableChoice(int choice, bool forcedOff) {
  const int id = FirstButton() + choice;
  if (choice > 8 && FirstButton() == ThreeTablesFirst) return;
  choices_->EnableButton(id, !forcedOff && part_.HasDataForChoice(choice));
}

void CGasCollPoAndTEditor::SetChoiceLabels() {
  for (int i = 0; i < kChoiceCount - 1; ++i) {
    const int id = FirstButton() + i;
    if (!HasControl(id)) continue;
    SetFieldText(
        id, i == kEnteredChoice && restricted_ ? CStr(text::PoRestrictedChoice) : PoAndTDC::GetChoiceLabel(i, true));
  }
}

void CGasCollPoAndTEditor::OnPsatTable() {
  CPSatTable* table = part_.GetOptionsPsatTable();
  auto* window = GetHostWindow<CContainer>();
  if (!table || !window) return;
  window->OpenChild(this, PSatTableEditor::kTemplateId, [this, table](CContainer* child) {
    (new PSatTableEditor(child, table, L"Psat Gas", data_.GetFileManager(), data_.GetFileSpec()))->SaveSnapshot();
  });
}

void CGasCollPoAndTEditor::RevertData() {
  CKQIEditor::RevertData();
  position_ = ButtonOf(part_.GetChoice()) - choices_->GetId();
  UpdateControls();
  UpdateChoiceControls();
  data_.NotifyEdited(LogLine());
}

// The form of a separate Po tube.

std::uint16_t CSeparateCollPoAndTEditor::PoModeFromOption(int option) {
  static constexpr std::array<std::uint16_t, 7> kModes{
      Mode::PoMeasuredServo, Mode::PoMeasuredOnce, Mode::PoMeasuredOffset, Mode::PoFromPsatGasTube,
      Mode::PoFromPsatGas,   Mode::PoFromBath,     Mode::PoEntered};
  return option >= 0 && option < std::ssize(kModes) ? kModes[option] : std::uint16_t{Mode::PoEntered};
}

int CSeparateCollPoAndTEditor::OptionFromPoMode(std::uint16_t mode) {
  static constexpr std::array<int, 9> kOptions{Entered, Entered, PsatGas,  Entered,    MeasuredOnce,
                                               Servo,   Offset,  FromBath, PsatGasTube};
  return mode < kOptions.size() ? kOptions[mode] : Entered;
}

CSeparateCollPoAndTEditor::CSeparateCollPoAndTEditor(CEditorHost* host, CGasAdsCollectedData& data, bool restricted)
    : CKQIEditor(po_form::kSeparateTube, host, &data.GetPoAndT(), data.GetFileManager(), data.GetFileSpec()),
      data_(data),
      part_(data.GetPoAndT()),
      option_(OptionFromPoMode(part_.poMode)) {
  CKQIEditor::SaveSnapshot();
  data_.FollowPoints();
  options_ = AddField<CKQRadioField>(OptionFirst, OptionLast, &option_);
  options_->On(EEventKind::ButtonClicked, [this] { OnOptionChanged(); });
  RegisterLockControl(options_, kLockedWhenEntered);
  SetCurrentField(options_);
  temperature_ = AddField<CKQRadioField>(TemperatureEntered, TemperatureComputed, &part_.temperatureSource);
  temperature_->On(EEventKind::ButtonClicked, [this] { OnOptionChanged(); });
  RegisterLockControl(temperature_, kLockedWhenEntered);
  SetFieldText(OptionMeasuredOnce, text::PoMeasuredOnceOption);

  psatGasCombo_ = AddField<CLocalAdsorptiveCombo>(PsatGasCombo, &part_.GetPsatGas());
  psatGasCombo_->On(EEventKind::SelectionChanged, [this] { data_.NotifyEdited(LogLine()); });
  options_->EnableWhenSelected(psatGasCombo_, OptionPsatGas);
  options_->EnableWhenSelected(AddField<CKQStaticField>(PsatGasName), OptionPsatGas);
  auto* psatGasButton = AddField<CKQButtonField>(PsatGasButton, [this] { OnEditPsatGas(); });
  options_->EnableWhenSelected(psatGasButton, OptionPsatGas);
  // The gas gives Po when Po comes from it.
  for (CKQField* gas : std::initializer_list<CKQField*>{psatGasCombo_, psatGasButton})
    RegisterLockControl(gas, kLockedWhenEntered);
  for (const SNumber& number : {SNumber{EnteredPo, EnteredPoLabel, EnteredPoUnit, &part_.enteredPo},
                                SNumber{Bath, BathLabel, BathUnit, &part_.bathTemperature}}) {
    auto* field = AddField<CKQNumericEditField<double>>(number.id, number.value, number.label, number.unit);
    field->On(EEventKind::ValueCommitted, [this] {
      CheckComputedValues();
      data_.NotifyEdited(LogLine());
    });
    RegisterAccessControlEx(field, true, false);
    RegisterLockControl(field, kLockedWhenEntered);
  }
  InitView();
  OnUnitsChanged();
  SetRestricted(restricted);
  data_.AddObserver(this);
}

int CSeparateCollPoAndTEditor::ApplyLockState(unsigned status, bool disableOnly) {
  return CKQIEditor::ApplyLockState(data_.GetLockingStatus(status), disableOnly);
}

void CSeparateCollPoAndTEditor::OnUnitsChanged() {
  SetPoTitle(*this);
  if (QWidget* form = GetWnd()) RenamePo(*form);
}

CSeparateCollPoAndTEditor::~CSeparateCollPoAndTEditor() {
  data_.RemoveObserver(this);
  QObject::disconnect(psatGasEditorEnd_);
}

void CSeparateCollPoAndTEditor::SetRestricted(bool restricted) {
  restricted_ = restricted;
  if (restricted_ && part_.poMode != Mode::PoEntered && part_.poMode != Mode::PoFromBath) {
    part_.poMode = Mode::PoEntered;
  }
  option_ = OptionFromPoMode(part_.poMode);
  OnOptionChanged();
}

void CSeparateCollPoAndTEditor::OnOptionChanged() {
  const std::uint16_t mode = PoModeFromOption(option_);
  const bool changed = mode != part_.poMode;
  part_.poMode = mode;
  if (option_ == FromBath) part_.temperatureSource = TempEnum::Entered;
  CheckComputedValues();
  options_->UpdateControl();
  temperature_->UpdateControl();
  ReapplyEnableRules();
  ApplyCurrentLockState();
  if (changed) SetModified(true);
  data_.NotifyEdited(LogLine());
}

CStr CSeparateCollPoAndTEditor::LogLine() { return PoAndTLogLine(part_, GetControlCaption(OptionFirst + option_)); }

void CSeparateCollPoAndTEditor::ReapplyEnableRules() {
  const bool measuredOnce = part_.measuredPoFlag;
  const bool servo = !part_.poTable3.IsEmpty();
  const bool psatGas = !part_.psatGasTable.IsEmpty();
  const std::array<bool, 7> enabled{servo, measuredOnce, measuredOnce && servo, psatGas, psatGas, true, true};
  for (int option = 0; option < std::ssize(enabled); ++option)
    options_->EnableButton(OptionFirst + option, enabled[option] && (!restricted_ || option >= FromBath));
  temperature_->EnableButton(TemperatureComputed, option_ != FromBath && !restricted_);
  EnableField(Bath, part_.temperatureSource == TempEnum::Entered);
}

void CSeparateCollPoAndTEditor::CheckComputedValues() {
  const bool fromGas = part_.poMode == Mode::PoFromPsatGas || part_.poMode == Mode::PoFromPsatGasTube;
  if (!fromGas && part_.temperatureSource != TempEnum::Computed) return;
  CStr message;
  for (const CPressureData& point : data_.GetPressureTable().GetPoints()) {
    const double po = part_.GetPoForGroup(point.option);
    const double temperature = part_.GetTemperatureForGroup(point.option);
    if (fromGas && po <= 0) {
      option_ = Entered;
      part_.poMode = Mode::PoEntered;
      options_->UpdateControl();
      message = LoadFormat(text::PoCannotBeComputed) % PoUnitLabel() % DBathTemp(temperature).GetValueText();
      break;
    }
    if (part_.temperatureSource == TempEnum::Computed && temperature <= 0) {
      part_.temperatureSource = TempEnum::Entered;
      temperature_->UpdateControl();
      message = LoadFormat(text::TemperatureCannotBeComputed) % DPoPress(po).GetValueText();
      break;
    }
  }
  if (!message.IsEmpty()) CMsgBox::Error(message, GetWnd());
}

void CSeparateCollPoAndTEditor::OnEditPsatGas() {
  auto* window = GetHostWindow<CContainer>();
  if (!window) return;
  window->OpenChild(this, kAdsorptiveForm, [this](CContainer* child) {
    auto* editor = new CGasAdsAdsorptiveDataEditor(child, &part_.GetPsatGas(), kAdsorptiveForm);
    editor->SetTitle(text::PsatGasEditorTitle);
    editor->SaveSnapshot();
    // The gas is edited there until that editor closes; then the list shows what became of it.
    psatGasCombo_->Enable(false);
    QObject::disconnect(psatGasEditorEnd_);
    psatGasEditorEnd_ = QObject::connect(editor, &QObject::destroyed, this, [this] {
      psatGasCombo_->Refill();
      psatGasCombo_->Enable(option_ == PsatGas);
      ApplyCurrentLockState();
      data_.NotifyEdited(LogLine());
    });
  });
}

void CSeparateCollPoAndTEditor::RevertData() {
  CKQIEditor::RevertData();
  // The gas is a record of its own, which the snapshot of Po and temperature does not hold.
  psatGasCombo_->RestoreSaved();
  option_ = OptionFromPoMode(part_.poMode);
  UpdateControls();
  data_.NotifyEdited(LogLine());
}

// Opening.

bool CGasCollPoAndT::Edit(Editor* caller, CGasAdsCollectedData& data, bool restricted) {
  auto* window = caller ? caller->GetHostWindow<CContainer>() : nullptr;
  const int formId = GetEditorFormId();
  if (!window || !form::Find(formId)) return false;
  // Each editor takes its snapshot itself, before its rules of opening change anything.
  window->OpenChild(caller, formId, [&](CContainer* child) {
    if (formId == po_form::kSeparateTube) {
      new CSeparateCollPoAndTEditor(child, data, restricted);
    } else {
      new CGasCollPoAndTEditor(formId, child, data, restricted);
    }
  });
  return true;
}
