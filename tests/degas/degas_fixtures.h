#pragma once

#include "degas/channels/com_dsg_man_fe.h"
#include "degas/channels/com_dsg_op_fe.h"
#include "link/link_fixtures.h"
#include "support/manual_clock.h"

/// Keeps the replies of a degas unit's two request channels, in the order in which they came.
struct DegasRequester final : CComDSGOpFENotify, CComDSGManFENotify {
  void OnStartReply() override { events.push_back("start"); }
  void OnConfiguration(const SDSGUnitConfig& block) override {
    events.push_back("configuration");
    configurations.push_back(block);
  }
  void OnConfigurationStored() override { events.push_back("stored"); }
  void OnOperationStarted() override { events.push_back("started"); }
  void OnCalibrationDone(std::uint32_t result) override { events.push_back("done " + std::to_string(result)); }
  void OnVacuumReading(float value) override { readings.push_back(value); }
  void OnPressureReading(float value) override { readings.push_back(value); }
  void OnStatus(const SDSGUnitStatus& status) override {
    events.push_back("status");
    statuses.push_back(status);
  }
  void OnManualState(const SDSGManualState& state) override {
    events.push_back("manual");
    manualStates.push_back(state);
  }

  std::vector<std::string> events;
  std::vector<SDSGUnitConfig> configurations;
  std::vector<SDSGUnitStatus> statuses;
  std::vector<SDSGManualState> manualStates;
  std::vector<float> readings;
};

/// Sends a message of the unit, and lets it arrive.
inline void Reply(Mailbox& unit, MessageId id, Bytes data = {}) {
  unit.Queue(id, std::move(data));
  test::RunPostedCalls();
}
