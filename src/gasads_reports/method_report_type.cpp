#include "gasads_reports/method_report_type.h"

#include "foundation/byte_stream.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/fit_pages.h"

CStr CMethodReportType::GetOutputTitle(int output) const { return FitOutputTitle(pageTitle_, GetPageList(), output); }

CReportDataItemBase* CMethodReportType::BuildReport(int output, CReportModel& model, CReportTypeData* page,
                                                    const GADList& dataSets, CReportDataItemBase* previous) {
  // Each run builds its pages from the page order anew, so that a second report of a sample has them too.
  const SFitPageStart start = StartFitPage(*this, GetPageList(), output, model, page, dataSets, previous, pageWarning_);
  if (start.done) return start.item;
  return BuildPage(start.kind, model, page, dataSets, start.item);
}

bool CMethodReportType::WantsOverlays() const {
  const SMethodPages pages = ChosenPages();
  return (pages.linearPlot && pages.linearOverlays) || (pages.isothermPlot && pages.isothermOverlays);
}

std::vector<int> CMethodReportType::GetPageList() const {
  const SMethodPages pages = ChosenPages();
  return FitPageList(errorPage_, pages.report, pages.linearPlot, pages.isothermPlot);
}

void CMethodReportType::ReadPressureRange(ByteReader& in, bool asRecord, bool flag) {
  if (asRecord) {
    in.Read(GetPressureRange());
    return;
  }
  double from = 0;
  double to = 0;
  in.Read(from, to);
  GetPressureRange() = CPressureRange(from, to, flag);
}
