#pragma once

#include "chemisorption_reports/ordane_pressure_range.h"
#include "python_reports/udr_state.h"

/// One slot of the chemisorption user-defined report.
struct SUDRLigarConfig final : SUDRConfigBase, CDataContainer {
  SUDRLigarConfig();

  void SetDefaults() override { *this = SUDRLigarConfig(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The script is given the points inside it.
  COrdanePressureRange range;
};

struct SUDRLigarState final : SUDRState {
  static constexpr int kScriptCapacity = 10;

  SUDRLigarState();

  UDRConfigs GetConfigs() const override;

  std::array<std::shared_ptr<SUDRLigarConfig>, kUDRSlotCount> configs;
};
