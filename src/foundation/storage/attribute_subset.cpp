#include "foundation/storage/attribute_subset.h"

#include "foundation/file_spec.h"
#include "foundation/storage/subset_store.h"

CFAttrFileReader::CFAttrFileReader(const CFileSpec& path) {
  SubsetStore store(path.GetPath().Str());
  if (!store.Open(true)) return;
  if (const auto bytes = store.Read(subset_type::Attributes)) {
    ByteReader in(*bytes);
    valid_ = attributes_.Read(in);
  }
}
