// The whole program, on TCP, against a simulated analyzer that lies: during start-up, or while it runs an analysis.
// The first byte chooses which; the rest is a list of lies.

#include <filesystem>

#include "foundation/logger.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/lying_unit.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/unit/instrument_system_5917.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "support/analysis_journey.h"

namespace {

/// Of the first byte.
constexpr uint8_t kDuringAnalysis = 1;

constexpr test::LiableReply kReplies[] = {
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

using test::Lie;
using LyingAnalyzer = test::LyingUnit<CScrSim5917>;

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
    analyzer_.PollAll();
    return GetAnalyzerUnitSystem(0) != nullptr;
  }

  bool Analyse(ByteSpan lies) {
    if (!StartUp({}) || !Unit().GetGasConfig().SetGasNames({L"N2", L"H2", L"He", L"O2"})) return false;
    MakeSample(L"a");
    StartSamples({L"a"});
    analyzer_.StartLying(lies);
    analyzer_.PollAll();
    // Whatever the analyzer has said, the sample must still open.
    return CountPoints(L"a") == 2 * kTargets;
  }

 private:
  void TestBody() override {}

  const Bytes firmware_ = Bytes(1000, 0x5A);
  LyingAnalyzer analyzer_{"AB12", firmware_, kReplies};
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
