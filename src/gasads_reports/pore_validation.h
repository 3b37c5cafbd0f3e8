#pragma once

#include <vector>

#include "foundation/str.h"

class CReportDataItemBase;
class CReportModel;
class CReportTypeData;

/// One check of a pore-size report's validation: what was checked, and the verdict with a comment when it warns.
struct SValidationRow {
  CStr check;
  bool warns = false;
  CStr verdict;
  CStr comment;
};

/// Lists the checks under a title below `previous`, each with its verdict and, when it warns, the advice below it;
/// returns the list.
CReportDataItemBase* AddValidationRows(CReportTypeData* page, CReportModel& model, const CStr& title,
                                       const std::vector<SValidationRow>& rows, CReportDataItemBase* previous);
