#include "chemisorption_method/tasks/ui/evacuation_sub_editor.h"

#include "chemisorption_method/tasks/evacuation_options.h"
#include "ui_framework/fields/check_field.h"

namespace {

enum Control {
  Fast = 110,
  Pressure = 112,
  PressureLabel = 113,
  PressureUnit = 614,
  Rate = 121,
  RateLabel = 122,
  RateUnit = 123,
  Time = 615,
  TimeLabel = 616,
  TimeUnit = 617,
  Vacuum = 618,
  VacuumLabel = 619,
  VacuumUnit = 120,
};

TFormatter<double> TimeFormatter(EEvacuationTimeUnit unit) {
  if (unit == EEvacuationTimeUnit::Hours) return DEvacuationTime::Formatter();
  const UEvacuationTime minutes;
  const bool known = unit == EEvacuationTimeUnit::Minutes;
  return TFormatter<double>(known ? minutes.GetMin() : 0, known ? minutes.GetMax() : 1, minutes.GetDefault(),
                            minutes.GetNumericFormat(), minutes.GetFormatter().GetEditFormat(), minutes.GetUnits());
}

}  // namespace

std::vector<form::Cells> CEvacuationSubEditor::FormRows() {
  using namespace form;
  return {
      NumberRow(L"E&vacuate for:", Time, TimeLabel, TimeUnit),
      NumberRow(L"Once the pressure is belo&w:", Vacuum, VacuumLabel, VacuumUnit),
      NumberRow(L"Evacuation &rate:", Rate, RateLabel, RateUnit),
      {Check{Fast, L"&Fast evacuation"}},
      NumberRow(L"&Unrestricted evacuation from:", Pressure, PressureLabel, PressureUnit),
  };
}

CEvacuationSubEditor::CEvacuationSubEditor(CKQBaseView* view, CEvacuationOptions* options, unsigned lockBits)
    : CSubEditor(view), options_(options) {
  time_ = AddField<CKQNumericEditField>(Time, &options->time, SNumericFormat(), TimeLabel, TimeUnit);
  FitTimeFieldToUnit();
  if (options->HasFeature(EFeature::VacuumSetPoint)) {
    // The two have different defaults, and it is the level that is stored and run.
    options->SetVacuumLevel(options->vacuumLevel.GetValue());
    AddField<CKQNumericEditField>(Vacuum, &options->vacuumSetPoint, VacuumLabel, VacuumUnit)
        ->On(EEventKind::ValueCommitted, [options] { options->OnVacuumSetPointCommitted(); });
  } else {
    AddField<CKQNumericEditField>(Vacuum, &options->vacuumLevel, VacuumLabel, VacuumUnit);
  }
  auto* rate = AddField<CKQNumericEditField>(Rate, &options->rate, RateLabel, RateUnit);
  auto* pressure = AddField<CKQNumericEditField>(Pressure, &options->pressure, PressureLabel, PressureUnit);
  auto* fast = AddField<CKQCheckField>(Fast, &options->fastEvacuation);
  if (options->HasFeature(EFeature::EvacuationRate)) {
    fast->Hide();
  } else {
    fast->EnableWhenChecked(pressure);
    rate->Hide();
  }
  for (CKQField* field : GetFields()) view->RegisterLockControl(field, lockBits);
}

// Conditions loaded from a file may count in another unit.
void CEvacuationSubEditor::Refresh() {
  FitTimeFieldToUnit();
  time_->UpdateControl();
}

void CEvacuationSubEditor::FitTimeFieldToUnit() { time_->SetFormatter(TimeFormatter(options_->GetTimeUnit())); }
