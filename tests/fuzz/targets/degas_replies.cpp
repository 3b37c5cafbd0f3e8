// The whole program, on TCP, against a simulated degas unit that lies: during start-up, or while it degasses two
// samples. The first byte chooses which; the rest is a list of lies.

#include <filesystem>

#include "chemisorption_method/sample/ordane_sample.h"
#include "degas/channels/degas_messages.h"
#include "degas/simulator/scr_sim_dsg.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "foundation/logger.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/lying_unit.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "shell/file_subsystem.h"
#include "support/journey.h"

namespace {

/// Of the first byte.
constexpr uint8_t kDuringDegas = 1;
constexpr std::uint32_t kPorts[] = {1, 4};

constexpr test::LiableReply kReplies[] = {
    {EChannel::DegasOperation, degas_operation::StartReply},
    {EChannel::DegasOperation, degas_operation::Configuration},
    {EChannel::DegasOperation, degas_operation::ConfigurationStored},
    {EChannel::DegasOperation, degas_operation::OperationStarted},
    {EChannel::DegasOperation, degas_operation::CalibrationDone},
    {EChannel::DegasOperation, degas_operation::VacuumReading},
    {EChannel::DegasOperation, degas_operation::PressureReading},
    {EChannel::DegasOperation, degas_operation::Status},
    {EChannel::DegasManual, degas_manual::State},
    {EChannel::Script, script_message::State},
    {EChannel::Startup, startup_message::LongStatus},
};

using test::Lie;
using LyingDegasUnit = test::LyingUnit<CScrSimDSG>;

/// An operator who agrees to everything.
class YesToAll final : public CLogUIInterface {
  CFileSpec GetLogFile() const override { return test::HomeFile(L"answers.LOG"); }
  uint32_t GetLogLimit() const override { return UINT16_MAX; }
  void AddLine(const CStr&) override {}
  void Show(bool) override {}
  EMessageAnswer ShowMessage(const CStr&, EMessageType, QWidget*) override { return EMessageAnswer::Yes; }
};

class Encounter final : public Journey {
 public:
  Encounter() {
    Setting(L"Drystage 1", L"Serial", L"1234");
    Setting(L"Drystage 1", L"TCPAddr", L"127.0.0.1");
    Setting(L"private", L"CommTimeout", L"2");
    test::WriteFile(test::HomeFile(L"Drystage/Drystage.BIN"), firmware_);
    Start();
    GetLogger().DetachUI();
    GetLogger().AttachUI(std::make_unique<YesToAll>());
  }
  ~Encounter() override { Stop(); }

  bool StartUp(ByteSpan lies) {
    unit_.StartLying(lies);
    unit_.PollAll();
    return Unit() != nullptr;
  }

  bool Degas(ByteSpan lies) {
    if (!StartUp({})) return false;
    SDegasRunRequest request;
    std::vector<CFileSpec> samples;
    for (const std::uint32_t port : kPorts) {
      samples.push_back(test::HomeFile(L"samples/port" + CStr::FromInt(static_cast<int>(port)) + L".SMP"));
      if (!COrdaneSample(&GetFileSubsystem()->GetFileManager(), samples.back(), EAccessMode::Edit).Save()) return false;
      request.conditions.at(port) = CreateDegasCond(samples.back(), EAccessMode::Read);
    }
    Unit()->GetRunControl()->StartDegasRun(request);
    unit_.StartLying(lies);
    unit_.PollAll();
    // Whatever the unit has said, each sample must still open, with its log.
    bool whole = true;
    for (const CFileSpec& path : samples) {
      const COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
      whole = whole && sample.IsValid() && sample.GetSampleLog()->GetEntryCount() > 0;
    }
    return whole;
  }

 private:
  void TestBody() override {}

  static CInstrumentSystem529* Unit() { return CDrystageChain::GetChain()->GetUnitSystem(0); }

  const Bytes firmware_ = Bytes(1000, 0x29);
  LyingDegasUnit unit_{"1234", firmware_, kReplies};
};

class DegasReplies final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    // A port in a step that has no name, and a vacuum that is no number.
    const Lie unnamedStep{.kind = 7, .poll = 4, .offset = 10, .values = {33}};
    const Lie oddVacuum{.kind = 5, .poll = 2, .values = {0x7FC00000}};
    return {wire::Encode(uint8_t{0}, oddVacuum), wire::Encode(kDuringDegas, unnamedStep, oddVacuum)};
  }

  bool Run(ByteSpan input) override {
    uint8_t when = 0;
    if (!wire::Take(input, when)) return false;
    std::filesystem::remove_all(ToUtf8(HomeFolder()));
    Encounter encounter;
    return when & kDuringDegas ? encounter.Degas(input) : encounter.StartUp(input);
  }
};

const bool kRegistered = test::RegisterFuzzTarget<DegasReplies>("degas_replies");

}  // namespace
