#include "chemisorption_method/metals/metal.h"

#include "chemisorption_method/metals/material.h"

namespace {

enum Version : std::uint8_t { WithDensity = 2, WithWideName = 3, WithCompound = 4, Current = 4 };

constexpr size_t kOldNameBytes = 16;
constexpr double kOxygenAtomicWeight = 15.9994;

double LibraryDensity(const CStr& name) {
  const Metal* known = FindLibraryMetal(name);
  return known ? known->density.GetValue() : 0;
}

}  // namespace

DAtomicWeight Metal::GetMolecularWeight() const {
  return DAtomicWeight(metalAtoms.GetValue() * atomicWeight.GetValue() + oxygenAtoms.GetValue() * kOxygenAtomicWeight);
}

bool Metal::GetStoichiometryFactor(const CStr& gasName, DStoichiometryFactor& factor) const {
  // A free slot is no entry for a gas without a name.
  const int slot = gasName.IsEmpty() ? StoParameters::kNotFound : stoichiometry.Find(gasName);
  factor = DStoichiometryFactor(stoichiometry.GetAt(slot).GetFactor());
  return slot != StoParameters::kNotFound;
}

std::uint8_t Metal::GetVersion() const { return Current; }

bool Metal::ReadData(ByteReader& in) {
  SetDefaults();
  name = StoredVersion() >= WithWideName ? in.Str() : in.FixedNarrow(kOldNameBytes);
  in.Read(atomicWeight, crossSectArea, percentOfSample);
  if (StoredVersion() >= WithCompound) in.Read(percentReduced, metalAtoms, oxygenAtoms);
  density = DMetalDensity(StoredVersion() >= WithDensity ? in.F64() : LibraryDensity(name));
  return in.Read(stoichiometry);
}

bool Metal::WriteData(ByteWriter& out) const {
  return out.Write(name, atomicWeight, crossSectArea, percentOfSample, percentReduced, metalAtoms, oxygenAtoms, density,
                   stoichiometry);
}
