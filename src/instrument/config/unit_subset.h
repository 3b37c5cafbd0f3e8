#pragma once

#include "foundation/storage/coord_subset.h"

/// A record in one of a unit's own files. Several such records share a file, and each saves only itself.
class UnitSubset : public CCoordSubset {
 public:
  /// Uses the file manager of the program's file subsystem.
  explicit UnitSubset(const CFileSpec& file, EAccessMode mode = EAccessMode::Edit);

  /// Lets every other record open the file as well.
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;

 protected:
  /// Reads the record, or takes its defaults, and makes sure that the file holds it. When the file cannot be written,
  /// the record lives in memory only. The last step of a concrete class's constructor.
  void LoadOrCreate();
};
