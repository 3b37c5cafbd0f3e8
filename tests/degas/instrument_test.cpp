#include "degas/unit/instrument_dsg.h"
#include "degas_fixtures.h"
#include "foundation/profile.h"
#include "link/channels/scr_comm_transport.h"
#include "support/data_folders.h"

namespace {

std::shared_ptr<CInstConfig529> ConfigWithSerial(const CStr& serial) {
  EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Drystage 1", L"Serial", serial));
  return CreateConfig529(1);
}

struct StatusLog final : CDSGStatusListener {
  void OnUnitStatus(const SDSGUnitStatus& status) override { steps.push_back(status.ports[0].step); }
  std::vector<EDSGStep> steps;
};

/// A degas unit that the test answers by hand.
class DegasInstrument : public testing::Test {
 protected:
  void Make(const CStr& serial) {
    instrument = std::make_unique<CInstrumentDSG>(
        ConfigWithSerial(serial), std::make_unique<CScrCommTransport>(link.program, EChannel::DegasScript),
        std::make_unique<CComDSGOpFE>(link.program), SDSGUnitStatus{}, std::make_unique<CComDSGManFE>(link.program),
        SDSGManualState{});
    instrument->AddStatusListener(&log);
  }
  /// The ids of the requests that the unit received since the last call.
  std::vector<int> Requests(Mailbox& channel) {
    test::RunPostedCalls();
    std::vector<int> ids;
    for (const auto& [id, data] : std::exchange(channel.messages, {})) ids.push_back(id);
    return ids;
  }
  void Tick(int count = 1) { test::Clock().Advance(count * CInstrumentDSG::kPollMs); }

  test::DataFolders files;
  LocalLink link;
  Mailbox manual{link.unit, EChannel::DegasManual};
  Mailbox operation{link.unit, EChannel::DegasOperation};
  StatusLog log;
  std::unique_ptr<CInstrumentDSG> instrument;
};

TEST_F(DegasInstrument, PollsTheManualStateAndAfterEachTheStatus) {
  Make(L"1234");
  EXPECT_THAT(Requests(manual), IsEmpty());
  Tick();
  EXPECT_THAT(Requests(manual), ElementsAre(degas_manual::ReqState));
  Tick(3);
  EXPECT_THAT(Requests(manual), IsEmpty()) << "one request at a time";

  SDSGManualState state;
  state.pressure = 12;
  Reply(manual, degas_manual::State, wire::Encode(state));
  EXPECT_EQ(instrument->GetManualSource().GetState().pressure, 12.0F);
  EXPECT_THAT(Requests(operation), ElementsAre(degas_operation::ReqStatus));
  SDSGUnitStatus status;
  status.ports[0].step = EDSGStep::Soaking;
  Reply(operation, degas_operation::Status, wire::Encode(status));
  EXPECT_THAT(log.steps, ElementsAre(EDSGStep::Soaking));
  EXPECT_EQ(instrument->GetLastStatus(), status);

  Tick();
  EXPECT_THAT(Requests(manual), ElementsAre(degas_manual::ReqState));
}

TEST_F(DegasInstrument, AUnitThatStopsAnsweringIsNoLongerPolled) {
  Make(L"1234");
  Tick();
  Reply(manual, degas_manual::State, Bytes(192));
  Tick(61);
  EXPECT_TRUE(instrument->IsPolling());
  Tick();
  EXPECT_FALSE(instrument->IsPolling()) << "after 61 ticks of waiting for the status";
  Tick(10);
  EXPECT_THAT(Requests(manual), ElementsAre(degas_manual::ReqState));
  EXPECT_THAT(Requests(operation), ElementsAre(degas_operation::ReqStatus));
}

TEST_F(DegasInstrument, ADemoUnitIsPolledForEver) {
  Make(L"DEMO2");
  Tick(200);
  EXPECT_TRUE(instrument->IsPolling());
  EXPECT_THAT(Requests(manual), ElementsAre(degas_manual::ReqState));
}

}  // namespace
