#include "samples/run_data_subset.h"

#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"

bool RunDataSubset::WriteToFile(CSubsetFile* file) {
  if (!IsLoaded() || !file) return false;
  CFileManager& manager = *GetFileManager();
  const CSubsetKey key = manager.RegisterSubsetUse(this, GetTypeId(), file->GetFileSpec(), EAccessMode::Use);
  if (key.IsEmpty()) return false;

  const bool ownFile = key == GetOwnKey();
  const bool shared = HasOtherWriter(key) || (ownFile && WasHeldElsewhere());
  const bool written = shared ? WriteShared(file) : CCoordSubset::WriteToFile(file);
  if (!ownFile) manager.UnregisterSubsetUse(this, key);
  return written;
}

EAnswer RunDataSubset::MatchRequest(const CSubsetKey& key, CBaseRequest& request) {
  if (!IsLoaded() || key != GetOwnKey() || request.GetKind() != ERequestKind::StoredCopy) {
    return CCoordSubset::MatchRequest(key, request);
  }
  return IsWritingMode(GetAccessMode()) ? EAnswer::Refused : EAnswer::Accepted;
}

bool RunDataSubset::IsWritingMode(EAccessMode mode) const {
  return mode == EAccessMode::Edit || mode == EAccessMode::Run || mode == EAccessMode::Exclusive ||
         mode == EAccessMode::Update;
}

bool RunDataSubset::HasOtherWriter(const CSubsetKey& key) {
  CBaseRequest request(ERequestKind::StoredCopy);
  return GetFileManager()->Query(this, key, request) == EAnswer::Refused;
}
