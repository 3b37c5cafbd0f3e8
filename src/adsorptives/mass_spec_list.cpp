#include "adsorptives/mass_spec_list.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSameRatioTolerance = 1e-6;

bool HasAllPeaks(const SMassSpecGas& gas) {
  return gas.Abundances.GetCount() == SMassSpecGas::kPeakCount &&
         gas.MassChargeRatios.GetCount() == SMassSpecGas::kPeakCount;
}

}  // namespace

bool SMassSpecGas::IsValid() const {
  if (Name.IsEmpty() || !HasAllPeaks(*this)) return false;
  for (int peak = 0; peak < kPeakCount; ++peak) {
    if (MassChargeRatios[peak] == 0 && Abundances[peak] != 0) return false;
  }
  return true;
}

double SMassSpecGas::FractionAt(double ratio) const {
  double matching = 0;
  double total = 0;
  for (int peak = 0; peak < kPeakCount && Abundances[peak] != 0; ++peak) {
    total += Abundances[peak];
    if (std::abs(MassChargeRatios[peak] - ratio) < kSameRatioTolerance) matching = Abundances[peak];
  }
  return total == 0 ? 0 : matching / total;
}

void SMassSpecGas::SortPeaks() {
  for (int next = 1; next < kPeakCount; ++next) {
    for (int peak = next; peak > 0 && Abundances[peak] > Abundances[peak - 1]; --peak) {
      std::swap(Abundances[peak], Abundances[peak - 1]);
      std::swap(MassChargeRatios[peak], MassChargeRatios[peak - 1]);
    }
  }
}

bool SMassSpecGas::Read(ByteReader& in) { return in.Read(Name, Abundances, MassChargeRatios) && HasAllPeaks(*this); }

const SMassSpecGas& CMassSpecList::GetAt(int index) const {
  static const SMassSpecGas none;
  return index >= 0 && index < GetCount() ? gases_[index] : none;
}

int CMassSpecList::IndexOf(const SMassSpecGas& gas) const {
  const auto found = std::ranges::find(gases_, gas.Name, &SMassSpecGas::Name);
  return found == gases_.end() ? -1 : static_cast<int>(found - gases_.begin());
}

bool CMassSpecList::Append(const SMassSpecGas& gas) {
  if (!gas.IsValid()) return false;
  gases_.push_back(gas);
  return true;
}

bool CMassSpecList::AddOrUpdate(const SMassSpecGas& gas) {
  if (!gas.IsValid()) return false;
  if (IndexOf(gas) == 0) {
    gases_.front() = gas;
  } else {
    gases_.insert(gases_.begin(), gas);
  }
  gases_.front().SortPeaks();
  return true;
}

bool CMassSpecList::Remove(const SMassSpecGas& gas) {
  const int index = IndexOf(gas);
  if (index >= 0) gases_.erase(gases_.begin() + index);
  return index >= 0;
}

bool CMassSpecList::ReadData(ByteReader& in) {
  RemoveAll();
  for (auto left = in.Count16(2 * SMassSpecGas::kPeakCount * sizeof(double)); left > 0; --left) {
    if (SMassSpecGas gas; in.Read(gas)) Append(gas);
  }
  return in.Good();
}

bool CMassSpecList::WriteData(ByteWriter& out) const {
  out.U16(GetCount());
  for (const SMassSpecGas& gas : gases_) out.Write(gas);
  return out.Good();
}

void CMassSpecList::PushSnapshot() {
  ClearSnapshots();
  CDataContainer::PushSnapshot();
}
