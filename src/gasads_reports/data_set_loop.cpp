#include "gasads_reports/data_set_loop.h"

#include <algorithm>

#include "gasads_reports/gad_list.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/python_reports.h"

namespace {

constexpr int kLongestPath = 54;

}  // namespace

int StartDataSets(CReportType& report, int count, std::array<bool, 26>& failed, bool& errorPage) {
  count = std::min(count, static_cast<int>(failed.size()));
  if (count <= 0) {
    report.ReportNoDataError();
    return 0;
  }
  errorPage = false;
  failed.fill(false);
  return count;
}

namespace {

/// With `headings` each data set is named only once while the list of errors stands.
bool CalculateEach(CReportType& report, const GADList& dataSets, int count, std::array<bool, 26>& failed,
                   bool& errorPage, CDataSetHeadings* headings, const std::function<bool(const GAD&)>& calculate) {
  if (count == 0) {
    report.ReportNoDataError();
    return false;
  }
  errorPage = false;
  failed.fill(false);
  count = std::min(count, static_cast<int>(failed.size()));
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (headings) {
      headings->Head(report, dataSets, index);
    } else if (index == 0) {
      if (report.IsCollectingErrors()) report.AddError(CStr(text::ReportedSampleHeading));
    } else {
      report.AddErrorById(text::DataSetSeparator);
      if (report.IsCollectingErrors())
        report.AddError(CStr(text::OverlaySampleHeading) + dataSet.GetFileSpec().GetCompactPath(kLongestPath));
    }
    if (calculate(dataSet)) {
      headings ? headings->NoteSuccess(report) : void(report.AddErrorById(text::DataSetWithoutProblems));
      continue;
    }
    errorPage = true;
    if (index == 0) return false;
    failed[index] = true;
  }
  if (count > 1) RecalculateFirstQuietly(report, dataSets, calculate);
  return true;
}

}  // namespace

bool CalculateEachDataSet(CReportType& report, const GADList& dataSets, int count, std::array<bool, 26>& failed,
                          bool& errorPage, const std::function<bool(const GAD&)>& calculate) {
  return CalculateEach(report, dataSets, count, failed, errorPage, nullptr, calculate);
}

bool CalculateEachDataSet(CReportType& report, const GADList& dataSets, int count, std::array<bool, 26>& failed,
                          bool& errorPage, CDataSetHeadings& headings,
                          const std::function<bool(const GAD&)>& calculate) {
  return CalculateEach(report, dataSets, count, failed, errorPage, &headings, calculate);
}

void RecalculateFirstQuietly(CReportType& report, const GADList& dataSets,
                             const std::function<bool(const GAD&)>& calculate) {
  const bool collecting = report.IsCollectingErrors();
  report.SetCollectErrors(false);
  if (const GAD* first = dataSets.GetAt(0)) calculate(*first);
  report.SetCollectErrors(collecting);
}

void CDataSetHeadings::Forget() {
  primary_.Empty();
  overlays_.clear();
  success_.Empty();
}

bool CDataSetHeadings::Head(CReportType& report, const GADList& dataSets, int index) {
  if (index == 0) {
    const CStr heading(text::ReportedSampleHeading);
    if (heading == primary_) return false;
    primary_ = heading;
    report.AddError(heading);
    return true;
  }
  const GAD* overlay = dataSets.GetAt(index);
  const CStr heading =
      CStr(text::OverlaySampleHeading) + (overlay ? overlay->GetFileSpec().GetCompactPath(kLongestPath) : CStr());
  if (std::find(overlays_.begin(), overlays_.end(), heading) != overlays_.end()) return false;
  report.AddErrorById(text::DataSetSeparator);
  report.AddError(heading);
  // One for each overlay that a run can hold.
  if (overlays_.size() < 25) overlays_.push_back(heading);
  return true;
}

void CDataSetHeadings::NoteSuccess(CReportType& report) {
  const CStr note(text::DataSetWithoutProblems);
  if (note == success_) return;
  success_ = note;
  report.AddError(note);
}

std::vector<int> FitPageList(bool errorPage, bool report, bool linearPlot, bool isothermPlot) {
  std::vector<int> pages;
  if (errorPage) pages.push_back(-1);
  if (report) pages.push_back(0);
  if (linearPlot) pages.push_back(1);
  if (isothermPlot) pages.push_back(2);
  return pages;
}

CStr FitPageTitle(TextId reportName, int page) {
  static constexpr TextId kSuffixes[] = {text::ReportPageSuffix, text::PlotPageSuffix, text::IsothermPlotPageSuffix};
  return CStr(reportName) + CStr(page < 0 ? text::ErrorReportSuffix : kSuffixes[page]);
}
