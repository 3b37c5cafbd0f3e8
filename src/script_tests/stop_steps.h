#pragma once

#include "script_tests/anl_step.h"

/// The step that ends a record, repeat or do-if block: its record is the version byte alone, and it never stands in a
/// script but after its start.
class CScrAnlStopStep : public CScrAnlStep {
 public:
  explicit CScrAnlStopStep(std::uint16_t typeId) : typeId_(typeId) {}

  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

  std::uint16_t GetTypeId() const override { return typeId_; }
  /// A stop enters a script only with its start.
  bool CanInsertAt(Steps /*steps*/, std::uint16_t /*position*/) const override { return false; }

 private:
  std::uint16_t typeId_;
};

class CScrAnlRecordStop final : public CScrAnlStopStep {
 public:
  using CScrAnlStopStep::CScrAnlStopStep;
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CScrAnlRecordStop>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  CStr GetKindName() const override;
  bool IsRecordStop() const override { return true; }
};

class CScrAnlRepeatStop final : public CScrAnlStopStep {
 public:
  using CScrAnlStopStep::CScrAnlStopStep;
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CScrAnlRepeatStop>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  CStr GetKindName() const override;
  bool IsRepeatStop() const override { return true; }
};

class CScrAnlDoIfStop final : public CScrAnlStopStep {
 public:
  using CScrAnlStopStep::CScrAnlStopStep;
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CScrAnlDoIfStop>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  CStr GetKindName() const override;
  bool IsDoIfStop() const override { return true; }
};

/// The stops, under the type id that their library gives them.
std::unique_ptr<CScrAnlStep> NewScrAnlRecordStop(std::uint16_t typeId);
std::unique_ptr<CScrAnlStep> NewScrAnlRepeatStop(std::uint16_t typeId);
std::unique_ptr<CScrAnlStep> NewScrAnlDoIfStop(std::uint16_t typeId);
