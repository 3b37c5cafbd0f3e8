#include "eventlog_security/test_unit.h"
#include "foundation/storage/subset_types.h"
#include "instrument/calibration/cal_system.h"
#include "instrument/startup/instrument_com_base.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "instrument/unit/scr_log_monitor.h"
#include "link/channels/scr_comm_transport.h"
#include "samples/test_sample.h"
#include "unit_fixture.h"

namespace {

class LogMonitor : public UnitTest {
 protected:
  void Restart() {
    system.reset();
    system.emplace(std::make_shared<CInstrumentComBase>(), config);
    system->AttachInstrument(
        std::make_unique<CInstrument>(SManualStatusRecord{}, SAnalyzerStatus{}, manual, operation, scripts, config),
        std::make_unique<CCalSystem>(config, init, system->GetEventLog()));
  }

  /// Announces that the analyzer holds these records, and hands out those that are asked for. Returns their numbers.
  std::vector<int> Serve(SLogRange held, CUnitLogRecord record = {}) {
    unit.Queue(script_message::State, wire::Encode(SScriptState{.log = held}));
    std::vector<int> fetched;
    for (test::RunPostedCalls(); !unit.messages.empty() && fetched.size() < 100; test::RunPostedCalls()) {
      std::uint32_t number = 0;
      EXPECT_THAT(unit.messages, ElementsAre(testing::Key(script_message::ReqLogRecords)));
      EXPECT_TRUE(wire::Decode(std::exchange(unit.messages, {}).front().second, number));
      fetched.push_back(record.number = static_cast<std::uint16_t>(number));
      record.length = CUnitLogRecord::kWireSize;
      unit.Queue(script_message::LogRecords, wire::Encode(record));
    }
    return fetched;
  }

  void SetUp() override {
    config = ConfigWithSerial(L"DEMO");
    Restart();
  }

  CComInitFE init{link.program};
  CComManualFE manual{link.program};
  CComOperFE operation{link.program};
  CScrCommTransport scripts{link.program, EChannel::Script};
  Mailbox unit{link.unit, EChannel::Script};
  std::optional<CInstrumentSystem5917> system;
};

TEST_F(LogMonitor, FetchesEachRecordOnceAcrossRestartsWrapsAndLosses) {
  EXPECT_THAT(Serve({10, 13}), ElementsAre(10, 11, 12));
  Restart();
  EXPECT_THAT(Serve({10, 15}), ElementsAre(13, 14));
  EXPECT_THAT(Serve({0, 2}), ElementsAre(0, 1)) << "the analyzer has emptied its log";
  EXPECT_THAT(Serve({65533, 65535}), ElementsAre(65533, 65534));
  EXPECT_THAT(Serve({65533, 2}), ElementsAre(65535, 0, 1));
  EXPECT_THAT(Serve({65534, 3}), ElementsAre(2));
  EXPECT_EQ(test::BytesOf(system->GetLogMonitor()), Hex("01 FEFF 0300 0300 0000") + Bytes(18));
}

TEST_F(LogMonitor, ARecordsFlagsSayWhereItGoes) {
  const CFileSpec file = test::HomeFile(L"samples/a.SMP");
  {
    TestSample sample(&files.manager, file, EAccessMode::Edit);
    system->GetLogMonitor().SetTargetLog(2, sample.GetSampleLog());
    Serve({0, 1}, {.messageCode = 208, .flags = 0x3B});
    Serve({0, 2}, {.messageCode = 222, .flags = 0x04});
    Serve({0, 3}, {.messageCode = 200, .flags = 0x80, .kind = 1});
    Serve({0, 4}, {.messageCode = 117, .flags = 0x40});
    system->GetLogMonitor().SetTargetLog(2, nullptr);
  }
  TestSample saved(&files.manager, file, EAccessMode::Read);
  ASSERT_EQ(saved.GetSampleLog()->GetEntryCount(), 1);
  EXPECT_EQ(saved.GetSampleLog()->GetEntry(0).text, L"Testing for leaks");
  EXPECT_THAT(TextsOf(system->GetEventLog()->CreateIterator(0, AllEvents())), ElementsAre(L"Idle"));
  EXPECT_THAT(messages.Shown(), ElementsAre(L"Unit 1 (DEMO): Analyzer message 117"));
}

}  // namespace
