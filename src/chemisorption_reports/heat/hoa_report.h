#pragma once

#include "chemisorption_reports/heat/hoa_settings.h"
#include "chemisorption_reports/report_content.h"
#include "numerics/isosteric_heat.h"

class CReportDest;

/// The heat of adsorption at each of a list of quantities, from the isotherms of one material at several temperatures.
/// A product's subclass reads its kind of sample file.
class CHOAReport {
 public:
  /// The heats from one isotherm of each sample.
  struct Branch {
    CStr name;
    std::vector<SIsothermAtTemperature> isotherms{};
    std::vector<CHOAIsostere> isosteres{};
  };

  explicit CHOAReport(const SHOASettings& settings) : settings_(settings) {}
  virtual ~CHOAReport() = default;

  /// False when there is not one heat to report; `GetFailure` then says why.
  bool Calculate();
  const CStr& GetFailure() const { return failure_; }
  const std::vector<Branch>& GetBranches() const { return branches_; }

  /// Adds the table, the isosteres of each branch, and the plot of the heats.
  void FillModel(CReportModel& model) const;
  /// False when the report could not be opened; the operator has been told why.
  bool Show(const CReportDest& destination) const;

 protected:
  struct Sample {
    CStr name;
    CStr gas;
    /// One for each of `GetBranchNames`, in the internal units; empty where the sample has none.
    std::vector<PointTable> isotherms{};
    /// Whether the sample has no mass above 0: its quantities are then the whole sample's, not per gram.
    bool wholeSample = false;
  };

  virtual std::vector<CStr> GetBranchNames() const = 0;
  /// Nothing for a file that is not a sample with an isotherm.
  virtual std::optional<Sample> ReadSample(const CFileSpec& file) const = 0;

 private:
  bool Fail(const CStr& reason);
  bool ReadSamples();
  CStr DescribeCoverage() const;
  CReportTypeData* AddPage(CReportModel& model, const CStr& title) const;
  void AddTablePage(CReportModel& model) const;
  void AddPlotPages(CReportModel& model) const;

  SHOASettings settings_;
  std::vector<Sample> samples_;
  std::vector<Branch> branches_;
  CStr failure_;
};
