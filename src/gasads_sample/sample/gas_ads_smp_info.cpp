#include "gasads_sample/sample/gas_ads_smp_info.h"

#include "foundation/storage/subset_types.h"
#include "texts/samples.h"

CGasAdsSmpInfo::CGasAdsSmpInfo(CCoordSubset* sample) : CSampleInformationBase(sample) { Load(); }

SubsetType CGasAdsSmpInfo::GetTypeId() const { return subset_type::GasAdsSampleInfo; }

TextId CGasAdsSmpInfo::GetStatusTextId() const {
  if (StatusWord == CollectedDataType::Collected) return text::DataCollected;
  return StatusWord == CollectedDataType::Entered ? text::DataEntered : TextId::None;
}
