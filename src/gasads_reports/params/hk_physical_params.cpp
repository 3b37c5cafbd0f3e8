#include "gasads_reports/params/hk_physical_params.h"

#include <vector>

#include "numerics/hk_interaction.h"

namespace {

constexpr size_t kNarrowNameBytes = 41;

const std::vector<CPhysParameter>& BuiltInRows() {
  static const std::vector<CPhysParameter> rows{
      {L"N2", 3.0, 2.574, 6.71e14, 1.76e-24, 3.6e-29},
      {L"Ar", 2.95, 2.53, 7.608e14, 1.63e-24, 3.22e-29},
      {L"CO2", 3.23, 2.77, 5.45e14, 2.7e-24, 5e-29},
      {L"Carbon-Graphite (Ross/Olivier)", 3.4, 2.918, 3.845e15, 1.02e-24, 1.05e-29},
      {L"Carbon-Graphite (HK)", 3.4, 2.918, 3.845e15, 1.02e-24, 1.35e-28},
      {L"Aluminophosphate", 2.6, 2.232, 1.48e15, 2.5e-24, 1.3e-29},
      {L"Aluminosilicate", 2.76, 2.369, 1.31e15, 2.5e-24, 1.3e-29},
      {L"Zeolite", 3.04, 2.609, 3.75e15, 8.5e-25, 1.94e-29},
      {L"Other", 3.0, 2.575, 1.5e15, 1e-24, 1e-29},
  };
  return rows;
}

constexpr const wchar_t* kDefaultAdsorbents[] = {
    L"Aluminophosphate",     L"Aluminosilicate", L"Carbon-Graphite (Ross/Olivier)",
    L"Carbon-Graphite (HK)", L"Zeolite",         L"Other"};
constexpr const wchar_t* kDefaultAdsorptives[] = {L"N2", L"Ar", L"CO2"};
constexpr unsigned short kDefaultAdsorbent = 2;

SDispersionProperties DispersionOf(const CPhysParameter& row) {
  return {row.density, row.polarizability, row.susceptibility};
}

}  // namespace

CPhysParameter::CPhysParameter(const CStr& name, double diameter, double zeroEnergyDistance, double density,
                               double polarizability, double susceptibility)
    : diameter(diameter),
      zeroEnergyDistance(zeroEnergyDistance),
      density(density),
      polarizability(polarizability),
      susceptibility(susceptibility),
      name_(name) {}

void CPhysParameter::SetDefaults() {
  name_.Empty();
  diameter = 2.0;
  zeroEnergyDistance = 1.0;
  density = 1e14;
  polarizability = 1e-24;
  susceptibility = 1e-29;
}

bool CPhysParameter::ReadData(ByteReader& in) {
  if (StoredVersion() >= 2) {
    in.Read(name_);
  } else {
    name_.ReadNarrow(in, kNarrowNameBytes);
  }
  return in.Read(diameter, zeroEnergyDistance, density, polarizability, susceptibility);
}

bool CPhysParameter::WriteData(ByteWriter& out) const {
  return out.Write(name_, diameter, zeroEnergyDistance, density, polarizability, susceptibility);
}

bool CPhysParameter::IsNamed(const CStr& name) const { return name_.CompareNoCase(name) == 0; }

const CPhysParameter& GetBuiltInPhysParameter(const CStr& name) {
  static const CPhysParameter none;
  for (const CPhysParameter& row : BuiltInRows()) {
    if (row.GetName() == name) return row;
  }
  return none;
}

const CPhysParameter& GetDefaultAdsorptive() {
  static const CPhysParameter nitrogen = GetBuiltInPhysParameter(L"N2");
  return nitrogen;
}

void CHKPhysicalParams::SetDefaults() {
  adsorbents_.SetDefaults();
  adsorptives_.SetDefaults();
  for (int i = 0; i < std::ssize(kDefaultAdsorbents); ++i)
    adsorbents_[i] = GetBuiltInPhysParameter(kDefaultAdsorbents[i]);
  for (int i = 0; i < std::ssize(kDefaultAdsorptives); ++i) {
    adsorptives_[i] = GetBuiltInPhysParameter(kDefaultAdsorptives[i]);
  }
  selectedAdsorbent_ = kDefaultAdsorbent;
  adsorptiveName_ = GetDefaultAdsorptive().GetName();
}

bool CHKPhysicalParams::ReadData(ByteReader& in) {
  if (StoredVersion() == 1) {
    SetDefaults();
    adsorptiveName_.ReadNarrow(in, kNarrowNameBytes);
    CPhysParameter dropped;
    return in.Read(dropped, adsorptives_);
  }
  if (StoredVersion() >= 3) {
    in.Read(adsorptiveName_);
  } else {
    adsorptiveName_.ReadNarrow(in, kNarrowNameBytes);
  }
  return in.Read(selectedAdsorbent_, adsorbents_, adsorptives_);
}

bool CHKPhysicalParams::WriteData(ByteWriter& out) const {
  return out.Write(adsorptiveName_, selectedAdsorbent_, adsorbents_, adsorptives_);
}

const CPhysParameter& CHKPhysicalParams::GetAdsorbent(int index) const {
  return adsorbents_[index < 0 ? selectedAdsorbent_ : index];
}

CPhysParameter& CHKPhysicalParams::GetAdsorbent(int index) {
  return adsorbents_[index < 0 ? selectedAdsorbent_ : index];
}

int CHKPhysicalParams::SelectAdsorbent(int index) {
  if (index >= 0 && index < adsorbents_.GetCount()) selectedAdsorbent_ = static_cast<unsigned short>(index);
  return adsorbents_.GetCount();
}

int CHKPhysicalParams::FindAdsorptive(const CStr& name) const {
  for (int i = 0; i < adsorptives_.GetCount(); ++i) {
    if (adsorptives_[i].IsNamed(name)) return i;
  }
  return -1;
}

const CPhysParameter& CHKPhysicalParams::GetAdsorptiveByName(const CStr& name) const {
  const int index = FindAdsorptive(name);
  return index >= 0 ? adsorptives_[index] : GetDefaultAdsorptive();
}

int CHKPhysicalParams::StoreAdsorptive(const CPhysParameter& row) {
  int index = FindAdsorptive(row.GetName());
  for (int i = 0; index < 0 && i < adsorptives_.GetCount(); ++i) {
    if (adsorptives_[i].GetName().IsEmpty()) index = i;
  }
  if (index >= 0) adsorptives_[index] = row;
  return index;
}

double CHKPhysicalParams::ComputeInteractionParameter(const CStr& adsorptiveName) const {
  return HKInteractionParameter(DispersionOf(GetAdsorbent(-1)), DispersionOf(GetAdsorptiveByName(adsorptiveName)));
}
