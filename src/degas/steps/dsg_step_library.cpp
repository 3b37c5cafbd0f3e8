#include "degas/steps/dsg_step_library.h"

#include "degas/steps/comment_step.h"
#include "degas/steps/outgas_step.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/servo_step.h"
#include "degas/steps/set_valves_config.h"
#include "degas/steps/temperature_step.h"
#include "degas/steps/wait_step.h"
#include "script_tests/step_library.h"
#include "script_tests/stop_steps.h"
#include "texts/degas_steps.h"
#include "texts/units.h"
#include "units/unit_kinds.h"

namespace {

constexpr std::uint16_t kLibraryVersion = 1;

std::uint16_t Id(TextId text) { return static_cast<std::uint16_t>(TextNumber(text)); }

/// What each variable is, and how its values print: pressures with four decimals, vacuum and outgas rates by the
/// gauge in exponential notation, temperatures with two. The unit records pressures in mmHg and temperatures in °C;
/// reports show them in the user's units.
std::vector<SScrRecordItem> DegasVariables() {
  const SScrRecordItem pressure{0, Id(text::UnitMmHg), 9, 4, false, GasPressure_T::kId};
  const SScrRecordItem exponential{0, Id(text::UnitMmHg), 5, 2, true, GasPressure_T::kId};
  const SScrRecordItem temperature{0, Id(text::UnitFixedCelsius), 5, 2, false, AbsTempInternalC_T::kId};
  const auto named = [](SScrRecordItem item, TextId name) {
    item.nameId = Id(name);
    return item;
  };
  std::vector<SScrRecordItem> items{
      named(pressure, text::DsgVarPressure),         named(exponential, text::DsgVarVacuum),
      named(pressure, text::DsgVarOutgasTransducer), named(exponential, text::DsgVarOutgasGauge),
      named(pressure, text::DsgVarServoSetpoint),
  };
  for (int n = 0; n < 12; ++n) items.push_back(named(temperature, text::DsgVarHeater1 + n));
  items.push_back(named(pressure, text::DsgVarEnteredPressure));
  items.push_back(named(exponential, text::DsgVarEnteredVacuum));
  items.push_back(named(temperature, text::DsgVarEnteredTemperature));
  return items;
}

}  // namespace

void RegisterDegasStepLibrary() {
  CScrStepLibrary& library = GetScrStepLibrary(static_cast<int>(EScriptKind::Degas));
  if (library.GetStepCount() != 0) return;
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(std::make_unique<CScrDSGCommentStep>());
  steps.push_back(std::make_unique<CScrDSGRecordStart>());
  steps.push_back(NewScrAnlRecordStop(dsg_step::RecordStop));
  steps.push_back(std::make_unique<CScrDSGStoreRecording>());
  steps.push_back(std::make_unique<CScrDSGRepeatStart>());
  steps.push_back(NewScrAnlRepeatStop(dsg_step::RepeatStop));
  steps.push_back(std::make_unique<CScrDSGSetServo>());
  steps.push_back(std::make_unique<NScrSetValves::CStep>(std::make_shared<CScrDSGSetValvesConfig>()));
  steps.push_back(std::make_unique<CScrDSGSetTemperature>());
  steps.push_back(std::make_unique<CScrDSGMeasureOutgasLeak>());
  steps.push_back(std::make_unique<CScrDSGWait>());
  library.Register(L"Drystage", kLibraryVersion, std::move(steps));
  library.SetRecordItems(DegasVariables());
}
