#include "chemisorption_reports/heat/hoa_sample_kinds.h"

#include <vector>

namespace {

std::vector<std::unique_ptr<CHOASampleKind>>& Kinds() {
  static std::vector<std::unique_ptr<CHOASampleKind>> kinds;
  return kinds;
}

}  // namespace

void RegisterHOASampleKind(std::unique_ptr<CHOASampleKind> kind) {
  if (kind) Kinds().push_back(std::move(kind));
}

const CHOASampleKind* FindHOASampleKind(CFileManager& manager, const CFileSpec& file) {
  for (const auto& kind : Kinds())
    if (kind->IsSampleFile(manager, file)) return kind.get();
  return nullptr;
}
