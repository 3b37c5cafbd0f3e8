// The whole program, on TCP, against a simulated analyzer that lies: during start-up, or while it runs an analysis.
// The first byte chooses which; the rest is a list of lies.

#include <filesystem>

#include "foundation/logger.h"
#include "fuzz/fuzz_target.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/unit/instrument_system_5917.h"
#include "link/layers/crc16.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "support/analysis_journey.h"
#include "support/loopback_analyzer.h"

namespace {

/// Of the first byte.
constexpr uint8_t kDuringAnalysis = 1;
constexpr int kPollMs = 500;
constexpr int kPolls = 40;

struct Reply {
  EChannel channel;
  MessageId id;
  bool operator==(const Reply&) const = default;
};

constexpr Reply kReplies[] = {
    {EChannel::Operation, operation_message::Status},
    {EChannel::Operation, operation_message::FirstSeries},
    {EChannel::Operation, operation_message::FreeSpace},
    {EChannel::Operation, operation_message::SecondSeries},
    {EChannel::Operation, operation_message::TaskEvents},
    {EChannel::Operation, operation_message::LeakTests},
    {EChannel::Manual, manual_message::State},
    {EChannel::Script, script_message::State},
    {EChannel::Script, script_message::LogRecords},
    {EChannel::Initialisation, init_message::Calibration},
    {EChannel::Initialisation, init_message::Tables},
    {EChannel::Startup, startup_message::LongStatus},
};

/// Its 16 bytes are laid out so that any will do.
struct Lie {
  /// These two add to what the analyzer says. All other kinds overwrite four bytes of a reply, from that poll on.
  enum : uint8_t { kUnaskedScriptMessage = 0xFE, kRawBytes = 0xFF };

  uint8_t kind = 0;  ///< Also chooses the reply.
  uint8_t poll = 0;
  uint16_t offset = 0;  ///< Or the message's id and, in the upper byte, how many zeros follow the values.
  std::array<uint32_t, 3> values{};
  WIRE_LAYOUT(16, kind, poll, offset, values)

  int FirstPoll() const { return poll % kPolls; }
};

class LyingAnalyzer final : public test::LoopbackPeer {
 public:
  LyingAnalyzer(std::string_view serial, ByteSpan firmware) {
    SLongStatus& status = analyzer_.Startup().Status();
    status.inventory.backplane.serial = wire::Text<4>(serial);
    status.status.runsApplication = true;
    status.status.imageCrc = Crc16Update(0, firmware);
  }

  void StartLying(ByteSpan input) {
    poll_ = 0;
    for (Lie lie; wire::Take(input, lie);) lies_.push_back(lie);
  }

  /// Lets one poll's time pass, and both ends say what they have to say.
  void Poll() {
    for (const Lie& lie : lies_) {
      if (lie.FirstPoll() != poll_) continue;
      Bytes bytes = wire::Encode(lie.values);
      if (lie.kind == Lie::kRawBytes) SendRaw(bytes);
      bytes.resize(bytes.size() + (lie.offset >> 8));
      if (lie.kind == Lie::kUnaskedScriptMessage) analyzer_.Scripts().Queue(static_cast<MessageId>(lie.offset), bytes);
    }
    test::Clock().Advance(kPollMs);
    // A lie can keep the two talking for ever.
    constexpr int kMostRounds = 300;
    constexpr int kQuietRounds = 3;
    quietRounds_ = 0;
    for (int round = 0; round < kMostRounds && ++quietRounds_ <= kQuietRounds; ++round) Driver::Settle();
    ++poll_;
  }

  void Send(ByteSpan prefix, ByteSpan header, ByteSpan data) override {
    quietRounds_ = 0;
    Bytes told(data.begin(), data.end());
    if (uint16_t word = 0; !header.empty() && wire::Decode(prefix.last(sizeof word), word))
      Falsify({static_cast<EChannel>(SControlWord::Unpack(word).channel), header.front()}, told);
    LoopbackPeer::Send(prefix, header, told);
  }

 private:
  void OnFrame(ByteSpan frame) override {
    quietRounds_ = 0;
    AcquireRxSlot()->assign(frame.begin(), frame.end());
    CommitRx();
  }

  void Falsify(Reply reply, Bytes& data) const {
    const size_t words = data.size() / sizeof(uint32_t);
    for (const Lie& lie : lies_) {
      if (lie.kind < Lie::kUnaskedScriptMessage && kReplies[lie.kind % std::size(kReplies)] == reply &&
          lie.FirstPoll() <= poll_ && words > 0) {
        wire::Store(lie.values.front(), &data[lie.offset % words * sizeof(uint32_t)]);
      }
    }
  }

  std::vector<Lie> lies_;
  int poll_ = 0;
  int quietRounds_ = 0;
  CCommDataLink link_{*this};
  CScrSim5917 analyzer_{link_};
};

/// An operator who agrees to everything.
class YesToAll final : public CLogUIInterface {
  CFileSpec GetLogFile() const override { return test::HomeFile(L"answers.LOG"); }
  uint32_t GetLogLimit() const override { return UINT16_MAX; }
  void AddLine(const CStr&) override {}
  void Show(bool) override {}
  EMessageAnswer ShowMessage(const CStr&, EMessageType, QWidget*) override { return EMessageAnswer::Yes; }
};

class Encounter final : public AnalysisJourney {
 public:
  Encounter() {
    Setting(L"Unit 1", L"Serial", L"AB12");
    Setting(L"Unit 1", L"TCPAddr", L"127.0.0.1");
    Setting(L"private", L"CommTimeout", L"2");
    test::WriteFile(test::HomeFile(L"Hardware/tarvex.BIN"), firmware_);
    Start();
    GetLogger().DetachUI();
    GetLogger().AttachUI(std::make_unique<YesToAll>());
  }
  ~Encounter() override { Stop(); }

  bool StartUp(ByteSpan lies) {
    analyzer_.StartLying(lies);
    for (int poll = 0; poll < kPolls; ++poll) analyzer_.Poll();
    return GetAnalyzerUnitSystem(0) != nullptr;
  }

  bool Analyse(ByteSpan lies) {
    if (!StartUp({}) || !Unit().GetGasConfig().SetGasNames({L"N2", L"H2", L"He", L"O2"})) return false;
    MakeSample(L"a");
    StartSamples({L"a"});
    analyzer_.StartLying(lies);
    for (int poll = 0; poll < kPolls; ++poll) analyzer_.Poll();
    // Whatever the analyzer has said, the sample must still open.
    return CountPoints(L"a") == 2 * kTargets;
  }

 private:
  void TestBody() override {}

  const Bytes firmware_ = Bytes(1000, 0x5A);
  LyingAnalyzer analyzer_{"AB12", firmware_};
};

class UnitReplies final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    const Lie oddPressure{.kind = 6, .values = {0x7FC00000}};
    const Lie logRecords{.kind = Lie::kUnaskedScriptMessage,
                         .poll = 9,
                         .offset = 4 << 8 | script_message::LogRecords,
                         .values = {16, 0, 0xC1'0001}};
    return {wire::Encode(uint8_t{0}, oddPressure, logRecords), wire::Encode(kDuringAnalysis, oddPressure, logRecords)};
  }

  bool Run(ByteSpan input) override {
    uint8_t when = 0;
    if (!wire::Take(input, when)) return false;
    std::filesystem::remove_all(ToUtf8(HomeFolder()));
    Encounter encounter;
    return when & kDuringAnalysis ? encounter.Analyse(input) : encounter.StartUp(input);
  }
};

const bool kRegistered = test::RegisterFuzzTarget<UnitReplies>("unit_replies");

}  // namespace
