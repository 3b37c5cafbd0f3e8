#pragma once

#include "foundation/records/data_container.h"
#include "foundation/storage/request.h"
#include "foundation/storage/subset_key.h"

class CFileManager;

/// Anything that registers with the file manager, to hear from the other users of a file or subset.
/// The manager must outlive it. A copy shares the manager and holds no registrations.
class CBaseKQI {
 public:
  /// An object without a manager takes no part in any file.
  explicit CBaseKQI(CFileManager* manager) : manager_(manager) {}
  CBaseKQI(const CBaseKQI&) = default;
  /// Keeps its own manager, with which its registrations stand.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing.
  CBaseKQI& operator=(const CBaseKQI&) { return *this; }
  /// Ends every registration of this object.
  virtual ~CBaseKQI();

  /// Another user of the key announces a change.
  virtual void NotifyChange(const CSubsetKey& key, CBaseRequest& notice) = 0;
  /// Another user of the key asks something.
  virtual EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) = 0;

  CFileManager* GetFileManager() const { return manager_; }
  /// Why the manager's last open failed (file_error.h).
  int GetManagerState() const;
  /// Asks the other users of a key under which this object is registered; `Refused` when it is not.
  EAnswer ForwardRequestToOwner(const CSubsetKey& key, CBaseRequest& request);

 private:
  CFileManager* manager_;
};

/// A record that is stored as one entry of a subset file.
class CFileKQI : public CBaseKQI, public CDataContainer {
 public:
  explicit CFileKQI(CFileManager* manager) : CBaseKQI(manager) {}

  void NotifyChange(const CSubsetKey&, CBaseRequest&) override {}
  EAnswer MatchRequest(const CSubsetKey&, CBaseRequest&) override { return EAnswer::NotConcerned; }
  /// The entry that holds this record.
  virtual SubsetType GetTypeId() const = 0;
};
