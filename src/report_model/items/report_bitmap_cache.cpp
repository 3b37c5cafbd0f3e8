#include "report_model/items/report_bitmap_cache.h"

#include <map>

#include "foundation/str.h"
#include "platform/file_system.h"

std::shared_ptr<const Bytes> CReportBitmapCache::Load(const CStr& path) {
  static std::map<std::wstring, std::weak_ptr<const Bytes>> entries;
  std::erase_if(entries, [](const auto& entry) { return entry.second.expired(); });

  auto& entry = entries[CanonicalPath(path)];
  if (auto shared = entry.lock()) return shared;
  std::optional<Bytes> contents = ReadWholeFile(path);
  if (!contents) return nullptr;
  auto shared = std::make_shared<const Bytes>(std::move(*contents));
  entry = shared;
  return shared;
}
