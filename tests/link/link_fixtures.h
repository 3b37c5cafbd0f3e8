#pragma once

#include <gmock/gmock.h>

#include <random>

#include "link/channels/com_init_fe.h"
#include "link/channels/com_manual_fe.h"
#include "link/channels/com_oper_fe.h"
#include "link/layers/comm_physical_local.h"
#include "support/environment.h"

using test::Hex;
using testing::ElementsAre;
using testing::IsEmpty;

inline Bytes RandomBytes(std::size_t count, std::mt19937& random) {
  Bytes bytes(count);
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

inline Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
  return {bytes.begin() + offset, bytes.begin() + offset + count};
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// A transport that keeps what happens to it.
struct Mailbox : CCommTransport {
  using Message = std::pair<int, Bytes>;

  Mailbox(CCommDataLink& link, EChannel channel) : CCommTransport(link, channel, 400'000) {}
  void OnMessage(MessageId id, ByteSpan data) override { messages.emplace_back(id, Bytes(data.begin(), data.end())); }
  void OnMessageSent(MessageId id) override { sent.push_back(id); }
  void OnMessageDiscarded(MessageId id) override { discarded.push_back(id); }

  std::vector<Message> messages;
  std::vector<int> sent;
  std::vector<int> discarded;
};

/// The program's data link, joined to a unit's data link on which a test puts its own channels.
struct LocalLink {
  CCommPhysicalLocal physical;
  CCommDataLink program{physical};
  CCommDataLink& unit = physical.GetLink();
};

/// Keeps the replies of the three request channels.
struct Requester final : CComInitFENotify, CComManualFENotify, CComOperFENotify {
  void OnConfigWord(std::uint32_t word) override { configWord = word; }
  void OnCalibration(const SCalRecord& record, std::uint32_t code) override { calibration = {record, code}; }
  void OnTables(const SInstCalSummary& summary) override {
    tables = summary;
    events.push_back("tables");
  }
  void OnCalibrationStored() override { events.push_back("stored"); }
  void OnNormalOperation() override { events.push_back("normal"); }
  void OnManualState(const SManualStatusRecord& record) override { manual.push_back(record); }
  void OnReply100(const SAnalyzerStatus& reply) override { statuses.push_back(reply); }
  void OnReply101(const SPointReply& reply) override { point = reply; }
  void OnReply102(const SPointSeries& reply) override { first = reply; }
  void OnReply103(const SPointReply& reply) override { point = reply; }
  void OnReply104(const SPointSeries& reply) override { second = reply; }
  void OnReply105(const SFreeSpaceReply& reply) override { freeSpace = reply; }
  void OnReply106(const STaskEvents& reply) override { tasks = reply; }
  void OnReply107(const SLeakTests& reply) override { leaks = reply; }
  void OnReply108(bool calibrated) override { results.push_back(calibrated); }

  std::uint32_t configWord = 0;
  SCalibrationReply calibration;
  SInstCalSummary tables;
  std::vector<std::string> events;
  std::vector<SManualStatusRecord> manual;
  std::vector<SAnalyzerStatus> statuses;
  SPointReply point;
  SPointSeries first;
  SPointSeries second;
  SFreeSpaceReply freeSpace;
  STaskEvents tasks;
  SLeakTests leaks;
  std::vector<bool> results;
};

/// A port that evacuates, tests for leaks with a limit of 0.5, and measures at 100, 200 and 400 mmHg.
inline SPortDefinition ShortAnalysis() {
  SPortDefinition port{.inUse = true, .taskCount = 3, .targetCount = 3, .targets = {{{100}, {200}, {400}}}};
  port.tasks[0].SetDetails(SEvacuationTaskDetails{});
  port.tasks[1].SetDetails(SLeakTaskDetails{0.5});
  port.tasks[2].SetDetails(SAnalysisTaskDetails{});
  return port;
}
