#include "link/simulator/scr_sim_5917.h"

#include "link/simulator/simulated_calibration.h"

CScrSim5917::CScrSim5917(CCommDataLink& link)
    : scripts_(link, EChannel::Script, *this),
      startup_(link, CSimulateStartupArm::EVariant::LongStatus),
      init_(link),
      manual_(link, scripts_),
      operation_(link, init_.Calibration()) {}

template <class Command>
void CScrSim5917::ApplyManual(ByteSpan payload) {
  if (Command command; wire::Take(payload, command)) manual_.Apply(command);
}

void CScrSim5917::SimulateRecord(const SScriptRecord& record) {
  switch (static_cast<EAnalyzerCommand>(record.type)) {
    case EAnalyzerCommand::Servo:
      return ApplyManual<SServoCommand>(record.payload);
    case EAnalyzerCommand::Valves:
      return ApplyManual<SValveCommand>(record.payload);
    case EAnalyzerCommand::Furnace:
      return ApplyManual<SFurnaceCommand>(record.payload);
    case EAnalyzerCommand::Elevator:
      return ApplyManual<SElevatorCommand>(record.payload);
    case EAnalyzerCommand::MassFlow:
      return ApplyManual<SMassFlowCommand>(record.payload);
    case EAnalyzerCommand::MassFlowFullScales:
      return ApplyManual<SMassFlowFullScales>(record.payload);
    case EAnalyzerCommand::ZeroCalibration:
      return CalibrateTransducers(record.payload, simulated_calibration::ZeroTransducers);
    case EAnalyzerCommand::MatchCalibration:
      return CalibrateTransducers(record.payload, simulated_calibration::MatchTransducers);
    case EAnalyzerCommand::ServoCalibration:
      return simulated_calibration::CalibrateServo(init_.Calibration());
    case EAnalyzerCommand::VolumeCalibration:
      return CalibrateVolume(record.payload);
    default:
      return;
  }
}

void CScrSim5917::CalibrateTransducers(ByteSpan payload,
                                       void (*calibrate)(SCalRecord&, const STransducerCalibration&)) {
  if (STransducerCalibration request; wire::Take(payload, request)) calibrate(init_.Calibration(), request);
}

void CScrSim5917::CalibrateVolume(ByteSpan payload) {
  SVolumeCalibration request;
  if (!wire::Take(payload, request) || !std::in_range<std::uint16_t>(request.repeatCount)) return;
  for (std::uint32_t repeat = 0; repeat < request.repeatCount; ++repeat) {
    const auto offset = static_cast<float>(repeat);
    scripts_.Records().CommitRecord(0,
                                    std::array{request.referenceVolume + offset, request.referenceVolume / 2 + offset});
  }
}
