#pragma once

#include "degas/steps/dsg_step.h"
#include "units/value_types/degas_values.h"
#include "units/value_types/sample_values.h"

/// Has the servo valve hold a target pressure, reached at once or along a ramp, or switches it off.
class CScrDSGSetServo final : public TScrDSGStep<CScrDSGSetServo, dsg_step::Servo> {
 public:
  enum class EMode : std::uint16_t { Control = 0, Off = 1 };

  CScrDSGSetServo() { CScrDSGSetServo::SetDefaults(); }

  void SetDefaults() override;
  /// The first version has no ramp switch: it ramped always.
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override;

  EMode mode = EMode::Control;
  DServoTarget3 target;
  DEvacRate rampRate;
  DScrDSGTimeMin rampTime;
  bool ramp = false;
};
