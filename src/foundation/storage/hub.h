#pragma once

#include <vector>

#include "foundation/storage/file_kqi.h"

/// One object's registration under one key.
struct SSubsetUse {
  CBaseKQI* user = nullptr;
  CSubsetKey key;
  EAccessMode mode = EAccessMode::None;
};

/// Knows who uses which file or subset, and passes requests and notices among the users of one key. Addressees may
/// register and unregister, or be destroyed, while a request is going round.
class Hub {
 public:
  virtual ~Hub() = default;

  /// Tells the other users of the key, if the sender is one of them.
  void Notify(const CBaseKQI* sender, const CSubsetKey& key, CBaseRequest& notice);
  /// `Ask`, if the sender is a user of the key; otherwise `Refused`.
  EAnswer Query(const CBaseKQI* sender, const CSubsetKey& key, CBaseRequest& request);
  /// Asks the other users of the key in the order of their registration, up to the first refusal.
  EAnswer Ask(const CBaseKQI* sender, const CSubsetKey& key, CBaseRequest& request);

  /// Registers a user, or changes its mode, unless another user refuses. Answers the key, or else the empty key.
  CSubsetKey RegisterSubsetUse(CBaseKQI* user, const CSubsetKey& key, EAccessMode mode);
  CSubsetKey RegisterSubsetUse(CBaseKQI* user, SubsetType type, const CFileSpec& path, EAccessMode mode);
  void UnregisterSubsetUse(const CBaseKQI* user, const CSubsetKey& key);
  void UnregisterAll(const CBaseKQI* user);

  bool IsRegistered(const CBaseKQI* user, const CSubsetKey& key) const;
  /// Whether anybody uses the file, or a subset of it.
  bool IsFileRegistered(const CFileSpec& path) const;
  /// `None` when the user is not registered under the key.
  EAccessMode GetAccessMode(const CBaseKQI* user, const CSubsetKey& key) const;
  /// Changes an existing registration without asking anybody.
  bool SetAccessMode(const CBaseKQI* user, const CSubsetKey& key, EAccessMode mode);
  /// The key when anybody uses it, or else the empty key.
  CSubsetKey FindKeyUser(SubsetType type, const CFileSpec& path) const;
  std::vector<CSubsetKey> GetKeysOf(const CBaseKQI* user) const;

 private:
  std::vector<CBaseKQI*> GetAddressees(const CBaseKQI* sender, const CSubsetKey& key) const;

  std::vector<SSubsetUse> uses_;
};
