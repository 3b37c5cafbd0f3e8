#pragma once

#include "foundation/records/data_container.h"
#include "units/value_types.h"

namespace NEvacBackfill {

/// How ports are evacuated, and to what pressure they are backfilled.
class CCond final : public CDataContainer {
 public:
  CCond() { SetDefaults(); }

  DQZEvacRate evacuationRate;
  DQZUnresEvac unrestrictedPressure;
  DVacLevelStd vacuumLevel;
  DMCServoTarget0 backfillTarget;
  CStr gas;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
};

}  // namespace NEvacBackfill
