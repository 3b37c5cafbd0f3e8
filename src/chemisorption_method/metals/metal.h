#pragma once

#include "chemisorption_method/metals/sto_parameters.h"

/// The values of a metal.
struct SMetalValues {
  CStr name;
  DAtomicWeight atomicWeight;
  DMetalCrossSectArea crossSectArea;  ///< Of one surface atom.
  DPercentOfSample percentOfSample;   ///< By weight, of the metal's compound.
  DPercentReduced percentReduced;
  IMetalAtoms metalAtoms;  ///< These two give the compound's formula.
  IOxygenAtoms oxygenAtoms;
  DMetalDensity density;  ///< 0 when it is not known.
  StoParameters stoichiometry;
};

/// A metal of the library, or one that a sample carries.
class Metal final : public CDataContainer, public SMetalValues {
 public:
  Metal() = default;
  explicit Metal(const CStr& metalName) { name = metalName; }

  bool IsActive() const { return percentOfSample.GetValue() > 0; }
  /// Of the compound.
  DAtomicWeight GetMolecularWeight() const;
  /// False, with the factor 1, when the metal has no entry for the gas.
  bool GetStoichiometryFactor(const CStr& gasName, DStoichiometryFactor& factor) const;

  void SetDefaults() override { static_cast<SMetalValues&>(*this) = {}; }
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
};
