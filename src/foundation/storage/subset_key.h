#pragma once

#include <cstdint>

#include "foundation/str.h"

class CFileSpec;

/// Selects one entry of a subset file. The values are named in subset_types.h.
using SubsetType = std::uint16_t;

/// Names a subset (type, path) or, with type 0, a whole file. Two spellings of one path give equal keys.
class CSubsetKey {
 public:
  CSubsetKey() = default;
  CSubsetKey(SubsetType type, const CFileSpec& path);

  SubsetType GetType() const { return type_; }
  /// The canonical path.
  const CStr& GetPath() const { return path_; }
  bool IsEmpty() const { return type_ == 0 && path_.IsEmpty(); }
  /// The key of another subset of the same file.
  CSubsetKey WithType(SubsetType type) const;
  bool IsSameFile(const CSubsetKey& other) const;

  bool operator==(const CSubsetKey& other) const { return type_ == other.type_ && IsSameFile(other); }

 private:
  SubsetType type_ = 0;
  CStr path_;
};
