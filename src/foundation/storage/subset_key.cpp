#include "foundation/storage/subset_key.h"

#include "foundation/file_spec.h"
#include "platform/file_system.h"

CSubsetKey::CSubsetKey(SubsetType type, const CFileSpec& path)
    : type_(type), path_(CanonicalPath(path.GetPath().Str())) {}

CSubsetKey CSubsetKey::WithType(SubsetType type) const {
  CSubsetKey key = *this;
  key.type_ = type;
  return key;
}

bool CSubsetKey::IsSameFile(const CSubsetKey& other) const { return path_.Str() == other.path_.Str(); }
