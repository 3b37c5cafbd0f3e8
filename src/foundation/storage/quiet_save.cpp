#include "foundation/storage/quiet_save.h"

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_file.h"

bool SaveQuietly(CCoordSubset& document) {
  CSubsetFile* file = document.GetSubsetFile();
  if (!file) return false;
  file->SetQuiet(true);
  const bool saved = document.Save();
  file->SetQuiet(false);
  return saved;
}
