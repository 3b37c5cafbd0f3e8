#pragma once

#include <array>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/records/point.h"
#include "gasads_sample/conditions/pressure_table.h"
#include "report_model/report_ids.h"

class CGasAdsSample;
class CPressureRange;
class CReportOptionsBase;
class CReportType;

/// One isotherm data set: a snapshot of a gas-adsorption sample's measured points, made once for a report run and read
/// by every report type of the run. Report types ask it for the points of a branch that lie in their pressure range and
/// that they do not exclude, or for the quantity at one pressure. The exclusions are also written back into the sample,
/// so that they are saved with it.
class GAD {
 public:
  enum EValue {
    DensityFactor = 0,  ///< Of the adsorptive: liquid volume per STP volume adsorbed.
    SampleMass = 1,     ///< g.
    CrossSection = 2,   ///< Molecular cross-sectional area of the adsorptive, nm².
    HardSphereDiameter = 3,
    AnalysisTemperature = 4,  ///< K.
    kValueCount = 5
  };
  /// Which points the point operations walk. Any other value is taken as desorption.
  enum EBranch { Adsorption = 0, Desorption = 1, BothBranches = 2 };

  /// `options` are the sample's report options, whose list tells which report type owns which exclusion bit;
  /// `collected` the sample's measured points, which take the exclusions too. None is owned; each may be null.
  GAD(CGasAdsSample* sample, const CReportOptionsBase* options, CPressureTable* collected);
  GAD(const GAD&) = delete;
  GAD& operator=(const GAD&) = delete;

  /// Gas "N2", values and counts 0, an empty table of measured pressures.
  void Reset();

  double GetValue(int index) const { return index >= 0 && index < kValueCount ? values_[index] : 0; }
  void SetValue(int index, double value);
  /// 0 for the adsorption branch, 1 for the desorption branch.
  int GetPointCount(int branch) const { return branch == 0 ? adsorptionCount_ : desorptionCount_; }
  void SetPointCounts(int adsorption, int desorption);
  /// The adsorptive's formula, by which the pore-size parameters are found.
  const CStr& GetAnalysisGas() const { return gas_; }
  void SetAnalysisGas(const CStr& gas) { gas_ = gas; }
  /// Whether the pressures of the first points were read from a smoothed curve, and so are not those measured.
  bool AreLowPressuresSmoothed() const { return lowPressuresSmoothed_; }
  void SetLowPressuresSmoothed(bool smoothed) { lowPressuresSmoothed_ = smoothed; }

  /// The compressibility of the adsorptive at the highest pressure of the adsorption branch and the sample's analysis
  /// temperature; 0 without adsorption points or a sample. `temperatureShift`, when given, receives how far from the
  /// analysis temperature the value was taken.
  double GetTopPressureProperty(double* temperatureShift = nullptr) const;

  CGasAdsSample* GetSample() const { return sample_; }
  const CReportOptionsBase* GetReportOptions() const { return options_; }
  /// The sample's file; empty without a sample.
  CFileSpec GetFileSpec() const;
  /// The report type of that id in the sample's report list, or null.
  CReportType* GetReportType(ReportId id) const;

  const CPressureTable& GetPressureTable() const { return table_; }
  /// Its exclusion flags may be changed in place; `CopyExclusionsToSample` then hands them on.
  CPressureTable& GetPressureTable() { return table_; }
  CPressureTable& SetPressureTable(const CPressureTable& table);

  /// First entry and one past the last of a branch, both within the table.
  int GetBranchStart(bool adsorption) const;
  int GetBranchEnd(bool adsorption) const;
  /// Whether the isotherm goes on beyond its turn. In most records the desorption branch starts with the turn, the
  /// last adsorption point, so an isotherm that only rises has a desorption branch of that one point.
  bool HasDesorptionPoints() const { return GetBranchEnd(false) > GetBranchEnd(true); }

  /// Fills `points` with (column `xColumn`, quantity per gram) of the branch's points that the report does not exclude
  /// and that lie in `range`, in table order. With `skipNegative` a negative quantity is left out.
  void GetPoints(PointTable& points, int xColumn, ReportId id, const CPressureRange& range, int branch,
                 bool skipNegative) const;
  /// The same with the report type's own range; the desorption pore-size reports read both branches.
  void GetReportPoints(PointTable& points, int xColumn, const CReportType& report) const;
  /// The quantity per gram at `pressure` (relative), from the branch's points that the report uses. Without
  /// `interpolate` the nearest point is taken, and `pressure` becomes its pressure. A range that is empty or reversed
  /// stands for the report type's own. True when the quantity found is positive.
  bool FindQuantity(double& pressure, double& quantity, ReportId id, const CPressureRange& range, int branch,
                    bool interpolate) const;

  /// One element per point of the branch: whether the report excludes it.
  std::vector<bool> GetExclusions(bool adsorption, ReportId id) const;
  /// Also writes them into the sample's points.
  void SetExclusions(bool adsorption, ReportId id, const std::vector<bool>& excluded);
  /// Gives every point of the sample the report's exclusion as this data set has it.
  void CopyExclusionsToSample(ReportId id);

  /// The exclusion bit of a report, or -1 for one that has none.
  int GetExclusionBit(ReportId id) const;

 private:
  std::array<double, kValueCount> values_{};
  int adsorptionCount_ = 0;
  int desorptionCount_ = 0;
  CStr gas_;
  bool lowPressuresSmoothed_ = false;
  CPressureTable table_;
  CGasAdsSample* sample_;
  const CReportOptionsBase* options_;
  CPressureTable* collected_;
};
