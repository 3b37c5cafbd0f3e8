#pragma once

#include "degas/steps/dsg_step.h"
#include "units/value_types/degas_values.h"

/// Repeats the steps up to its repeat stop: a number of times, or until the pressure is stable.
class CScrDSGRepeatStart final : public TScrDSGStep<CScrDSGRepeatStart, dsg_step::Repeat> {
 public:
  enum class EKind : std::uint16_t { Count = 0, UntilStable = 1 };

  CScrDSGRepeatStart() { CScrDSGRepeatStart::SetDefaults(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override { return GetListingText(); }
  bool IsRepeatStart() const override { return true; }
  std::uint32_t GetMostRepeats() const override;
  std::unique_ptr<CScrAnlStep> CreateMatchingStop() const override;

  EKind kind = EKind::Count;
  DRepeatInt count;
  DRepeatInt maxRepeats;
  /// 0 or 1: which test of stability the unit makes.
  std::uint16_t variant = 0;
  DScrDSGPressSlope slopeLimit;
  DScrDSGInterval interval;
  DScrDSGStablePoints stablePoints;
};
