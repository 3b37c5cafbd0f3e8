#pragma once

#include "degas/steps/dsg_step.h"
#include "script_tests/anl_record_data.h"

/// The recording steps of a degas script. A recording is named; steps that use one name share its recording, and
/// must record the same values into it.

/// A step that records into a named recording: the script's recordings follow its name and channels.
template <class Self, std::uint16_t TypeId>
class TScrDSGRecordingStep : public TScrDSGStep<Self, TypeId> {
 public:
  void RegisterBlocks(CScrRecordBlockList& blocks) override { data_.RegisterBlock(blocks); }
  void ReleaseBlocks(CScrRecordBlockList& blocks) override { data_.ReleaseBlock(blocks); }
  bool CheckBlocks(const CScrRecordBlockList& blocks) const override { return data_.CheckBlock(blocks); }
  CStr GetBlockName() const override { return data_.GetName(); }

  CScrAnlRecordData& Data() { return data_; }
  const CScrAnlRecordData& Data() const { return data_; }

 protected:
  explicit TScrDSGRecordingStep(CScrAnlRecordData data) : data_(std::move(data)) {}

  CScrAnlRecordData data_;
};

/// Records the values of its switched-on channels, at an interval, until its record stop. Its channels are the
/// variables 0 to 10.
class CScrDSGRecordStart final : public TScrDSGRecordingStep<CScrDSGRecordStart, dsg_step::RecordStart> {
 public:
  static constexpr std::size_t kChannels = 11;

  CScrDSGRecordStart();

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  /// Recordings do not nest: not inside another recording.
  bool CanInsertAt(Steps steps, std::uint16_t position) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override;
  bool IsRecordStart() const override { return true; }
  std::unique_ptr<CScrAnlStep> CreateMatchingStop() const override;

  /// In seconds.
  double interval = 1.0;
};

/// Records the values of its switched-on channels once. Its channels are all 20 variables; the operator enters the
/// last three, and is asked for them by the step's prompts.
class CScrDSGStoreRecording final : public TScrDSGRecordingStep<CScrDSGStoreRecording, dsg_step::Store> {
 public:
  static constexpr std::size_t kChannels = 20;
  /// The variables that the operator enters.
  static constexpr std::uint16_t kEnteredPressure = 17;
  static constexpr std::uint16_t kEnteredVacuum = 18;
  static constexpr std::uint16_t kEnteredTemperature = 19;

  CScrDSGStoreRecording();

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override;
  /// The prompt of an entered variable; empty for any other.
  CStr GetDataPromptText(std::uint16_t variable) const override;

  CStr pressurePrompt;
  CStr vacuumPrompt;
  CStr temperaturePrompt;
};
