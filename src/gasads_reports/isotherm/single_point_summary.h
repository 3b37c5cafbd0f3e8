#pragma once

#include <cstdint>
#include <functional>

class CReportListBase;
class CReportOptionsTable;
class GADList;

/// What the interactive isotherm asks of a sample's summary report: its single-point results, whose relative pressure
/// the user sets with the isotherm's marker. The summary report implements it; `SetSinglePointSummaryFinder` tells the
/// isotherm where to find it in a report list.
class CSinglePointSummary {
 public:
  /// The single-point result that the marker sets.
  enum ESummaryFilter : std::uint16_t { AdsorptionPoreVolume = 0, DesorptionPoreVolume = 1, SurfaceArea = 2 };

  virtual ~CSinglePointSummary() = default;
  /// Calculates the single-point results of the data sets, the sample's first.
  virtual void CalculateData(const GADList& dataSets) = 0;
  /// The relative pressure of the result; 0 or less when it has none yet.
  virtual double GetSinglePointPressure(ESummaryFilter item) const = 0;
  virtual void SetSinglePointPressure(ESummaryFilter item, double pressure) = 0;
  /// Whether the summary reports the result.
  virtual void SetSinglePointShown(ESummaryFilter item, bool shown) = 0;
  /// Adds the rows of the single-point results of the first data set.
  virtual void AddSinglePointRows(CReportOptionsTable& values, const GADList& dataSets) = 0;
};

/// Finds the summary of a report list; null when the list holds none.
using SinglePointSummaryFinder = std::function<CSinglePointSummary*(const CReportListBase&)>;

/// Set by the summary report as the program starts; until then no list holds a summary.
///
/// This registration is also the switch of the rule "no summary, no editor": once a finder is set, the interactive
/// isotherm opens only on a sample whose report list holds a summary, since its marker and value list serve the
/// summary's results. While the program has no summary report, the isotherm opens without one.
void SetSinglePointSummaryFinder(SinglePointSummaryFinder finder);
CSinglePointSummary* FindSinglePointSummary(const CReportListBase& reports);
/// Whether a summary report has registered its finder, and so whether the interactive isotherm needs a summary.
bool IsSinglePointSummaryRegistered();
