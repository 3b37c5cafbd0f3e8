#pragma once

#include "chemisorption_method/collected/collected_data.h"
#include "report_model/report_ids.h"

class CGasAdsAdsorptiveData;
class CPressureRange;
class CReportTypeBase;

/// One sample's analysis data as the report types read it: the first analysis, the repeat and their difference, with
/// the quantities of the whole sample. `CollectedData::FillReportData` fills it.
class CAD {
 public:
  enum class ETable { First = 0, Repeat = 1, Difference = 2 };

  /// Which points `ExtractPoints` takes. The middle three leave out those excluded or outside the report's range.
  enum class ESelection { Unfiltered = -1, InRange = 0, InSecondRange = 1, OutsideSecondRange = 2, All = 3 };

  struct SGas {
    CStr name;
    CStr formula;
    double nonIdealityFactor = 0;
    double densityConversionFactor = 0;
    double molecularDiameter = 0;
    double crossSectionalArea = 0;
  };

  /// The sample must outlive it.
  explicit CAD(COrdaneSample& sample);
  CAD(const CAD&) = delete;
  CAD& operator=(const CAD&) = delete;

  void Reset();

  COrdaneSample& GetSample() const { return sample_; }
  const CFileSpec& GetFileSpec() const { return file_; }
  void SetFileSpec(const CFileSpec& file) { file_ = file; }
  /// The sample's mass. One that is not positive divides nothing.
  double GetMassDivisor() const { return mass_; }
  void SetMassDivisor(double mass) { mass_ = mass; }
  double PerGram(double quantity) const { return mass_ > 0 ? quantity / mass_ : quantity; }
  /// In kelvin.
  double GetTemperature() const { return temperature_; }
  double GetFreeSpace1() const { return firstFreeSpace_; }
  /// 0 when there is only one.
  double GetFreeSpace2() const { return secondFreeSpace_; }
  /// Whether an estimate stands in for a free space that is yet to be measured.
  bool IsFreeSpaceKindSet() const { return freeSpaceEstimated_; }
  const SGas& GetGas() const { return gas_; }
  /// In the sample's report options; null when they have none with that id.
  CReportTypeBase* GetReportType(ReportId id) const;

  /// `gas` may be null.
  void LoadConditions(const CGasAdsAdsorptiveData* gas, const CollectedData& collected);
  /// Takes the series without their repeated points, and calculates everything from them.
  ECalculationStatus Prepare(const COrdanePressureTable& first, const COrdanePressureTable& repeat,
                             const CollectedData& collected);

  /// The difference has a point for each of the first analysis, and an empty one where the repeat does not reach.
  COrdanePressureTable& GetTable(ETable table) { return tables_[static_cast<int>(table)]; }
  const COrdanePressureTable& GetTable(ETable table) const { return tables_[static_cast<int>(table)]; }
  bool HasRepeatAnalysis() const;
  /// The points of both analyses side by side, by rising pressure. They point into the tables.
  const std::vector<COrdanePressureEntryPair>& GetPairs() const { return pairs_; }

  /// Whether each point is excluded from the report. For the repeat and the difference, points without a pressure are
  /// left out.
  std::vector<bool> GetExclusions(ReportId id, ETable table = ETable::First) const;
  /// Takes one value for each point of the first analysis, for all three tables and for the sample's own series.
  void SetExclusions(ReportId id, const std::vector<bool>& excluded);
  /// Has the repeat and the difference follow the exclusions of the first analysis.
  void SyncExclusions();
  /// Hands the report's exclusions on to the sample's own series.
  void PropagateExclusions(ReportId id);

  /// Replaces `points` by pressures and quantities per gram. `range`, if given, stands in for the report's own.
  void ExtractPoints(PointTable& points, ReportId id, ETable table, ESelection selection,
                     const CPressureRange* range = nullptr) const;

 private:
  /// For each point of a sample's series, the point of the table that stands for it.
  using RowMap = std::vector<int>;

  static RowMap CopyWithoutDuplicates(const COrdanePressureTable& series, COrdanePressureTable& table);
  void PairPoints(const std::vector<int>& matches);
  void ComputeDifference(const std::vector<int>& matches);
  ESmoothingResult CheckData();
  /// Negative for a report that has no exclusions.
  int FlagBit(ReportId id) const;

  COrdaneSample& sample_;
  CFileSpec file_;
  std::array<COrdanePressureTable, 3> tables_;
  RowMap firstRows_;
  RowMap repeatRows_;
  std::vector<COrdanePressureEntryPair> pairs_;
  double mass_ = 1;
  double temperature_ = kStandardTemperature;
  double firstFreeSpace_ = 0;
  double secondFreeSpace_ = 0;
  bool freeSpaceEstimated_ = true;
  SGas gas_;
};
