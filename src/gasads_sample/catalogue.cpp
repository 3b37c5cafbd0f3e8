#include "gasads_sample/catalogue.h"

#include "foundation/storage/subset_types.h"
#include "report_model/report_list_base.h"
#include "shell/file_subsystem.h"

const CReportListBase& GetGasAdsCatalogue() {
  static const CReportListBase empty;
  const CFileSubsystem* files = GetFileSubsystem();
  const CReportListBase* registered = files ? files->FindDefaultSubset(subset_type::GasAdsSample) : nullptr;
  return registered ? *registered : empty;
}
