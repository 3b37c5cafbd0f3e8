#include "link/channels/comm_startup_fe.h"
#include "link/channels/scr_comm_transport.h"
#include "link/script/script_base.h"
#include "link/simulator/scr_sim_5917.h"
#include "link_fixtures.h"

namespace {

using Message = Mailbox::Message;

void Reply(Mailbox& unit, MessageId id, Bytes data = {}) {
  unit.Queue(id, std::move(data));
  test::RunPostedCalls();
}

struct OperationChannel : testing::Test {
  void ReplyStatus() { Reply(unit, 100, Bytes(704)); }

  LocalLink link;
  Mailbox unit{link.unit, EChannel::Operation};
  CComOperFE operation{link.program};
  Requester a;
  Requester b;
};

TEST_F(OperationChannel, RequestsHaveTheirIdsAndBytes) {
  const SPortMask mask{{false, true, false, false, false, false, true}};
  const Bytes maskBytes = Hex("00000000 01000000 00000000 00000000 00000000 00000000 01000000 00000000");
  operation.SendVacuumGaugePoint(a, {ECalPoint::High, 1, 2});
  operation.SendTemperaturePoint(a, {5, ECalPoint::High, 1, 2});
  operation.SendPressureScale10(a, {mask, 1, 2});
  operation.SendVolumes({1, 2});
  operation.ResetPressure(a);
  operation.ReqSecondPoint(a, 1, 2);
  operation.ReqLeakTests(a, 4);
  operation.CancelOperation(mask);
  test::RunPostedCalls();
  EXPECT_THAT(
      unit.messages,
      ElementsAre(Message{1, Hex("01000000 0000803F 02000000")}, Message{3, Hex("05000000 01000000 0000803F 02000000")},
                  Message{5, maskBytes + Hex("0000803F 02000000")}, Message{6, Hex("0000803F 02000000")},
                  Message{10, {}}, Message{16, Hex("01000000 02000000")}, Message{20, Hex("04000000")},
                  Message{24, maskBytes}));
}

TEST_F(OperationChannel, RepliesGoToTheOldestRequesterAndBadOnesToNobody) {
  ReplyStatus();
  operation.ReqStatus(a);
  operation.ReqFirstSeries(b, 1);
  operation.ReqStatus(b);
  Reply(unit, 100, Bytes(703));
  Reply(unit, 108, Bytes(4));
  Reply(unit, 99);
  ReplyStatus();
  EXPECT_EQ(a.statuses.size(), 1u);
  EXPECT_THAT(a.results, IsEmpty());

  Reply(unit, 102, Hex("06000000 01000000") + Bytes(32'000));  // A seventh port.
  EXPECT_EQ(b.first.count, 0u);
  Reply(unit, 102, Hex("01000000 E9030000") + Bytes(32'000));  // 1001 points.
  EXPECT_EQ(b.first.Items().size(), 1000u);
  ReplyStatus();
  EXPECT_EQ(b.statuses.size(), 1u);
}

TEST_F(OperationChannel, LostRequestsDoNotShiftLaterReplies) {
  operation.ReqStatus(*std::make_unique<Requester>());
  operation.ReqStatus(b);
  ReplyStatus();
  EXPECT_THAT(b.statuses, IsEmpty());
  ReplyStatus();

  operation.ReqStatus(a);
  link.program.Restart();
  test::RunPostedCalls();
  while (operation.StartBatch()) {
  }
  EXPECT_FALSE(operation.ReqStatus(a));
  test::RunPostedCalls();

  operation.ReqStatus(b);
  ReplyStatus();
  EXPECT_THAT(a.statuses, IsEmpty());
  EXPECT_EQ(b.statuses.size(), 2u);
}

TEST(StartupChannel, ParsesDottedAddresses) {
  EXPECT_EQ(ParseDottedAddress(L"1.2.3.4x"), (Ipv4Bytes{1, 2, 3, 4}));
  EXPECT_EQ(ParseDottedAddress(L"300.0.0.1"), (Ipv4Bytes{44, 0, 0, 1}));
  EXPECT_FALSE(ParseDottedAddress(L"1,2.3.4"));
  EXPECT_FALSE(ParseDottedAddress(L"1.2.3"));
}

TEST(StartupChannel, ServesUploadBlocksWithinReason) {
  struct Startup final : CCommStartupFE {
    using CCommStartupFE::CCommStartupFE;
    void OnUploadDone(std::uint8_t, EUploadResult result) override { results.push_back(static_cast<int>(result)); }
    std::vector<int> results;
  };
  LocalLink link;
  Mailbox unit(link.unit, EChannel::Startup);
  Startup startup(link.program);
  const CFileSpec image = test::HomeFile(L"unit.BIN");

  startup.StartUpload(image, 1);
  Reply(unit, 7, Hex("00000000 04000000"));
  Reply(unit, 9, Hex("00"));
  test::WriteFile(image, "ABCD");
  startup.StartUpload(image, 1);
  Reply(unit, 7, Hex("00000000 FFFFFFFF"));
  Reply(unit, 7, Hex("02000000 04000000"));
  Reply(unit, 9, Hex("03"));
  EXPECT_FALSE(startup.SetAddress(L"10.1.2", L"255.255.0.0"));
  EXPECT_TRUE(startup.SetAddress(L"10.1.2.3", L"255.255.0.0"));
  test::RunPostedCalls();

  EXPECT_THAT(startup.results, ElementsAre(2, 3));
  EXPECT_THAT(unit.messages, ElementsAre(Message{6, Hex("01 04000000")}, Message{8, Hex("43440000")},
                                         Message{10, Hex("0A010203 FFFF0000")}));
}

struct ScriptSink final : CScrStateNotify, CScrDataNotify, CInitItemNotify {
  explicit ScriptSink(CScrCommTransport& transport) : CScrStateNotify(&transport), CScrDataNotify(&transport) {
    CScrStateNotify::Register();
    CScrDataNotify::Register();
  }
  void Note(const char* what, int value) { log += what + std::to_string(value) + ' '; }
  std::string Take() { return std::exchange(log, {}); }

  void OnValue4(EScriptState state) override { Note("state", static_cast<int>(state)); }
  void OnFlag5(bool suspended) override { Note("suspended", suspended); }
  void OnState(std::uint32_t word) override { Note("word", static_cast<int>(word)); }
  void OnPair6(const SScriptProgress& progress) override { Note("step", progress.currentStep); }
  void OnScriptValue(int value) override { Note("value", value); }
  void OnGroup12(const SWaitPrompt& prompt) override { Note("wait", prompt.number); }
  void OnGroup18(const SDataPrompt& prompt) override { Note("ask", prompt.number); }
  void OnStateDone() override { log += "done "; }
  void OnRecordInfo(const SLogRange& range) override { Note("log", range.end); }
  void OnStream(std::uint16_t stream, const SStreamState&) override { Note("stream", stream); }
  void OnRecord(const CUnitLogRecord& record) override { Note("record", record.number); }
  void OnRecordId(std::uint16_t number) override { Note("id", number); }
  void OnRecordsDone() override { log += "fetched "; }
  void OnItemReady() override { log += "ready "; }

  std::string log;
};

struct ScriptChannel : testing::Test {
  LocalLink link;
  Mailbox unit{link.unit, EChannel::Script};
  CScrCommTransport transport{link.program, EChannel::Script};
  ScriptSink sink{transport};
};

TEST_F(ScriptChannel, TellsSinksWhatChangedAndNewSinksEverything) {
  const Bytes head = Hex("09000000 01 01 0200 0300  0100 01 00 0400  0100 01 00 0500  0000 0600");
  const Bytes stream = Hex("0000 0100 0200 0000");
  transport.SetReadyNotify(&sink);
  Reply(unit, 11, head + Hex("0100") + stream);
  EXPECT_EQ(sink.Take(), "word9 state1 suspended1 step2 wait4 ask5 log6 stream0 ready done ");
  EXPECT_EQ(ScriptSink(transport).Take(), "value-1 state1 suspended1 step2 wait4 ask5 done log6 stream0 ");

  Reply(unit, 11, head + Hex("0200") + stream);  // An entry is missing.
  EXPECT_EQ(sink.Take(), "");
  Reply(unit, 11, head + Hex("8100") + stream + Bytes(128 * 8));
  EXPECT_EQ(sink.Take(), "stream128 done ");
}

TEST_F(ScriptChannel, LogRecordsGoToTheSinkThatAsked) {
  const Bytes records = Hex("0400 0700 0400 0800");
  Reply(unit, 12, records);
  transport.ReqRecords(7, sink);
  Reply(unit, 12, Hex("0000 0700"));
  EXPECT_EQ(sink.Take(), "");
  Reply(unit, 12, records);
  EXPECT_EQ(sink.Take(), "record7 id7 record8 id8 fetched ");

  transport.ReqRecords(9, *std::make_unique<ScriptSink>(transport));
  Reply(unit, 12, records);
  EXPECT_EQ(sink.Take(), "");
  EXPECT_THAT(unit.messages, ElementsAre(Message{1, Hex("07000000")}, Message{1, Hex("09000000")}));
}

TEST(Channels, NeitherSideIsHarmedByRandomMessages) {
  LocalLink link;
  CScrSim5917 analyzer(link.unit);
  CCommStartupFE startup(link.program);
  CComInitFE init(link.program);
  CComManualFE manual(link.program);
  CComOperFE operation(link.program);
  CScrCommTransport scripts(link.program, EChannel::Script);
  ScriptSink sink(scripts);
  Requester requester;
  CCommTransport* const targets[] = {&startup,
                                     &init,
                                     &manual,
                                     &operation,
                                     &scripts,
                                     &analyzer.Init(),
                                     &analyzer.Manual(),
                                     &analyzer.Operation(),
                                     &analyzer.Scripts(),
                                     &analyzer.Startup()};
  const std::size_t sizes[] = {0, 1, 4, 5, 8, 12, 16, 28, 32, 40, 64, 688, 704, 776, 1023, 1028};

  std::mt19937 random(4);
  for (int round = 0; round < 20'000; ++round) {
    Bytes piece = RandomBytes(1 + sizes[random() % std::size(sizes)], random);
    for (std::uint8_t& byte : piece) byte = random() % 4 ? 0 : byte % (random() % 2 ? 12 : 256);  // Plausible numbers.
    piece[0] = random() % 3 ? random() % 25 : 100 + random() % 9;
    targets[random() % std::size(targets)]->OnPiece(piece);
    if (round % 100 != 0) continue;
    test::Clock().Advance(1000);
    scripts.ReqRecords(0, sink);
    scripts.ReqBlock(0, 0, sink);
  }

  startup.Restart();
  test::RunPostedCalls();
  init.ReqInstrumentConfig(requester);
  test::RunPostedCalls();
  EXPECT_EQ(requester.configWord, 1u);
}

}  // namespace
