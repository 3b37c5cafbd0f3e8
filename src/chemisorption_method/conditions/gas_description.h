#pragma once

#include "foundation/records/data_container.h"
#include "units/value_types.h"

/// The few properties of a gas that travel with a setting, copied from its adsorptive file.
class GasDescription final : public CBaseDataContainer {
 public:
  GasDescription() = default;
  GasDescription(const CStr& gasName, const CStr& gasKey) : name(gasName), key(gasKey) {}
  GasDescription(const CStr& gasName, const CStr& gasKey, double massFlowConstant, double maxManifoldPressure,
                 bool needsKalrez);

  void SetName(const CStr& gasName) { name = gasName; }
  void SetKey(const CStr& gasKey) { key = gasKey; }

  /// Leaves the diameter alone.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr name;
  CStr key;  ///< The adsorptive's formula.
  DMFCGasConstant flowConstant;
  DHardSphereDiameter diameter;
  DManifoldPress manifoldPressure;
  bool kalrez = false;  ///< The gas attacks ordinary seals.
};
