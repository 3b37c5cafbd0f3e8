// What the summary report takes of a kernel report: the sample's totals, or why there are none.

#include <algorithm>
#include <cwctype>

#include "foundation/format.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_options_table.h"
#include "texts/kernel_reports.h"

namespace {

/// A report's message without the number that heads it on the error page, as "9327- ".
CStr WithoutMessageNumber(const CStr& text) {
  const std::wstring& words = text.Str();
  const std::size_t dash = words.find(L"- ");
  const bool numbered = dash != std::wstring::npos && dash > 0 &&
                        std::all_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(dash),
                                    [](wchar_t c) { return std::iswdigit(c) != 0; });
  return numbered ? CStr(words.substr(dash + 2)) : text;
}

}  // namespace

CReportDataItemBase* CDFTReportType::AddSummarySection(CReportTypeData* page, CReportModel& model,
                                                       CReportDataItemBase* previous) {
  if (!page) return previous;
  if (!firstResult_ && !unreadableKernel_.IsEmpty()) {
    CReportOptionsTable list(page, previous, GetTypeName(), kReportLeft, kReportRight, model);
    list.AddRow(CStr(text::KernelSummaryNotGiven), WithoutMessageNumber(unreadableKernel_));
    return list.GetItem();
  }
  const CDFTFitResult* result = GetPageResult(0);
  if (!result || result->GetWidthCount() == 0) return previous;
  // Labels and values, as the summary's other results, so that a spreadsheet gets their numbers and units.
  if (IsPoreSizeType()) return AddRangeSummaryList(*result, page, model, previous, GetTypeName());
  CReportOptionsTable list(page, previous, GetTypeName(), kReportLeft, kReportRight, model);
  list.AddRow(CStr(text::KernelTotalAreaLabel),
              CStr(LoadFormat(text::KernelAreaValue) % GetCumulativeSurfaceArea().GetEditText()).Trim());
  return list.GetItem();
}

DDFTPoreVolume CDFTReportType::GetTotalPoreVolume() const {
  const CDFTFitResult* result = GetPageResult(0);
  const int n = result ? result->GetWidthCount() : 0;
  return DDFTPoreVolume(n > 0 ? result->GetCumulativeVolume(n - 1) : 0);
}

DDFTSurfaceArea CDFTReportType::GetTotalSurfaceArea() const {
  const CDFTFitResult* result = GetPageResult(0);
  return DDFTSurfaceArea(GetCumulativeSurfaceArea().GetValue() + (result ? result->GetAreaAbove() : 0));
}

DDFTSurfaceArea CDFTReportType::GetCumulativeSurfaceArea() const {
  const CDFTFitResult* result = GetPageResult(0);
  const int n = result ? result->GetWidthCount() : 0;
  return DDFTSurfaceArea(n > 0 ? result->GetCumulativeArea(n - 1) : 0);
}
