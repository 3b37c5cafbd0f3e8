#pragma once

#include "foundation/records/data_container.h"
#include "numerics/adsorptive_properties.h"

/// A gas's property record as a part of an adsorptive or of collected data.
class CCompressibilityDataContainer final : public CDataContainer {
 public:
  /// Leaves `Verified` as it is.
  void SetRecord(const CAdsorptiveProperties& record) { Record = record; }
  bool IsVerified() const { return Verified; }

  /// The liquid's volume in cm3/mol, from a quintic through the record's first run of values. 0 when there are none, or
  /// above the last of them.
  double GetLiquidMolarVolume(double temperature) const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(Record, AsFlag16(Verified)); }

  CAdsorptiveProperties Record;
  /// Somebody has marked the record as checked.
  bool Verified = false;
};
