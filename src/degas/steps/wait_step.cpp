#include "degas/steps/wait_step.h"

#include "degas/script/script_dsg.h"
#include "foundation/format.h"
#include "texts/degas_steps.h"

CStr DsgGaugeText(std::uint16_t gauge) { return gauge == 0 ? text::DsgGauge0 : text::DsgGauge1; }

namespace {

CStr ConditionText(std::uint16_t condition) { return condition == 0 ? text::DsgPressureBelow : text::DsgPressureAbove; }

}  // namespace

void CScrDSGWait::SetDefaults() {
  type = EType::Minutes;
  minutes.SetDefault();
  seconds.SetDefault();
  prompt = L"Prompt";
  condition = 0;
  target.SetDefault();
  conditionWithTimeout = 0;
  targetWithTimeout.SetDefault();
  pressureTimeout.SetDefault();
  slopeTimeout.SetDefault();
  gauge = 0;
  pressureSlope.SetDefault();
  temperature.SetDefault();
  temperatureWithTimeout.SetDefault();
  temperatureTimeout.SetDefault();
  temperatureSlopeTimeout.SetDefault();
  mantle.SetDefault();
  temperatureSlope.SetDefault();
}

bool CScrDSGWait::ReadData(ByteReader& in) {
  return in.Read(type, minutes, seconds, prompt, condition, target, conditionWithTimeout, targetWithTimeout,
                 pressureTimeout, slopeTimeout, gauge, pressureSlope, temperature, temperatureWithTimeout,
                 temperatureTimeout, temperatureSlopeTimeout, mantle, temperatureSlope);
}

bool CScrDSGWait::WriteData(ByteWriter& out) const {
  return out.Write(type, minutes, seconds, prompt, condition, target, conditionWithTimeout, targetWithTimeout,
                   pressureTimeout, slopeTimeout, gauge, pressureSlope, temperature, temperatureWithTimeout,
                   temperatureTimeout, temperatureSlopeTimeout, mantle, temperatureSlope);
}

void CScrDSGWait::AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList&) const {
  CScrScriptDSG* degas = AsDegasScript(script);
  if (!degas) return;
  const bool onGauge1 = gauge != 0;
  const auto asFloat = [](const auto& value) { return static_cast<float>(value.GetValue()); };
  const std::int32_t heater = HeaterIndex(mantle.GetValue());
  switch (type) {
    case EType::Minutes:
      return degas->AddWaitTime(MinutesToMs(minutes.GetValue()));
    case EType::Seconds:
      return degas->AddWaitTime(SecondsToMs(seconds.GetValue()));
    case EType::Prompt:
      return degas->AddWaitPrompt(firstPrompt);
    case EType::Pressure:
      return degas->AddWaitPressure(target.GetValue(), 0, condition != 0, onGauge1);
    case EType::PressureSlope:
      return degas->AddWaitPressureSlope(asFloat(pressureSlope), 0, onGauge1);
    case EType::PressureWithTimeout:
      return degas->AddWaitPressure(targetWithTimeout.GetValue(), MinutesToMs(pressureTimeout.GetValue()),
                                    conditionWithTimeout != 0, onGauge1);
    case EType::PressureSlopeWithTimeout:
      return degas->AddWaitPressureSlope(asFloat(pressureSlope), MinutesToMs(slopeTimeout.GetValue()), onGauge1);
    case EType::Temperature:
      return degas->AddWaitTemperature(asFloat(temperature), 0, heater);
    case EType::TemperatureSlope:
      return degas->AddWaitTemperatureSlope(asFloat(temperatureSlope), 0, heater);
    case EType::TemperatureWithTimeout:
      return degas->AddWaitTemperature(asFloat(temperatureWithTimeout), MinutesToMs(temperatureTimeout.GetValue()),
                                       heater);
    case EType::TemperatureSlopeWithTimeout:
      return degas->AddWaitTemperatureSlope(asFloat(temperatureSlope), MinutesToMs(temperatureSlopeTimeout.GetValue()),
                                            heater);
  }
}

CStr CScrDSGWait::GetKindName() const { return text::DsgWaitName; }

CStr CScrDSGWait::GetListingText() const {
  switch (type) {
    case EType::Minutes:
      return LoadFormat(text::DsgWaitMinutes) % minutes.GetValueText();
    case EType::Seconds:
      return LoadFormat(text::DsgWaitSeconds) % seconds.GetValueText();
    case EType::Prompt:
      return LoadFormat(text::DsgWaitPrompt) % prompt;
    case EType::Pressure:
      return LoadFormat(text::DsgWaitPressure) % ConditionText(condition) % target.GetValueText() % DsgGaugeText(gauge);
    case EType::PressureSlope:
      return LoadFormat(text::DsgWaitPressureSlope) % DsgGaugeText(gauge) % pressureSlope.GetValue();
    case EType::PressureWithTimeout:
      return LoadFormat(text::DsgWaitPressureTimeout) % ConditionText(conditionWithTimeout) %
             targetWithTimeout.GetValueText() % pressureTimeout.GetValueText() % DsgGaugeText(gauge);
    case EType::PressureSlopeWithTimeout:
      return LoadFormat(text::DsgWaitSlopeTimeout) % slopeTimeout.GetValueText() % DsgGaugeText(gauge) %
             pressureSlope.GetValue();
    case EType::Temperature:
      return LoadFormat(text::DsgWaitTemperature) % temperature.GetValueText() % mantle.GetEditText();
    case EType::TemperatureSlope:
      return LoadFormat(text::DsgWaitTemperatureSlope) % mantle.GetEditText() % temperatureSlope.GetValueText();
    case EType::TemperatureWithTimeout:
      return LoadFormat(text::DsgWaitTemperatureTimeout) % temperatureWithTimeout.GetValueText() %
             mantle.GetEditText() % temperatureTimeout.GetValueText();
    case EType::TemperatureSlopeWithTimeout:
      return LoadFormat(text::DsgWaitTempSlopeTimeout) % mantle.GetEditText() % temperatureSlopeTimeout.GetValueText() %
             temperatureSlope.GetValueText();
  }
  return GetKindName();
}

bool CScrDSGWait::GetDurationSeconds(double* value) const {
  if (type != EType::Seconds) return false;
  if (value) *value = seconds.GetValue();
  return true;
}

bool CScrDSGWait::GetDurationMinutes(double* value) const {
  if (type != EType::Minutes) return false;
  if (value) *value = minutes.GetValue();
  return true;
}
