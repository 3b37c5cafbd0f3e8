#pragma once

#include "degas/channels/oper_records.h"
#include "degas/steps/dsg_step.h"
#include "units/value_types/degas_values.h"

/// Sets the heating mantles of the ports that it includes: each one heats to its target at its rate, or is switched
/// off. The others stay as they are.
class CScrDSGSetTemperature final : public TScrDSGStep<CScrDSGSetTemperature, dsg_step::SetTemperatures> {
 public:
  struct SPort {
    bool include = false;
    bool heat = false;
    DTempCHeaterDegas target;
    DHeatingMantleRampRate rate;
  };

  CScrDSGSetTemperature() { CScrDSGSetTemperature::SetDefaults(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override;
  CStr GetListingText() const override;
  CStr GetDescription() const override;

  /// Sent with the command; the unit decides what it means.
  bool common = false;
  PerDegasPort<SPort> ports;
};
