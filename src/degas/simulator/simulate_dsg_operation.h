#pragma once

#include <deque>
#include <optional>
#include <random>

#include "degas/channels/oper_records.h"
#include "foundation/events/time_one_shot.h"
#include "link/layers/comm_transport.h"

class CSimulateDSGManual;

/// A step that a simulated port is to show, with its values.
struct SDSGSimStep {
  EDSGStep step = EDSGStep::Idle;
  std::array<float, 4> values{};

  bool operator==(const SDSGSimStep&) const = default;
};

/// Answers a degas unit's operation channel, and walks each port through the steps of what it was sent: one step
/// every two seconds, until a step where the port rests. Requests of the wrong size, and ports that do not exist, are
/// ignored. It reads its transducer and its gauge from the unit's manual side, and takes a vacuum level only where the
/// gauge reads a vacuum. As a port takes a step, the unit's valves and the port's mantle do what the step does, so that
/// the manifold's gas and the mantle follow the run as they follow manual control.
class CSimulateDSGOperation final : public CCommTransport {
 public:
  static constexpr std::uint32_t kTickMs = 2'000;

  /// `gauges` must outlive the operation.
  CSimulateDSGOperation(CCommDataLink& link, CSimulateDSGManual& gauges);

  SDSGUnitConfig& Configuration() { return config_; }
  SDSGUnitStatus& Status() { return status_; }
  const std::deque<SDSGSimStep>& Steps(std::uint32_t port) const { return steps_.at(port); }

  /// What the unit reads when the program asks, in mmHg, in place of its transducer and its gauge.
  void SetReadings(float pressure, float vacuum) {
    pressureReading_ = pressure;
    vacuumReading_ = vacuum;
  }
  float ReadPressure() const;
  float ReadVacuum() const;

  // What scripts do to the calibration.
  void MarkZeroCalibrated();
  void MarkServoCalibrated();

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void OnRequest(MessageId id, ByteSpan data);
  void OnCalibration(MessageId id, ByteSpan data);
  void OnPortRequest(MessageId id, std::uint32_t port);
  void Reply(MessageId id, Bytes data = {}) { Queue(id, std::move(data)); }

  void Program(const SDegasProgram& program);
  void Evacuate(const SEvacuateRequest& request);
  void Backfill(const SBackfillRequest& request);
  void Tick();
  /// Sets the valves and the mantle as `step` of `port` needs them.
  void Carry(std::uint32_t port, const SDSGSimStep& step);

  CSimulateDSGManual& gauges_;
  SDSGUnitConfig config_;
  std::optional<float> pressureReading_;
  std::optional<float> vacuumReading_;
  SDSGUnitStatus status_;
  PerDegasPort<std::deque<SDSGSimStep>> steps_;
  /// The vacuum that each port's evacuation is to reach, mmHg; 0 while none is under way.
  PerDegasPort<float> vacuumGoal_{};
  CTimeOneShot timer_{[this] { Tick(); }};
  std::minstd_rand random_;
};
