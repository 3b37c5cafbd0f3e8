#pragma once

#include "foundation/records/data_container.h"

/// A run of target pressures to insert into a pressure table, in the unit of the table's targets.
class CGasAdsInsPRange final : public CDataContainer {
 public:
  enum class EProgression : std::uint16_t {
    Linear = 0,
    Logarithmic = 1,
    /// Logarithmic in 1 - p: the points crowd towards saturation.
    LogarithmicToSaturation = 2,
  };

  /// The pressure at `index`, from `start` at 0 to `end` at `count` - 1.
  double GetValue(int index) const;
  /// False when the progression would take the logarithm of a number that is not positive.
  bool IsValid() const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(start, end, count, progression); }
  bool WriteData(ByteWriter& out) const override { return out.Write(start, end, count, progression); }

  double start = 0.01;
  double end = 0.9;
  std::uint16_t count = 10;
  EProgression progression = EProgression::Linear;
};
