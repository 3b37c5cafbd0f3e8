#include "chemisorption_method/tasks/link_subset_options.h"

#include "foundation/storage/coord_subset.h"

bool CLinkSubsetOptions::HasFeature(EFeature feature) const { return owner_ && owner_->HasFeature(feature); }

bool ReadNestedRecord(ByteReader& in, CDataContainer& record) {
  const bool absent = in.Peek() == 0;
  if (record.Read(in)) return true;
  if (!absent) in.Fail();
  return false;
}
