#pragma once

#include "link/records/analyzer_commands.h"
#include "link/script/script_base.h"

/// A command script for the analyzer.
class CScrScript5917 : public CScrScriptBase {
 public:
  using CScrScriptBase::CScrScriptBase;

  void AddCommand0(const SServoCommand& servo);
  void AddValveLists(const SValveCommand& valves);
  void AddCommand2(const SFurnaceCommand& furnace);
  void AddElevator(std::uint32_t port, EElevatorMove move);
  /// Sets the flow of a mass-flow controller.
  void AddSetpoint(std::uint32_t controller, float flow);
  void AddCommand5(const PerPort<float>& massFlowFullScales);
  void AddCommand6(const std::array<float, 12>& values);
  void AddZeroCalibration(const STransducerCalibration& calibration);
  void AddMatchCalibration(const STransducerCalibration& calibration);
  void AddServoCalibration(std::uint32_t nitrogenInlet);
  void AddVolumeCalibration(const SVolumeCalibration& calibration);
};
