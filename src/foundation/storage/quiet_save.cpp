#include "foundation/storage/quiet_save.h"

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_file.h"

bool SaveQuietly(CCoordSubset& document) { return SaveQuietly(document, CFileSpec()); }

bool SaveQuietly(CCoordSubset& document, const CFileSpec& path) {
  if (!document.GetSubsetFile()) return false;
  const CQuietFileErrors quiet;
  return document.SaveTo(path);
}
