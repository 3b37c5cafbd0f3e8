#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

/// A small first dose that the analyzer gives instead of dosing to the first target pressure.
struct SLowPressureDose {
  bool on = false;
  DLowPressDose amount;

  bool Read(ByteReader& in) { return in.Read(AsFlag16(on), amount); }
  bool Write(ByteWriter& out) const { return out.Write(AsFlag16(on), amount); }
};

/// How closely the analyzer has to reach each target pressure, and how it starts at low pressures.
class CGasAdsPressureOpt final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsPressureOpt(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  /// The low-pressure dose of the analysis: the fixed dose when it is on, else the incremental one when that is on;
  /// nothing otherwise.
  const SLowPressureDose* GetActiveDose() const;

  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Whether the absolute tolerance applies besides the relative one.
  bool absoluteToleranceOn = true;
  double relativeTolerance = 0;   ///< In percent of the target.
  double absoluteTolerance = 0;   ///< In mmHg.
  double maxVolumeIncrement = 0;  ///< In cm3 STP per gram, between two points.
  /// Doses of a fixed amount until the first target is passed.
  SLowPressureDose incrementalDose;
  /// One dose of a fixed amount, then the targets.
  SLowPressureDose fixedDose;
};
