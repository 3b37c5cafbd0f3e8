#pragma once

#include "link/records/analyzer_layout.h"

/// Any other value also means power control.
enum class EFurnaceMode : std::int32_t { Temperature = 0, Off = 1, Power = 2 };

enum class EElevatorPosition : std::int32_t { Raised = 0, Lowered = 1, Between = 2, Rising = 3, Lowering = 4 };

/// One quantity at the ports and the manifold, each with the second value that the readings view shows beside it.
struct SSensorReadings {
  PerPosition<float> value{};
  PerPosition<float> second{};
  WIRE_LAYOUT(64, value, wire::Reserved<4>{}, second, wire::Reserved<4>{})
};

/// The state of the analyzer's sensors and actuators.
struct SManualStatusRecord {
  SSensorReadings highRangePressure;
  SSensorReadings lowRangePressure;
  SSensorReadings temperature;
  PerPort<float> sampleTemperature{};
  PerPort<float> secondSampleTemperature{};
  PerPort<float> furnaceTemperature{};
  PerPort<float> furnaceTarget{};
  PerPort<float> furnaceRate{};
  PerPort<float> furnacePowerPercent{};
  PerPort<EFurnaceMode> furnaceMode{};
  PerPort<EElevatorPosition> elevatorPosition{};
  PerPort<bool> elevatorLocked{};  ///< The elevator may not be lowered.
  PerPort<float> flowTarget{};
  PerPort<float> flowFullScale{};
  PerPort<float> flow{};
  std::array<bool, valve::kCount> valveOpen{};
  float flowGasConstant = 0;
  bool servoRunning = false;
  std::int32_t servoMode = 0;
  float servoTarget = 0;
  float vacuumLevel = 0;
  float secondVacuumLevel = 0;
  WIRE_LAYOUT(688, highRangePressure, lowRangePressure, temperature, sampleTemperature, secondSampleTemperature,
              furnaceTemperature, furnaceTarget, furnaceRate, furnacePowerPercent, furnaceMode, elevatorPosition,
              elevatorLocked, flowTarget, flowFullScale, flow, valveOpen, flowGasConstant, servoRunning, servoMode,
              servoTarget, wire::Reserved<4>{}, vacuumLevel, secondVacuumLevel)
};
