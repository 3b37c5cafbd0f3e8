#include "degas/ports/quick_start_data.h"

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/subset_file.h"
#include "instrument/config/inst_config_base.h"
#include "samples/degas/degas_cond.h"

namespace NDSG {

CQuickStartData::CQuickStartData(const CInstConfigBase& unit) : UnitSubset(unit.GetCfgFile()) {
  LoadOrCreate();
  // Each child reads its own entry.
  for (int port = 0; port < kPortCount; ++port)
    conditions_[port] = std::make_unique<CDegasCond>(this, subset_type::DegasPortConditions + port);
  AddParts({conditions_[0].get(), conditions_[1].get(), conditions_[2].get(), conditions_[3].get(),
            conditions_[4].get(), conditions_[5].get()});
  // The file belongs to no product, so that the file lists do not offer it as a document.
  if (CSubsetFile* file = GetSubsetFile()) file->SetAttribute(attribute::Creator, CStr());
}

CQuickStartData::~CQuickStartData() = default;

void CQuickStartData::SetDefaults() {
  for (const auto& conditions : conditions_) {
    if (conditions) conditions->SetDefaults();
  }
}

}  // namespace NDSG
