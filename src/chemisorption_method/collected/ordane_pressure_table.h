#pragma once

#include <array>
#include <span>

#include "adsorptives/insertion_range.h"
#include "adsorptives/pressure_table_base.h"
#include "chemisorption_method/catalogue.h"
#include "numerics/gas_physics.h"
#include "numerics/point_series_filter.h"

/// The pressure points of a chemisorption method, or one measured isotherm.
class COrdanePressureTable final : public CPressureTableBase {
 public:
  static constexpr int kNoMatch = -1;
  /// Only so many points have temperatures. The later ones count as ideal gas.
  static constexpr int kTemperatureSlots = 500;

  /// Empty.
  explicit COrdanePressureTable(const CReportListBase* catalogue = &GetChemisorptionCatalogue());
  /// Copies leave out the insertion range, which belongs to the editor of one table.
  COrdanePressureTable(const COrdanePressureTable& other);
  COrdanePressureTable& operator=(const COrdanePressureTable& other);
  using CPressureTableBase::Assign;
  void Assign(const COrdanePressureTable& other) { *this = other; }

  /// Leaves one point, at 0.05 mmHg.
  void ResetToDefaultPoint();
  bool IsDefaultTable() const;
  CGasAdsInsPRange& GetInsertionRange() { return insertionRange_; }
  const CGasAdsInsPRange& GetInsertionRange() const { return insertionRange_; }
  /// Chemisorption pressures are always absolute: changes nothing and answers 0.
  std::uint16_t SetPressureModeIfEmpty(std::uint16_t) override { return 0; }

  // Temperatures, in kelvin. 0 stands for none, which is all that an index without a slot gives or keeps.

  double GetSampleTemperature(int index) const;
  double GetManifoldTemperature(int index) const;
  void SetSampleTemperature(int index, double temperature);
  void SetManifoldTemperature(int index, double temperature);
  /// The manifold temperature, or room temperature where there is none.
  double GetManifoldTemperatureOrAmbient(int index) const;

  /// Appends a measured point. False when the table is full.
  bool AppendPoint(const CPressureData& point, double sampleTemperature, double manifoldTemperature);
  /// The later points keep their temperatures.
  bool RemoveAt(int index) override;

  // Quantities.

  const CCubicCorrection& GetCorrection() const { return correction_; }
  void SetCorrection(const CCubicCorrection& correction) { correction_ = correction; }
  void SetCorrectionBase(double baseVolume);
  void SetCorrectionTerm(double amplitude, double limitPressure);
  /// Turns the quantities dosed into quantities adsorbed by the whole sample. `secondFreeSpace` is 0 when there is only
  /// one, and without `gas` the gas is ideal. False when the table's pressures are not absolute.
  bool ComputeQuantities(double firstFreeSpace, double secondFreeSpace, const CAdsorptiveProperties* gas);
  bool ComputeQuantity(int index, double firstFreeSpace, double secondFreeSpace, const CAdsorptiveProperties* gas);
  /// Smooths the pressures, from the first point that has a quantity. After a failure nothing has changed.
  ESmoothingResult SmoothPressures();

  /// The point of `other` such that it and this table's point `index` are each other's nearest in pressure, or
  /// `kNoMatch`.
  int FindMatchingEntry(const COrdanePressureTable& other, int index) const;
  /// `FindMatchingEntry` for every point, without its quadratic cost.
  std::vector<int> FindMatchingEntries(const COrdanePressureTable& other) const;

  /// Keeps the number of points.
  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  using Temperatures = std::array<double, kTemperatureSlots>;

  void AfterRead() override;
  void ReadCorrection(ByteReader& in);
  std::vector<double> GetPressures() const;

  Temperatures sampleTemperatures_{};
  Temperatures manifoldTemperatures_{};
  CCubicCorrection correction_;
  CGasAdsInsPRange insertionRange_;
};

/// A point of the first isotherm and its counterpart in the repeat. Either may be null; neither is owned.
struct COrdanePressureEntryPair {
  void Set(CPressureData* firstPoint, CPressureData* secondPoint) { *this = {firstPoint, secondPoint}; }
  void Clear() { *this = {}; }
  /// Whether the point is there and not empty.
  bool HasFirst() const { return first && !first->IsEmpty(); }
  bool HasSecond() const { return second && !second->IsEmpty(); }
  void SetFlag(int bit, bool on) const;
  /// From the first point to the second.
  void CopyFlags() const;

  CPressureData* first = nullptr;
  CPressureData* second = nullptr;
};

/// The index of the number nearest to `value`, leaving out zeros; the first of equally near ones; -1 for none.
int FindNearestNonZero(double value, std::span<const double> numbers);

constexpr double IdealAdsorbedQuantity(double dosed, double freeSpace, double pressure) {
  return dosed - pressure / kStandardPressure * freeSpace;
}
