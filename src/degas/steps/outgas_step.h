#pragma once

#include "degas/steps/dsg_step.h"
#include "units/value_types/adsorption_values.h"

class CScrRecordBlock;

/// Has the unit measure the outgas rate for a time, and records the result as one value of a named recording: the
/// rate by the transducer (variable 2) or by the vacuum gauge (variable 3). The recording's name is its one message.
class CScrDSGMeasureOutgasLeakBase : public CScrAnlStep {
 public:
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The variable that the step records.
  std::uint16_t GetVariable() const { return static_cast<std::uint16_t>(2 + (gauge ? 1 : 0)); }

  bool option = false;
  /// False for the transducer, true for the vacuum gauge.
  bool gauge = false;
  DOutgasDuration duration;
  CStr name;
};

class CScrDSGMeasureOutgasLeak final : public CScrDSGMeasureOutgasLeakBase {
 public:
  CScrDSGMeasureOutgasLeak() { CScrDSGMeasureOutgasLeak::SetDefaults(); }

  std::uint16_t GetTypeId() const override { return dsg_step::Outgas; }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CScrDSGMeasureOutgasLeak>(*this); }
  bool HasEditor() const override { return true; }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  void RegisterBlocks(CScrRecordBlockList& blocks) override;
  void ReleaseBlocks(CScrRecordBlockList& blocks) override;
  bool CheckBlocks(const CScrRecordBlockList& blocks) const override;
  CStr GetBlockName() const override { return name; }

  CStr GetKindName() const override;
  CStr GetDescription() const override;
  CStr GetReportText() const override { return GetDescription(); }
  std::uint16_t GetWaitPromptCount() const override { return 1; }
  CStr GetWaitPromptText(std::uint16_t index) const override { return index == 0 ? name : CStr(); }
};
