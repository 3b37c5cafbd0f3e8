#include "gasads_reports/interactive_pages.h"

#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/report_type.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_options_base.h"

namespace {

/// The report type that offers page `index`, which becomes the page's number among that type's; null past the last.
CReportType* FindPageOwner(const CReportListBase& reports, int& index) {
  for (int i = 0; i < reports.GetCount() && index >= 0; ++i) {
    auto* type = dynamic_cast<CReportType*>(reports.GetAt(i));
    const int count = type ? type->GetInteractivePageCount() : 0;
    if (index < count) return type;
    index -= count;
  }
  return nullptr;
}

}  // namespace

int CountInteractivePages(const CReportListBase& reports) {
  int count = 0;
  for (int i = 0; i < reports.GetCount(); ++i) {
    if (const auto* type = dynamic_cast<const CReportType*>(reports.GetAt(i))) count += type->GetInteractivePageCount();
  }
  return count;
}

CStr GetInteractivePageName(const CReportListBase& reports, int index) {
  const CReportType* type = FindPageOwner(reports, index);
  return type ? type->GetEntryName(index) : CStr();
}

bool OpenInteractivePage(CContainer* window, CGasAdsSample& sample, CReportOptionsBase& options, int index) {
  const CReportListBase& reports = options.GetReportList();
  CReportType* type = FindPageOwner(reports, index);
  auto* isotherm = dynamic_cast<CReportType*>(reports.FindReportType(report_id::Isotherm));
  if (!type || !isotherm) return false;
  return type->OpenInteractivePage(window, *isotherm, std::make_shared<CGasAdsReportGen>(sample, options), index);
}

void RegisterGasAdsInteractivePages() {
  GasAdsSampleReportHooks& hooks = GetGasAdsSampleReportHooks();
  hooks.countInteractivePages = [](const CGasAdsSample& sample) {
    const CReportOptionsBase* options = sample.GetReportOptions();
    return options ? CountInteractivePages(options->GetReportList()) : 0;
  };
  hooks.interactivePageName = [](const CGasAdsSample& sample, int index) {
    const CReportOptionsBase* options = sample.GetReportOptions();
    return options ? GetInteractivePageName(options->GetReportList(), index) : CStr();
  };
  hooks.openInteractivePage = [](CGasAdsSample& sample, CContainer* window, int index) {
    CReportOptionsBase* options = sample.GetReportOptions();
    return options && OpenInteractivePage(window, sample, *options, index);
  };
}
