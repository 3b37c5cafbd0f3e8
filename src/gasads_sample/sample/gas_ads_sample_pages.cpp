// The interactive pages of a gas-adsorption sample, which its report types offer.

#include "gasads_sample/sample/gas_ads_sample.h"

int CGasAdsSample::GetCustomEditorCount() const {
  const auto& count = GetGasAdsSampleReportHooks().countInteractivePages;
  return count ? count(*this) : 0;
}

CStr CGasAdsSample::GetCustomEditorName(int index) const {
  const auto& name = GetGasAdsSampleReportHooks().interactivePageName;
  return name ? name(*this, index) : CStr();
}

bool CGasAdsSample::OpenCustomEditor(CContainer* window, int index) {
  const auto& open = GetGasAdsSampleReportHooks().openInteractivePage;
  return open && open(*this, window, index);
}
