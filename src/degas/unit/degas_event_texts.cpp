#include "degas/unit/degas_event_texts.h"

#include "eventlog_security/log/expansion.h"
#include "platform/process_state.h"
#include "texts/degas_unit.h"
#include "units/value_types/degas_values.h"
#include "units/value_types/instrument_values.h"
#include "units/value_types/value_converters.h"

namespace {

bool registered = false;
// The expansion's tables return to their start with the rest of the process state, and so must this.
const bool kResets = RegisterStateReset([] { registered = false; });

}  // namespace

void RegisterDegasEventTexts() {
  if (std::exchange(registered, true)) return;

  CFmtNum::AddTextRange(2000, 2021, text::DegasStepIdle);
  CFmtNum::AddTextRange(2100, 2124, text::DegasScriptStarted);

  using CFmtNum::RegisterValueConverter;
  RegisterValueConverter(L"[0]", DGeneric0(), /*unitsOnly=*/false);
  RegisterValueConverter(L"[PR0]", DPressure0(), false);
  RegisterValueConverter(L"[PR2]", DPressure2(), false);
  RegisterValueConverter(L"[PR4]", DPressure4(), false);
  RegisterValueConverter(L"[TEMPC0]", DCelsius0(), false);
  RegisterValueConverter(L"[PR-U]", DPressure0(), /*unitsOnly=*/true);
  RegisterValueConverter(L"[TEMPC-U]", DCelsius0(), true);
}
