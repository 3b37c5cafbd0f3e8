// The frames that a peer sends, through the data link and the transports into the five front ends of an analyzer and
// the two of a degas unit, each of which has requests open. The first byte chooses the kind of link; then comes frame
// after frame, each behind a 16-bit length.

#include "degas/channels/com_dsg_man_fe.h"
#include "degas/channels/com_dsg_op_fe.h"
#include "fuzz/fuzz_target.h"
#include "link/channels/com_init_fe.h"
#include "link/channels/com_manual_fe.h"
#include "link/channels/com_oper_fe.h"
#include "link/channels/comm_startup_fe.h"
#include "link/channels/scr_comm_transport.h"
#include "link/layers/comm_data_link.h"
#include "link/layers/compression.h"
#include "link/layers/crc16.h"
#include "platform/file_system.h"
#include "support/environment.h"

namespace {

/// Of the first byte: the link has CRCs and acknowledgements.
constexpr uint8_t kUnreliable = 1;
/// What a frame of no bytes stands for.
constexpr int kSilenceMs = 2000;

void Append(Bytes& to, ByteSpan bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

class Wire final : public CCommPhysical {
 public:
  explicit Wire(bool reliable) : reliable_(reliable) {}

  /// Puts the CRC right, which no fuzzer would guess.
  void Receive(ByteSpan frame) {
    while (std::exchange(sending_, false)) NotifySent();
    Bytes* slot = AcquireRxSlot();
    if (!slot) return;
    slot->assign(frame.begin(), frame.end());
    if (frame.size() > sizeof(uint16_t)) wire::Store(Crc16Update(0, frame.subspan(sizeof(uint16_t))), slot->data());
    CommitRx();
  }

 private:
  void Send(ByteSpan, ByteSpan, ByteSpan) override { sending_ = true; }
  void ClearSend() override { sending_ = false; }
  bool IsReliable() const override { return reliable_; }
  bool SkipsCompression() const override { return true; }

  bool reliable_;
  bool sending_ = false;
};

/// Reads all that a record says it holds.
class Listener final : public CComInitFENotify,
                       public CComManualFENotify,
                       public CComOperFENotify,
                       public CScrStateNotify,
                       public CScrDataNotify,
                       public CComDSGOpFENotify,
                       public CComDSGManFENotify,
                       public CCommStartupFE {
 public:
  Listener(CCommDataLink& link, CScrCommTransport& scripts)
      : CScrStateNotify(&scripts), CScrDataNotify(&scripts), CCommStartupFE(link) {
    CScrStateNotify::Register();
    CScrDataNotify::Register();
  }

  int replies = 0;

 private:
  void Read(const auto& items) {
    for (const auto& item : items) wire::Encode(item);
    ++replies;
  }

  void OnLongStatus(const SLongStatus& status) override { Read(status.status.applicationVersion.Get()); }
  void OnStatusBlock(const SStatusBlock& status) override { Read(status.applicationVersion.Get()); }
  void OnCalibration(const SCalRecord&, uint32_t) override { ++replies; }
  void OnManualState(const SManualStatusRecord&) override { ++replies; }
  void OnReply100(const SAnalyzerStatus& status) override { Read(status.unitMessage.Values()); }
  void OnReply102(const SPointSeries& series) override { Read(series.Items()); }
  void OnReply106(const STaskEvents& events) override { Read(events.Items()); }
  void OnReply107(const SLeakTests& tests) override { Read(tests.Items()); }
  void OnRecord(const CUnitLogRecord& record) override { Read(record.values); }
  void OnBlock(const CRecordBlock& block) override {
    for (size_t record = 0; record < block.RecordCount(); ++record) Read(block.Values(record));
  }
  void OnStartReply() override { ++replies; }
  void OnConfiguration(const SDSGUnitConfig&) override { ++replies; }
  void OnConfigurationStored() override { ++replies; }
  void OnOperationStarted() override { ++replies; }
  void OnCalibrationDone(uint32_t) override { ++replies; }
  void OnVacuumReading(float) override { ++replies; }
  void OnPressureReading(float) override { ++replies; }
  void OnStatus(const SDSGUnitStatus& status) override { Read(status.ports); }
  void OnManualState(const SDSGManualState& state) override { Read(state.ports); }
};

/// Writes a seed.
class Conversation {
 public:
  explicit Conversation(uint8_t kind) : bytes{kind} {}

  void Say(EChannel channel, MessageId id, const Bytes& data) {
    constexpr size_t kPiece = CCommTransport::kPieceSize;
    Bytes piece = data.size() > kPiece ? wire::Encode(id, static_cast<uint32_t>(data.size())) : wire::Encode(id);
    size_t done = 0;
    do {
      Append(piece, ByteSpan(data).subspan(done, std::min(data.size() - done, kPiece)));
      const bool compressed = bytes.front() & kUnreliable;
      if (compressed) piece = CompressPasses(piece);
      const SControlWord control{sequence_, sequence_, static_cast<uint8_t>(channel), compressed};
      Append(bytes,
             wire::Encode(static_cast<uint16_t>(2 * sizeof(uint16_t) + piece.size()), uint16_t{}, control.Pack()));
      Append(bytes, std::exchange(piece, {}));
      sequence_ = NextSequence(sequence_);
    } while ((done += kPiece) < data.size());
  }
  void Say(EChannel channel, MessageId id, const auto&... records) { Say(channel, id, wire::Encode(records...)); }

  Bytes bytes;

 private:
  uint8_t sequence_ = 0;
};

std::vector<Bytes> MakeConversations(uint8_t kind) {
  using enum EChannel;
  Conversation startup(kind);
  startup.Say(Startup, startup_message::LongStatus, SLongStatus{});
  startup.Say(Startup, startup_message::StatusBlock, SStatusBlock{});
  startup.Say(Startup, startup_message::FaultRecord, SFaultRecord{});
  startup.Say(Startup, startup_message::ReqUploadBlock, SUploadBlockRequest{16, 1500});

  Conversation init(kind);
  init.Say(Initialisation, init_message::ConfigWord, uint32_t{1});
  init.Say(Initialisation, init_message::Calibration, SCalibrationReply{});
  init.Say(Initialisation, init_message::Tables, SInstCalSummary{});
  init.Say(Manual, manual_message::State, SManualStatusRecord{});

  Conversation operation(kind);
  operation.Say(Operation, operation_message::Status, SAnalyzerStatus{});
  operation.Say(Operation, operation_message::FirstPoint, SPointReply{});
  if (kind & kUnreliable) operation.Say(Operation, operation_message::FirstSeries, SPointSeries{.count = 2});
  operation.Say(Operation, operation_message::FreeSpace, SFreeSpaceReply{});
  operation.Say(Operation, operation_message::TaskEvents, STaskEvents{.count = 2});
  operation.Say(Operation, operation_message::LeakTests, SLeakTests{.count = 2});

  Conversation script(kind);
  CRecordBlock block(0, 2, 0);
  block.Add(5, std::array{1.F, 2.F});
  script.Say(Script, script_message::State, SScriptState{.streamCount = 1}, SStreamState{0, 1, 1});
  script.Say(Script, script_message::LogRecords, CUnitLogRecord{.length = 20}, 1.F);
  script.Say(Script, script_message::Block, block.Encode());

  Conversation degas(kind);
  degas.Say(DegasOperation, degas_operation::StartReply, uint32_t{0}, uint32_t{0});
  degas.Say(DegasOperation, degas_operation::Configuration, SDSGUnitConfig{});
  degas.Say(DegasOperation, degas_operation::ConfigurationStored, uint32_t{0});
  degas.Say(DegasOperation, degas_operation::OperationStarted, Bytes{});
  degas.Say(DegasOperation, degas_operation::CalibrationDone, uint32_t{1});
  degas.Say(DegasOperation, degas_operation::VacuumReading, 0.001F);
  degas.Say(DegasOperation, degas_operation::PressureReading, 800.F);
  degas.Say(DegasOperation, degas_operation::Status, SDSGUnitStatus{});
  degas.Say(DegasManual, degas_manual::State, SDSGManualState{});
  return {startup.bytes, init.bytes, operation.bytes, script.bytes, degas.bytes};
}

class Link final : public test::FuzzTarget {
 public:
  Link() { test::WriteFile(image_, Bytes(3000, 0x5A)); }

 private:
  std::vector<Bytes> MakeSeeds() override {
    std::vector<Bytes> seeds = MakeConversations(0);
    std::ranges::move(MakeConversations(kUnreliable), std::back_inserter(seeds));
    return seeds;
  }

  bool Run(ByteSpan input) override {
    uint8_t kind = 0;
    if (!wire::Take(input, kind)) return false;
    Wire physical(!(kind & kUnreliable));
    CCommDataLink link(physical);
    CComInitFE init(link);
    CComManualFE manual(link);
    CComOperFE operation(link);
    CScrCommTransport scripts(link, EChannel::Script);
    CComDSGOpFE degasOperation(link);
    CComDSGManFE degasManual(link);
    Listener listener(link, scripts);

    listener.StartUpload(image_, 0);
    init.ReqInstrumentConfig(listener);
    init.ReqCalibration(listener, 0);
    init.ReqTables(listener);
    init.StartNormalOperation(listener);
    manual.ReqManualState(listener);
    operation.ReqStatus(listener);
    operation.ReqFirstPoint(listener, 0, 0);
    for (const auto request : {&CComOperFE::ReqFirstSeries, &CComOperFE::ReqSecondSeries, &CComOperFE::ReqFreeSpace,
                               &CComOperFE::ReqTaskEvents, &CComOperFE::ReqLeakTests}) {
      (operation.*request)(listener, 0);
    }
    operation.ResetPressure(listener);
    scripts.ReqRecords(0, listener);
    scripts.ReqBlock(0, 0, listener);
    degasOperation.RequestStart(listener);
    degasOperation.RequestConfiguration(0, listener);
    degasOperation.SendConfiguration({}, listener);
    degasOperation.StartOperation(listener);
    degasOperation.SendVacuumLevel({}, listener);
    degasOperation.ReadVacuum(listener);
    degasOperation.ReadPressure(listener);
    degasOperation.RequestStatus(listener);
    degasManual.RequestManualState(listener);

    for (uint16_t length = 0; wire::Take(input, length);) {
      const ByteSpan frame = input.first(std::min<size_t>({length, input.size(), Wire::kRxSlotSize}));
      input = input.subspan(frame.size());
      frame.empty() ? test::Clock().Advance(kSilenceMs) : physical.Receive(frame);
    }
    return listener.replies > 0;
  }

  const CFileSpec image_ = test::HomeFile(L"firmware.BIN");
};

const bool kRegistered = test::RegisterFuzzTarget<Link>("link");

}  // namespace
