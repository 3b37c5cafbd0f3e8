#include "link/script/script_5917.h"

void CScrScript5917::AddCommand0(const SServoCommand& servo) {
  AddRecord(EAnalyzerCommand::Servo, wire::Encode(servo));
}

void CScrScript5917::AddValveLists(const SValveCommand& valves) {
  AddRecord(EAnalyzerCommand::Valves, wire::Encode(valves));
}

void CScrScript5917::AddCommand2(const SFurnaceCommand& furnace) {
  AddRecord(EAnalyzerCommand::Furnace, wire::Encode(furnace));
}

void CScrScript5917::AddElevator(std::uint32_t port, EElevatorMove move) {
  AddRecord(EAnalyzerCommand::Elevator, wire::Encode(SElevatorCommand{port, move}));
}

void CScrScript5917::AddSetpoint(std::uint32_t controller, float flow) {
  AddRecord(EAnalyzerCommand::MassFlow, wire::Encode(SMassFlowCommand{controller, flow}));
}

void CScrScript5917::AddCommand5(const PerPort<float>& massFlowFullScales) {
  AddRecord(EAnalyzerCommand::MassFlowFullScales, wire::Encode(massFlowFullScales));
}

void CScrScript5917::AddCommand6(const std::array<float, 12>& values) {
  AddRecord(EAnalyzerCommand::TwelveValues, wire::Encode(values));
}

void CScrScript5917::AddZeroCalibration(const STransducerCalibration& calibration) {
  AddRecord(EAnalyzerCommand::ZeroCalibration, wire::Encode(calibration));
}

void CScrScript5917::AddMatchCalibration(const STransducerCalibration& calibration) {
  AddRecord(EAnalyzerCommand::MatchCalibration, wire::Encode(calibration));
}

void CScrScript5917::AddServoCalibration(std::uint32_t nitrogenInlet) {
  AddRecord(EAnalyzerCommand::ServoCalibration, wire::Encode(nitrogenInlet));
}

void CScrScript5917::AddVolumeCalibration(const SVolumeCalibration& calibration) {
  AddRecord(EAnalyzerCommand::VolumeCalibration, wire::Encode(calibration));
}
