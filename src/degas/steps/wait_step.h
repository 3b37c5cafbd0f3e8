#pragma once

#include "degas/steps/dsg_step.h"
#include "units/value_types/degas_values.h"

/// Holds a degas script until a time has passed, the operator lets it go on, or a pressure or a heater's temperature
/// reaches a target or settles; some of the waits end after a time-out as well. Its prompt is its one message, whatever
/// it waits for.
class CScrDSGWait final : public TScrDSGStep<CScrDSGWait, dsg_step::Wait> {
 public:
  enum class EType : std::uint16_t {
    Minutes = 0,
    Seconds = 1,
    Prompt = 2,
    Pressure = 3,
    PressureSlope = 4,
    PressureWithTimeout = 5,
    PressureSlopeWithTimeout = 6,
    Temperature = 7,
    TemperatureSlope = 8,
    TemperatureWithTimeout = 9,
    TemperatureSlopeWithTimeout = 10,
  };
  static constexpr int kTypeCount = 11;

  CScrDSGWait() { CScrDSGWait::SetDefaults(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  /// What it waits for, and how long, in the step list as in the printed script.
  CStr GetListingText() const override;
  /// The run names the step by its kind: a timed wait shows its time beside it, as it passes.
  CStr GetShortText() const override { return GetKindName(); }
  std::uint16_t GetWaitPromptCount() const override { return 1; }
  CStr GetWaitPromptText(std::uint16_t index) const override { return index == 0 ? prompt : CStr(); }
  bool GetDurationSeconds(double* seconds) const override;
  bool GetDurationMinutes(double* minutes) const override;

  EType type = EType::Minutes;
  DScrDSGTimeMin minutes;
  DScrDSGTimeSec seconds;
  CStr prompt;
  /// Of a pressure wait without and with a time-out: 0 or 1, which the unit takes as below or above the target.
  std::uint16_t condition = 0;
  DServoTarget3 target;
  std::uint16_t conditionWithTimeout = 0;
  DServoTarget3 targetWithTimeout;
  DScrDSGTimeMin pressureTimeout;
  DScrDSGTimeMin slopeTimeout;
  /// 0 or 1, of every pressure wait.
  std::uint16_t gauge = 0;
  DScrDSGPressSlope pressureSlope;
  DTempCHeaterDegas temperature;
  DTempCHeaterDegas temperatureWithTimeout;
  DScrDSGTimeMin temperatureTimeout;
  DScrDSGTimeMin temperatureSlopeTimeout;
  DScrDSGMantleNum mantle;
  DScrDSGTempSlope temperatureSlope;
};

/// The text of a gauge, 0 or 1, of the wait and outgas steps.
CStr DsgGaugeText(std::uint16_t gauge);
