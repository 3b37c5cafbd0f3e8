#pragma once

#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

/// The low-pressure dosing of an older method's analysis task. It is only ever read.
class LowPressure final : public CDataContainer {
 public:
  uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override { *this = LowPressure(); }
  bool ReadData(ByteReader& in) override { return in.Read(AsFlag16(used), doseAmount, doseDelay); }
  bool WriteData(ByteWriter&) const override { return false; }

  bool used = true;
  DDoseAmount doseAmount;
  std::uint16_t doseDelay = 10;  ///< In seconds.
};
