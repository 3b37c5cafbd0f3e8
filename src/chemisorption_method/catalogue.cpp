#include "chemisorption_method/catalogue.h"

#include "foundation/storage/subset_types.h"
#include "report_model/report_list_base.h"
#include "shell/file_subsystem.h"

namespace {

const CReportListBase* installed = nullptr;

}  // namespace

const CReportListBase& GetChemisorptionCatalogue() {
  static const CReportListBase empty;
  if (installed) return *installed;
  const CFileSubsystem* files = GetFileSubsystem();
  const CReportListBase* registered = files ? files->FindDefaultSubset(subset_type::ChemSample) : nullptr;
  return registered ? *registered : empty;
}

void SetChemisorptionCatalogue(const CReportListBase* catalogue) { installed = catalogue; }
