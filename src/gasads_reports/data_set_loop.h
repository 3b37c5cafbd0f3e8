#pragma once

#include <array>
#include <functional>
#include <vector>

#include "gasads_reports/report_type.h"

class GAD;
class GADList;

/// The headings that a report type has put into its list of errors, so that calculating again while the list stands
/// names each data set, and says that one had no problems, only once. `Forget` them whenever the list is emptied.
class CDataSetHeadings {
 public:
  void Forget();
  /// "Reported sample:" for the first data set; for an overlay a separator and its path, an empty one for an overlay
  /// that is missing. True when it gave a heading that the list did not hold yet.
  bool Head(CReportType& report, const GADList& dataSets, int index);
  /// That the data set had no problems.
  void NoteSuccess(CReportType& report);
  /// Lets the next success be noted again, below a new heading.
  void ForgetSuccess() { success_.Empty(); }

 private:
  CStr primary_;
  std::vector<CStr> overlays_;
  CStr success_;
};

/// Runs `calculate` over the first `count` data sets of a report that fits each one on its own, heading each data
/// set's errors. False, with nothing marked, when there is none or the first fails; a later one that fails is marked
/// in `failed` and the report goes on. `errorPage` tells whether any failed. With more than one data set, the first is
/// calculated again, quietly, so that the results kept are its own.
bool CalculateEachDataSet(CReportType& report, const GADList& dataSets, int count, std::array<bool, 26>& failed,
                          bool& errorPage, const std::function<bool(const GAD&)>& calculate);
/// The same, naming each data set and the success only once while the list of errors stands.
bool CalculateEachDataSet(CReportType& report, const GADList& dataSets, int count, std::array<bool, 26>& failed,
                          bool& errorPage, CDataSetHeadings& headings,
                          const std::function<bool(const GAD&)>& calculate);

/// Begins a calculation of the first `count` data sets, at most as many as `failed` holds: clears the failed marks
/// and `errorPage`, and gives the number to calculate. 0, with the error reported and nothing cleared, when there is
/// none.
int StartDataSets(CReportType& report, int count, std::array<bool, 26>& failed, bool& errorPage);

/// Calculates the first data set again without recording its errors.
void RecalculateFirstQuietly(CReportType& report, const GADList& dataSets,
                             const std::function<bool(const GAD&)>& calculate);

/// The pages of a report that fits one line and plots it: the error page (-1) when a data set failed, then the
/// results (0), the linear plot (1) and the isotherm (2) as they are chosen.
std::vector<int> FitPageList(bool errorPage, bool report, bool linearPlot, bool isothermPlot);

/// The title of one of those pages: the report's name followed by the page's suffix.
CStr FitPageTitle(TextId reportName, int page);
