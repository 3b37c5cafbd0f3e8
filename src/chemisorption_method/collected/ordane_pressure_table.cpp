#include "chemisorption_method/collected/ordane_pressure_table.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using enum CPressureData::Column;

enum Version : std::uint8_t {
  WithoutMarks = 2,
  WithTemperatures = 3,
  WithRelativeAmplitude = 4,
  WithInsertionRange = 6,
  Current = 6,
};

constexpr double kDefaultPressure = 0.05;
constexpr std::uint16_t kOldReportIdOffset = 880;

// The correction of the tables that store none.
constexpr double kOldBaseVolume = 15.021;
constexpr double kOldRelativeAmplitude = 0.018;
constexpr double kOldLimitPressure = 21.3;

bool HasSlot(int index) { return index >= 0 && index < COrdanePressureTable::kTemperatureSlots; }

CPressureData DefaultPoint() { return {kDefaultPressure, 0, 0, 0}; }

/// `FindNearestNonZero` for many look-ups in one list.
class NearestFinder {
 public:
  explicit NearestFinder(std::span<const double> numbers) {
    for (int i = 0; i < std::ssize(numbers); ++i) {
      if (numbers[i] != 0 && !std::isnan(numbers[i])) firstIndex_.try_emplace(numbers[i], i);
    }
  }

  int Find(double value) const {
    if (firstIndex_.empty() || std::isnan(value)) return COrdanePressureTable::kNoMatch;
    const auto above = firstIndex_.lower_bound(value);
    if (above == firstIndex_.begin()) return above->second;
    const auto below = std::prev(above);
    if (above == firstIndex_.end()) return below->second;
    return std::min(std::pair(value - below->first, below->second), std::pair(above->first - value, above->second))
        .second;
  }

 private:
  std::map<double, int> firstIndex_;
};

}  // namespace

COrdanePressureTable::COrdanePressureTable(const CReportListBase* catalogue) : CPressureTableBase(catalogue) {
  SetDefaults();
}

COrdanePressureTable::COrdanePressureTable(const COrdanePressureTable& other)
    : CPressureTableBase(other),
      sampleTemperatures_(other.sampleTemperatures_),
      manifoldTemperatures_(other.manifoldTemperatures_),
      correction_(other.correction_) {}

COrdanePressureTable& COrdanePressureTable::operator=(const COrdanePressureTable& other) {
  if (this == &other) return *this;
  CopyFrom(other);
  sampleTemperatures_ = other.sampleTemperatures_;
  manifoldTemperatures_ = other.manifoldTemperatures_;
  correction_ = other.correction_;
  return *this;
}

void COrdanePressureTable::ResetToDefaultPoint() {
  RemoveAll();
  Add(DefaultPoint());
}

bool COrdanePressureTable::IsDefaultTable() const {
  return GetCount() == 1 && GetAt(0)[AbsolutePressure] == kDefaultPressure;
}

double COrdanePressureTable::GetSampleTemperature(int index) const {
  return HasSlot(index) ? sampleTemperatures_[index] : 0;
}

double COrdanePressureTable::GetManifoldTemperature(int index) const {
  return HasSlot(index) ? manifoldTemperatures_[index] : 0;
}

void COrdanePressureTable::SetSampleTemperature(int index, double temperature) {
  if (HasSlot(index)) sampleTemperatures_[index] = temperature;
}

void COrdanePressureTable::SetManifoldTemperature(int index, double temperature) {
  if (HasSlot(index)) manifoldTemperatures_[index] = temperature;
}

double COrdanePressureTable::GetManifoldTemperatureOrAmbient(int index) const {
  const double temperature = GetManifoldTemperature(index);
  return temperature > 0 ? temperature : kAmbientTemperature;
}

bool COrdanePressureTable::AppendPoint(const CPressureData& point, double sampleTemperature,
                                       double manifoldTemperature) {
  if (!Add(point)) return false;
  SetSampleTemperature(GetCount() - 1, sampleTemperature);
  SetManifoldTemperature(GetCount() - 1, manifoldTemperature);
  return true;
}

bool COrdanePressureTable::RemoveAt(int index) {
  if (!CPressureTableBase::RemoveAt(index)) return false;
  if (!HasSlot(index)) return true;
  for (Temperatures* temperatures : {&sampleTemperatures_, &manifoldTemperatures_}) {
    std::shift_left(temperatures->begin() + index, temperatures->end(), 1);
    temperatures->back() = 0;
  }
  return true;
}

void COrdanePressureTable::SetCorrectionBase(double baseVolume) {
  correction_ = {baseVolume, correction_.GetOffset(), correction_.GetLimitPressure()};
}

void COrdanePressureTable::SetCorrectionTerm(double amplitude, double limitPressure) {
  correction_ = {correction_.GetBaseVolume(), amplitude, limitPressure};
}

bool COrdanePressureTable::ComputeQuantities(double firstFreeSpace, double secondFreeSpace,
                                             const CAdsorptiveProperties* gas) {
  for (int i = 0; i < GetCount(); ++i) {
    if (!ComputeQuantity(i, firstFreeSpace, secondFreeSpace, gas)) return false;
  }
  return true;
}

bool COrdanePressureTable::ComputeQuantity(int index, double firstFreeSpace, double secondFreeSpace,
                                           const CAdsorptiveProperties* gas) {
  if (!IsModeSetOrForced() || index < 0 || index >= GetCount()) return false;
  CPressureData& point = GetAt(index);
  const double pressure = point[AbsolutePressure];
  const double dosed = point[QuantityDosed];
  const double temperature = GetSampleTemperature(index);
  if (!gas || !(temperature > 0)) {
    point[QuantityAdsorbed] = IdealAdsorbedQuantity(dosed, firstFreeSpace, pressure);
  } else if (secondFreeSpace == 0) {
    point[QuantityAdsorbed] = correction_.AdsorbedQuantity(dosed, firstFreeSpace, pressure, temperature,
                                                           GetManifoldTemperatureOrAmbient(index), *gas);
  } else {
    // The second free space is the one measured at room temperature.
    point[QuantityAdsorbed] =
        NonIdealDose(dosed, secondFreeSpace, firstFreeSpace, pressure, kAmbientTemperature, temperature, *gas, 0);
  }
  return true;
}

ESmoothingResult COrdanePressureTable::SmoothPressures() {
  const auto first =
      std::ranges::find_if(*this, [](const CPressureData& point) { return point[QuantityAdsorbed] != 0; });
  PointTable points;
  for (auto point = first; point != end(); ++point)
    points.Add({(*point)[AbsolutePressure], (*point)[QuantityAdsorbed]});
  const ESmoothingResult result = points.IsEmpty() ? ESmoothingResult::Smoothed : SmoothPointSeries(points);
  for (int i = 0; i < points.GetCount(); ++i) first[i][AbsolutePressure] = points[i][0];
  return result;
}

std::vector<double> COrdanePressureTable::GetPressures() const {
  std::vector<double> pressures;
  for (const CPressureData& point : *this) pressures.push_back(point[AbsolutePressure]);
  return pressures;
}

int COrdanePressureTable::FindMatchingEntry(const COrdanePressureTable& other, int index) const {
  if (GetAt(index).IsEmpty()) return kNoMatch;
  const int match = FindNearestNonZero(GetAt(index)[AbsolutePressure], other.GetPressures());
  if (match == kNoMatch) return kNoMatch;
  return FindNearestNonZero(other[match][AbsolutePressure], GetPressures()) == index ? match : kNoMatch;
}

std::vector<int> COrdanePressureTable::FindMatchingEntries(const COrdanePressureTable& other) const {
  const NearestFinder here(GetPressures());
  const NearestFinder there(other.GetPressures());
  std::vector<int> matches(GetCount(), kNoMatch);
  for (int i = 0; i < GetCount(); ++i) {
    const int match = there.Find(GetAt(i)[AbsolutePressure]);
    if (match != kNoMatch && here.Find(other[match][AbsolutePressure]) == i) matches[i] = match;
  }
  return matches;
}

void COrdanePressureTable::SetDefaults() {
  CPressureTableBase::SetDefaults();
  std::ranges::fill(*this, DefaultPoint());
  sampleTemperatures_ = manifoldTemperatures_ = {};
  correction_ = {};
  insertionRange_.SetDefaults();
}

std::uint8_t COrdanePressureTable::GetVersion() const { return Current; }

bool COrdanePressureTable::ReadData(ByteReader& in) {
  if (!(StoredVersion() == WithoutMarks ? ReadOlderLayout(in) : CPressureTableBase::ReadData(in))) return false;
  sampleTemperatures_ = manifoldTemperatures_ = {};
  if (StoredVersion() >= WithTemperatures) in.Read(sampleTemperatures_, manifoldTemperatures_);
  ReadCorrection(in);
  insertionRange_.SetDefaults();
  if (StoredVersion() >= WithInsertionRange) in.Read(insertionRange_);
  return in.Good();
}

void COrdanePressureTable::ReadCorrection(ByteReader& in) {
  double baseVolume = kOldBaseVolume;
  double amplitude = kOldRelativeAmplitude;
  double limitPressure = kOldLimitPressure;
  if (StoredVersion() >= WithRelativeAmplitude) in.Read(baseVolume, amplitude, limitPressure);
  if (StoredVersion() <= WithRelativeAmplitude) amplitude *= limitPressure;
  correction_ = {baseVolume, amplitude, limitPressure};
}

void COrdanePressureTable::AfterRead() {
  if (StoredVersion() > WithoutMarks) return;
  for (CPressureData& point : *this) point.OffsetReportCodes(kOldReportIdOffset);
}

bool COrdanePressureTable::WriteData(ByteWriter& out) const {
  return CPressureTableBase::WriteData(out) &&
         out.Write(sampleTemperatures_, manifoldTemperatures_, correction_.GetBaseVolume(), correction_.GetOffset(),
                   correction_.GetLimitPressure(), insertionRange_);
}

void COrdanePressureEntryPair::SetFlag(int bit, bool on) const {
  if (HasFirst()) first->SetFlag(bit, on);
  if (HasSecond()) second->SetFlag(bit, on);
}

void COrdanePressureEntryPair::CopyFlags() const {
  if (HasFirst() && HasSecond()) second->CopyFlags(*first);
}

int FindNearestNonZero(double value, std::span<const double> numbers) {
  int nearest = COrdanePressureTable::kNoMatch;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    if (numbers[i] == 0) continue;
    if (nearest < 0 || std::abs(numbers[i] - value) < std::abs(numbers[nearest] - value)) nearest = i;
  }
  return nearest;
}
