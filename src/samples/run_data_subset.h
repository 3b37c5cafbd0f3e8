#pragma once

#include "foundation/storage/coord_subset.h"

/// A part of a sample that a running analysis keeps saving while an editor may hold the same file. Before it writes, it
/// learns whether another holder writes the same part, so that neither overwrites the other's data.
class RunDataSubset : public CCoordSubset {
 public:
  using CCoordSubset::CCoordSubset;

  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;

 protected:
  /// Takes the place of the plain write while another holder writes this part too.
  [[nodiscard]] virtual bool WriteShared(CSubsetFile* file) = 0;
  /// Whether a holder in this mode counts as one that writes.
  virtual bool IsWritingMode(EAccessMode mode) const;
  /// Whether the own file needs `WriteShared` even though no other writer holds it now.
  virtual bool WasHeldElsewhere() const { return false; }

  bool HasOtherWriter(const CSubsetKey& key);
};
