#include "degas/script/script_dsg.h"
#include "degas_fixtures.h"

namespace {

namespace message = degas_operation;
using Message = Mailbox::Message;

struct DegasOperationChannel : testing::Test {
  void ReplyStatus() { Reply(unit, message::Status, Bytes(152)); }

  LocalLink link;
  Mailbox unit{link.unit, EChannel::DegasOperation};
  CComDSGOpFE operation{link.program};
  DegasRequester a;
  DegasRequester b;
  DegasRequester c;
};

TEST_F(DegasOperationChannel, RequestsHaveTheirIdsAndBytes) {
  operation.RequestStart(a);
  operation.RequestConfiguration(degas_read_reason::Calibration, a);
  operation.SendVacuumLevel({0.05F, 7}, a);
  operation.SendPressureScale({1, 2}, a);
  operation.RequestStatus(a);
  operation.SendPortCheck(2);
  operation.SendPortCancel(3);
  operation.SendPortRunEnded(4);
  operation.SendPortSkip(5);
  test::RunPostedCalls();
  EXPECT_THAT(unit.messages,
              ElementsAre(Message{0, {}}, Message{1, Hex("01000000")}, Message{5, Hex("cdcc4c3d 07000000")},
                          Message{4, Hex("01000000 02000000")}, Message{9, {}}, Message{13, Hex("02000000")},
                          Message{14, Hex("03000000")}, Message{15, Hex("04000000")}, Message{16, Hex("05000000")}));
}

TEST_F(DegasOperationChannel, EachRequesterGetsItsOwnReplyInOrder) {
  operation.RequestStart(a);
  operation.RequestConfiguration(degas_read_reason::Initialisation, b);
  operation.SendDegasProgram({});  // Not answered, so it waits for nothing.
  operation.RequestStatus(c);
  Reply(unit, message::StartReply, Bytes(12));  // The wrong size reaches nobody.
  Reply(unit, message::StartReply, Bytes(8));
  Reply(unit, message::Configuration, Bytes(72));
  Reply(unit, message::Status, Bytes(152));
  EXPECT_THAT(a.events, ElementsAre("start"));
  EXPECT_THAT(b.events, ElementsAre("configuration"));
  EXPECT_THAT(c.events, ElementsAre("status"));
}

TEST_F(DegasOperationChannel, RepliesWithoutDataTakeAnyAndOthersNeedTheirSize) {
  operation.SendConfiguration({}, a);
  operation.StartOperation(b);
  operation.ReadVacuum(c);
  operation.SendRequest6({}, c);
  Reply(unit, message::ConfigurationStored, Bytes(4));
  Reply(unit, message::OperationStarted);
  Reply(unit, message::VacuumReading, Bytes(3));
  Reply(unit, message::VacuumReading, Hex("6f12833a"));
  Reply(unit, message::CalibrationDone, Hex("01000000"));
  Reply(unit, 108, Bytes(4));
  EXPECT_THAT(a.events, ElementsAre("stored"));
  EXPECT_THAT(b.events, ElementsAre("started"));
  EXPECT_THAT(c.events, ElementsAre("done 1"));
  EXPECT_THAT(c.readings, ElementsAre(0.001F));
}

TEST_F(DegasOperationChannel, ARequesterThatIsGoneGetsNothing) {
  auto gone = std::make_unique<DegasRequester>();
  operation.RequestStatus(*gone);
  operation.RequestStatus(a);
  gone.reset();
  ReplyStatus();
  ReplyStatus();
  EXPECT_THAT(a.events, ElementsAre("status"));
}

TEST(DegasManualChannel, AsksForTheStateAndSendsScriptsUnanswered) {
  LocalLink link;
  Mailbox unit{link.unit, EChannel::DegasManual};
  CComDSGManFE manual{link.program};
  DegasRequester a;
  manual.RequestManualState(a);
  CScrScriptDSG script(1024);
  script.AddSetServo(760, true);
  manual.SendScript(script);
  test::RunPostedCalls();
  EXPECT_THAT(unit.messages, ElementsAre(Message{0, {}}, Message{1, Hex("07000000 08000000 00003e44 01000000")}));
  Reply(unit, degas_manual::State, Bytes(191));
  Reply(unit, degas_manual::State, Bytes(192));
  EXPECT_THAT(a.events, ElementsAre("manual"));
}

TEST(DegasScript, RecordsHaveTheirTypesLengthsAndPayloads) {
  CScrScriptDSG script(1024);
  script.AddWaitTime(MinutesToMs(1.5));
  script.AddWaitTime(SecondsToMs(2.25));
  script.AddWaitPrompt(3);
  script.AddWaitPressure(0.5, 0, true, false);
  script.AddSetValves({.open = {3}});
  script.AddWaitTemperature(80, 1000, HeaterIndex(1));
  script.AddZeroCalibration();
  EXPECT_EQ(script.GetBytes(),
            Hex("00000000 08000000 905f0100 00000000") + Hex("00000000 08000000 ca080000 00000000") +
                Hex("01000000 08000000 00000000 03000000") +
                Hex("02000000 18000000 000000000000e03f 00000000 00000000 01000000 00000000") +
                Hex("06000000 78000000 03000000 ff000000") + Bytes(32) + Hex("ff000000") + Bytes(36) + Hex("ff000000") +
                Bytes(36) + Hex("04000000 10000000 0000a042 e8030000 01000000 00000000") + Hex("0e000000 00000000"));
  EXPECT_FALSE(script.HasOverflowed());
  EXPECT_EQ(HeaterIndex(0), 0);
  EXPECT_EQ(HeaterIndex(6), 5);
}

TEST(DegasScript, ARecordGoesInOnlyWithAByteToSpare) {
  struct Case {
    std::size_t left;
    bool servoFits;
  };
  for (const Case& each : {Case{16, false}, Case{17, true}, Case{20, true}}) {
    CScrScriptDSG script(32 + each.left);
    script.AddWaitTime(1);  // 16 bytes each
    script.AddWaitPrompt(1);
    ASSERT_EQ(script.GetBytes().size(), 32u);
    script.AddWaitPressure(1, 0, false, false);  // 32 bytes do not fit into 20
    EXPECT_TRUE(script.HasOverflowed());
    script.AddSetServo(1, true);  // 16 bytes
    EXPECT_EQ(script.GetBytes().size(), each.servoFits ? 48u : 32u) << each.left;
  }
}

}  // namespace
