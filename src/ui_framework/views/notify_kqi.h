#pragma once

#include "foundation/storage/file_manager.h"

/// Makes a window a user of a file: what the file manager tells or asks goes to the owner's `OnDataNotify` and
/// `MatchRequest`. The registration ends with this object.
template <class Owner>
class NotifyKQI final : public CBaseKQI {
 public:
  NotifyKQI(Owner& owner, CFileManager* manager) : CBaseKQI(manager), owner_(owner) {}

  /// The key, or the empty key when another user refuses or there is no manager.
  CSubsetKey Register(SubsetType type, const CFileSpec& path, EAccessMode mode) {
    return GetFileManager() ? GetFileManager()->RegisterSubsetUse(this, type, path, mode) : CSubsetKey();
  }

  void NotifyChange(const CSubsetKey& key, CBaseRequest& notice) override { owner_.OnDataNotify(key, notice); }
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override {
    return owner_.MatchRequest(key, request);
  }

 private:
  Owner& owner_;
};
