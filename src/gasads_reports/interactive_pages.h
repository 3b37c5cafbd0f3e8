#pragma once

#include "foundation/str.h"

class CContainer;
class CGasAdsSample;
class CReportListBase;
class CReportOptionsBase;

// The interactive pages that a gas-adsorption sample's window offers beside its editors: those of its report types, in
// the order of its report list, each named by its report type's entry name.

int CountInteractivePages(const CReportListBase& reports);
/// Empty past the last page.
CStr GetInteractivePageName(const CReportListBase& reports, int index);
/// Opens page `index` in `window`. The page shares the data sets of a run without a model over the sample and its
/// overlays, and draws them through the list's isotherm report type. False when there is no such page or no isotherm
/// report type, or when the report type opened nothing.
bool OpenInteractivePage(CContainer* window, CGasAdsSample& sample, CReportOptionsBase& options, int index);

/// Has every gas-adsorption sample offer the pages of its report types.
void RegisterGasAdsInteractivePages();
