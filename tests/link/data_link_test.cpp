#include <sstream>

#include "link/layers/compression.h"
#include "link/layers/crc16.h"
#include "link_fixtures.h"
#include "platform/encoding.h"

namespace {

/// A physical layer whose far end is the test, or another Cable.
struct Cable final : CCommPhysical {
  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override {
    Assemble(frames.emplace_back(), prefix, header, data);
    posted.Post([this, frame = frames.back()] {
      if (carry) carry(frame);
      NotifySent();
    });
  }
  void ClearSend() override { posted.CancelAll(); }
  bool IsReliable() const override { return reliable; }
  bool SkipsCompression() const override { return reliable; }
  bool HasError() const override { return broken; }

  void Receive(const Bytes& frame) {
    Bytes* slot = AcquireRxSlot();
    if (!slot) return;
    *slot = frame;
    CommitRx();
  }
  std::vector<Bytes> Take() {
    test::RunPostedCalls();
    return std::exchange(frames, {});
  }

  bool reliable = true;
  bool broken = false;
  std::vector<Bytes> frames;
  std::function<void(Bytes)> carry;
  PostedCalls posted;
};

struct Monitor final : CCommMonitor {
  void OnConnected() override { ++connections; }
  bool OnRetry(unsigned count) override {
    retries.push_back(count);
    return givesUp;
  }
  int connections = 0;
  bool givesUp = false;
  std::vector<unsigned> retries;
};

Bytes WithCrc(const Bytes& packet) { return wire::Encode(Crc16Update(0, packet)) + packet; }

struct DataLink : testing::Test {
  DataLink() { monitor.Register(link); }

  Cable cable;
  CCommDataLink link{cable};
  Monitor monitor;
  Mailbox mailbox{link, EChannel::Operation};
  const Bytes connectRequest = Hex("0000 E003");
  const Bytes connectReply = Hex("0000 FF03");
  const Bytes idlePoll = Hex("0000 FE03");
};

TEST(Crc16, MatchesThePublishedCheckValue) { EXPECT_EQ(Crc16Update(0, AsBytes("123456789")), 0x31C3); }

TEST(Compression, CodesKnownDataAndRefusesMalformedPayloads) {
  EXPECT_EQ(PredictorCompress(AsBytes("AB")), Hex("00 41 42"));
  EXPECT_EQ(PredictorCompress(Bytes(16)), Hex("FF FF"));
  EXPECT_EQ(PredictorExpand(Hex("FF FF")), Bytes(16));
  EXPECT_EQ(CompressPasses(AsBytes("AB")), Hex("00 41 42"));
  EXPECT_GT(CompressPasses(Bytes(1029))[0], 1);
  EXPECT_EQ(ExpandPasses(CompressPasses(Bytes(1029))), Bytes(1029));
  for (const char* bad : {"", "01", "10 00 41"}) EXPECT_FALSE(ExpandPasses(Hex(bad))) << bad;
  EXPECT_FALSE(ExpandPasses(Hex("01") + Bytes(145, 0xFF)));
}

TEST_F(DataLink, ShakesHandsThenCarriesMessagesAndPollsWhenIdle) {
  link.Restart();
  test::Clock().Advance(2000);
  EXPECT_THAT(cable.Take(), ElementsAre(connectRequest, connectRequest));
  cable.Receive(Hex("0000 1E0C 09"));
  cable.Receive(connectRequest);
  cable.Receive(connectReply);
  cable.Receive(connectReply);
  EXPECT_EQ(monitor.connections, 1);
  EXPECT_THAT(mailbox.messages, IsEmpty());

  mailbox.Queue(12);
  cable.Receive(Hex("0000 1E0C 64 AABB"));
  mailbox.Queue(13, Hex("02000000"));
  EXPECT_THAT(cable.Take(), ElementsAre(Hex("0000 1E0C 0C"), Hex("0000 200C 0D 02000000")));
  EXPECT_THAT(mailbox.messages, ElementsAre(Mailbox::Message{100, Hex("AABB")}));
  EXPECT_THAT(mailbox.sent, ElementsAre(12, 13));

  test::Clock().Advance(10'000);
  EXPECT_THAT(cable.Take(), ElementsAre(idlePoll, idlePoll));

  std::ostringstream dump;
  link.DumpState(dump);
  EXPECT_THAT(dump.str(), testing::HasSubstr("Packet 1: uiChannel = 3  uiAck = 0 uiSeq = 1\r\n"));
}

TEST_F(DataLink, APeersConnectRequestDiscardsWhatWaitsAndChannelsTakeTurns) {
  Mailbox startup(link, EChannel::Startup);
  mailbox.Queue(1);
  cable.frames.clear();
  cable.Receive(connectRequest);
  EXPECT_THAT(mailbox.discarded, ElementsAre(1));

  for (Mailbox* box : {&mailbox, &mailbox, &startup, &startup}) box->Queue(7);
  EXPECT_THAT(cable.Take(), ElementsAre(connectReply, Hex("0000 1E00 07"), Hex("0000 3E0C 07"), Hex("0000 5E00 07"),
                                        Hex("0000 7E0C 07")));
}

TEST_F(DataLink, CutsMessagesIntoPiecesAndRefusesTheSixtyFifth) {
  mailbox.Queue(1, Bytes(1024, 5));
  mailbox.Queue(2, Bytes(1025, 5));
  EXPECT_THAT(cable.Take(), ElementsAre(Hex("0000 1E0C 01") + Bytes(1024, 5),
                                        Hex("0000 3E0C 02 01040000") + Bytes(1024, 5), Hex("0000 5E0C 05")));
  for (int i = 0; i < 64; ++i) EXPECT_TRUE(mailbox.Queue(3));
  EXPECT_FALSE(mailbox.Queue(3));
  mailbox.DiscardQueuedExceptCurrent();
  EXPECT_EQ(mailbox.discarded.size(), 63u);
  EXPECT_EQ(cable.Take().size(), 1u);
}

TEST_F(DataLink, DropsMessagesWhoseSizeIsWrongAndGoesOn) {
  const std::vector<Bytes> cases[] = {
      {Hex("01 FFFFFFFF") + Bytes(1024), Bytes(1024)},  // Four gigabytes.
      {Hex("01 00100000") + Bytes(1024)},               // The rest never comes.
      {Hex("01 05000000") + Bytes(1024)},               // More than announced.
      {Bytes(1027, 1)},                                 // No room for the size.
  };
  for (const std::vector<Bytes>& pieces : cases) {
    mailbox.messages.clear();
    for (const Bytes& piece : pieces) mailbox.OnPiece(piece);
    mailbox.OnPiece(Hex("02 AA"));
    EXPECT_THAT(mailbox.messages, ElementsAre(Mailbox::Message{2, Hex("AA")}));
  }
}

TEST_F(DataLink, StopsAtAFullWindowAndResendsAfterABareAcknowledgement) {
  cable.reliable = false;
  for (int i = 0; i < 31; ++i) mailbox.Queue(1);
  EXPECT_EQ(cable.Take().size(), 30u);
  cable.Receive(WithCrc(Hex("1D00")));
  const Bytes last = WithCrc(Hex("DE0F 01"));
  EXPECT_THAT(cable.Take(), ElementsAre(last));

  // That packet is lost, and the last frame before the time-out is a bare acknowledgement.
  cable.Receive(WithCrc(Hex("1D0C 64")));
  EXPECT_THAT(cable.Take(), ElementsAre(WithCrc(Hex("0000"))));
  test::Clock().Advance(2000);
  EXPECT_THAT(cable.Take(), ElementsAre(WithCrc(Hex("C00F 01"))));
}

TEST_F(DataLink, ResendsThePacketOfAChannelThatIsGone) {
  cable.reliable = false;
  Mailbox(link, EChannel::Startup).Queue(1, Hex("AABBCCDD"));
  const std::vector<Bytes> first = cable.Take();
  test::Clock().Advance(2000);
  EXPECT_EQ(cable.Take(), first);
}

TEST_F(DataLink, GivesUpWhenTheMonitorSaysSoAndCanBeRestarted) {
  link.Restart();
  test::Clock().Advance(6000);
  monitor.givesUp = true;
  test::Clock().Advance(60'000);
  EXPECT_THAT(monitor.retries, ElementsAre(3, 6));
  EXPECT_EQ(cable.Take().size(), 6u);

  link.Restart();
  cable.Receive(connectReply);
  cable.broken = true;
  mailbox.Queue(1);
  EXPECT_TRUE(link.HasFailed());

  cable.broken = false;
  link.Restart();
  cable.Receive(connectReply);
  mailbox.Queue(2);
  test::RunPostedCalls();
  EXPECT_EQ(monitor.connections, 2);
  EXPECT_THAT(mailbox.sent, ElementsAre(2));
}

TEST_F(DataLink, DeliversEverythingOnceAndInOrderOverALossyCable) {
  Cable farCable;
  CCommDataLink farLink(farCable);
  Mailbox farMailbox(farLink, EChannel::Operation);
  std::mt19937 random(1);
  int compressed = 0;
  for (auto [from, to] : {std::pair{&cable, &farCable}, std::pair{&farCable, &cable}}) {
    from->reliable = false;
    from->carry = [&, to](Bytes frame) {
      compressed += frame[3] >= 0x80 && frame[4] > 0;
      if (random() % 10 == 0) frame[random() % frame.size()] ^= 0x10;
      if (random() % 10 != 0) to->Receive(frame);
    };
  }
  link.Restart();
  ASSERT_TRUE(test::Clock().AdvanceUntil([&] { return monitor.connections == 1; }));

  std::vector<Mailbox::Message> expected;
  for (std::uint8_t id = 0; id < 60; ++id) {
    const std::size_t size = random() % 4000;
    expected.emplace_back(id, id % 2 ? RandomBytes(size, random) : Bytes(size, id));
    mailbox.Queue(id, expected.back().second);
    farMailbox.Queue(id, expected.back().second);
  }
  ASSERT_TRUE(test::Clock().AdvanceUntil([&] { return mailbox.IsQueueEmpty() && farMailbox.IsQueueEmpty(); }));
  EXPECT_TRUE(mailbox.messages == expected);
  EXPECT_TRUE(farMailbox.messages == expected);
  EXPECT_GT(compressed, 0);
}

TEST_F(DataLink, StreamsAMessageWithThreePiecesInFlight) {
  struct Streamer final : Mailbox {
    using Mailbox::Mailbox;
    ByteSpan ProvidePiece(MessageId, std::size_t length) override { return ByteSpan(source).first(length); }
    void ReleasePiece(MessageId, ByteSpan piece) override { released += piece.size(); }
    bool TakesPieces(MessageId) const override { return true; }
    void OnPieceReceived(MessageId, ByteSpan data) override { pieces.push_back(data.size()); }
    Bytes source = Bytes(1024);
    std::size_t released = 0;
    std::vector<std::size_t> pieces;
  } streamer(link, EChannel::Startup);

  cable.reliable = false;
  streamer.QueueStreamed(1, 3100);
  EXPECT_EQ(cable.Take().size(), 3u);
  cable.Receive(WithCrc(Hex("0200")));
  EXPECT_EQ(cable.Take().size(), 1u);
  cable.Receive(WithCrc(Hex("0300")));
  EXPECT_EQ(streamer.released, 3100u);

  streamer.OnPiece(Hex("09 01040000") + Bytes(1024));
  streamer.OnPiece(Bytes(1));
  EXPECT_THAT(streamer.pieces, ElementsAre(1024, 1));
  EXPECT_THAT(streamer.messages, ElementsAre(Mailbox::Message{9, {}}));
}

TEST(LocalLink, DeliversLaterAndOnceOnAnyNumberOfLinks) {
  for (int i = 0; i < 12; ++i) {
    CCommPhysicalLocal physical;
    Mailbox unit(physical.GetLink(), EChannel::Startup);
    physical.Send(Hex("0000 1E00"), Hex("01"), {});
    physical.ClearSend();
    physical.Send(Hex("0000 1E00"), Hex("02"), {});
    EXPECT_THAT(unit.messages, IsEmpty());
    test::RunPostedCalls();
    EXPECT_THAT(unit.messages, ElementsAre(Mailbox::Message{2, {}}));
    physical.Send(Hex("0000 3E00"), Hex("03"), {});  // Dies with its delivery waiting.
  }
}

/// Notes each message that it hears in a journal that both ends share, under its own name, then answers as `answer`
/// says.
struct Journaled final : Mailbox {
  using Answer = std::function<void(Journaled&, MessageId)>;
  Journaled(CCommDataLink& link, std::vector<std::string>& journal, std::string name, Answer answer = {})
      : Mailbox(link, EChannel::Manual), journal_(journal), name_(std::move(name)), answer_(std::move(answer)) {}
  void OnMessage(MessageId id, ByteSpan data) override {
    Mailbox::OnMessage(id, data);
    journal_.push_back(name_ + " " + std::to_string(id));
    if (answer_) answer_(*this, id);
  }

 private:
  std::vector<std::string>& journal_;
  std::string name_;
  Answer answer_;
};

/// The unit's end: answers every message with the same message.
Journaled Echo(CCommDataLink& link, std::vector<std::string>& journal) {
  return Journaled(link, journal, "unit", [](Journaled& self, MessageId id) { self.Queue(id); });
}

TEST(LocalLink, CarriesADialogueInOneTurnOfTheEventLoopAndALongOneInSeveral) {
  for (const int rounds : {12, 100}) {
    std::vector<std::string> journal;
    LocalLink link;
    // The program goes on to the next message until it has had that many rounds.
    Journaled program(link.program, journal, "program", [rounds](Journaled& self, MessageId id) {
      if (id < rounds) self.Queue(static_cast<MessageId>(id + 1));
    });
    Journaled unit = Echo(link.unit, journal);
    program.Queue(1);
    QCoreApplication::processEvents();
    // Each round is two frames; the link yields to the event loop after a few dozen.
    if (rounds == 12) {
      EXPECT_EQ(program.messages.size(), 12u);
    } else {
      EXPECT_LT(program.messages.size(), 100u);
    }
    test::RunPostedCalls();
    ASSERT_EQ(program.messages.size(), static_cast<std::size_t>(rounds));
    for (int id = 1; id <= rounds; ++id) {
      EXPECT_EQ(journal[2 * (id - 1)], "unit " + std::to_string(id));
      EXPECT_EQ(journal[2 * (id - 1) + 1], "program " + std::to_string(id));
    }
  }
}

TEST(LocalLink, KeepsTheOrderOfSendingBetweenTheTwoEnds) {
  std::vector<std::string> journal;
  LocalLink link;
  Journaled program(link.program, journal, "program");
  Journaled unit = Echo(link.unit, journal);
  // The program's second message leaves as the first arrives, before the unit answers it.
  for (MessageId id = 1; id <= 3; ++id) program.Queue(id);
  test::RunPostedCalls();
  EXPECT_THAT(journal, ElementsAre("unit 1", "unit 2", "program 1", "unit 3", "program 2", "program 3"));
}

TEST(LocalLink, LosesNothingWhileAHandlerSitsInAMessageBox) {
  struct Blocking final : Mailbox {
    using Mailbox::Mailbox;
    void OnMessage(MessageId id, ByteSpan data) override {
      Mailbox::OnMessage(id, data);
      if (id == 0) test::Clock().Advance(30'000);
    }
  };
  LocalLink link;
  Blocking program(link.program, EChannel::Manual);
  Mailbox unit(link.unit, EChannel::Manual);
  for (std::uint8_t id = 0; id < 20; ++id) unit.Queue(id);
  test::RunPostedCalls();
  EXPECT_EQ(program.messages.size(), 20u);
  EXPECT_EQ(unit.sent.size(), 20u);
}

TEST(LocalLink, KeepsDeliveringWhileAHandlerRunsAModalDialog) {
  LocalLink link;
  struct Modal final : Mailbox {
    using Mailbox::Mailbox;
    void OnMessage(MessageId id, ByteSpan data) override {
      Mailbox::OnMessage(id, data);
      if (id != 0) return;
      test::RunPostedCalls();  // As the event loop of a message box.
      sentMeanwhile = unit->sent.size();
    }
    Mailbox* unit = nullptr;
    std::size_t sentMeanwhile = 0;
  } program(link.program, EChannel::Manual);
  Mailbox unit(link.unit, EChannel::Manual);
  program.unit = &unit;
  for (std::uint8_t id = 0; id < 20; ++id) unit.Queue(id);
  test::RunPostedCalls();
  // The frames crossed into the program's ring while the handler waited, as far as it had room.
  EXPECT_EQ(program.sentMeanwhile, 1 + CCommPhysical::kRxSlots);
  EXPECT_EQ(program.messages.size(), 20u);
}

}  // namespace
