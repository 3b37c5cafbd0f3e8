#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "link/layers/comm_transport.h"
#include "link/script/rec_block_set.h"
#include "link/script/script_record.h"

/// Carries out the records of a script that are a unit's own commands.
class CScrStepSim {
 public:
  /// Ignores a record that it does not know, or that is too short.
  virtual void SimulateRecord(const SScriptRecord& record) = 0;

 protected:
  ~CScrStepSim() = default;
};

/// The unit's side of the script channel: runs a script at one record a second and reports how it goes. A recording
/// that is started records a row of random values at once and at each of its intervals, until the end of recording or
/// of the script. A skip ends a hold at once.
class CScrCommTransportSim final : public CCommTransport, private CTimeOneShotEvH {
 public:
  CScrCommTransportSim(CCommDataLink& link, EChannel channel, CScrStepSim& executor);

  /// Hands every record to the executor at once.
  void ExecuteRecords(ByteSpan script);

  // For the executor.
  CScrRecBlockSet& Records() { return records_; }
  /// Shows a wait prompt, and holds the script until the program lets it continue.
  void Wait(std::uint8_t kind, std::uint16_t promptNumber);
  /// Holds a running script for `ms` before its next record, or until a skip; then `done` runs, when given. Without a
  /// running script nothing happens.
  void Hold(std::uint32_t ms, std::function<void()> done = {});
  /// Ends the running script as cancelled, because the unit cannot carry out its present command.
  void GiveUp() { Cancel(); }

  void OnLinkReset() override;

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void OnMessageSent(MessageId id) override;
  void OnTimer() override;

  void Run(ByteSpan script);
  void Continue();
  void Skip();
  void Cancel();
  void Stop();
  void SetSuspended(bool suspended);
  void SendBlock(const SRecordBlockRequest& request);

  void Execute(const SScriptRecord& record);
  void RecordRandomValues(std::uint16_t stream, std::uint16_t count);
  void StartRecording(ByteSpan payload);
  void StopRecordings();
  /// Forgets the script and all that held it up, and takes the given state.
  void DropScript(EScriptState state);
  void SendState();

  CScrStepSim& executor_;
  SScriptState state_;
  CScrRecBlockSet records_;
  CTimeOneShot timer_;
  std::minstd_rand random_;

  Bytes script_;
  ByteSpan remaining_;
  ByteSpan repeatFrom_;
  std::uint16_t repeatCount_ = 0;
  bool cancelled_ = false;
  std::optional<std::uint32_t> holdMs_;
  /// The timer runs out the hold of the last record.
  bool holding_ = false;
  /// The recordings that run, each on a timer of its own.
  struct SRecording {
    std::uint16_t stream = 0;
    std::uint16_t count = 0;
    std::uint32_t intervalMs = 0;
    std::unique_ptr<CTimeOneShot> timer;
  };
  std::vector<SRecording> recordings_;
  std::function<void()> afterHold_;

  bool stateInFlight_ = false;
  bool stateOwed_ = false;
};
