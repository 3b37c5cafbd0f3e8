#include "gasads_reports/pores/imported_pore_source.h"

#include "gasads_reports/gad.h"
#include "gasads_reports/report_options.h"

const CImportedPoreDataSetList* FindImportedPoreData(const GAD& dataSet) {
  const auto* options = dynamic_cast<const CReportOptionsSubset*>(dataSet.GetReportOptions());
  return options && !options->GetImportedPoreData().empty() ? &options->GetImportedPoreData() : nullptr;
}
