#include "ui_framework/files/file_filter_list.h"

#include <QStringList>
#include <algorithm>

#include "foundation/storage/file_type_data.h"

namespace {

constexpr auto kAnyFile = L"*.*";

}  // namespace

std::vector<CStr> CFileFilterList::SFilter::Patterns() const {
  std::vector<CStr> patterns;
  for (const QString& part : pattern.ToQString().split(';', Qt::SkipEmptyParts)) patterns.emplace_back(part.trimmed());
  return patterns;
}

void CFileFilterList::Add(const CStr& description, const CStr& pattern) {
  const SFilter filter{description, pattern};
  if (std::ranges::find(filters_, filter) == filters_.end()) filters_.push_back(filter);
}

void CFileFilterList::AddAllFiles() { Add(CStr(CFileTypeData::FindByNumber(EFileType::All).description), kAnyFile); }

void CFileFilterList::AddCombined(const CStr& description) {
  if (filters_.empty() || filters_.front().description == description) return;
  CStr joined;
  for (const SFilter& filter : filters_) joined.AppendWithSeparator(filter.pattern, L"; ");
  filters_.insert(filters_.begin(), {description, joined});
}

bool CFileFilterList::Matches(const CFileSpec& path) const {
  return std::ranges::any_of(filters_, [&](const SFilter& filter) {
    return std::ranges::any_of(filter.Patterns(), [&](const CStr& pattern) {
      return pattern == kAnyFile || path.HasSameExtension(CFileSpec(pattern));
    });
  });
}

CStr CFileFilterList::GetCurrentExtension() const {
  const CStr extension = CFileSpec(currentPattern_).GetExtension();
  return extension.Find(L'*') < 0 && extension.Find(L'?') < 0 ? extension : CStr();
}

int CFileFilterList::GetCurrentIndex() const {
  const CFileSpec current(currentPattern_);
  const auto found = std::ranges::find_if(
      filters_, [&](const SFilter& filter) { return current.HasSameExtension(CFileSpec(filter.pattern)); });
  return found == filters_.end() ? 1 : static_cast<int>(found - filters_.begin()) + 1;
}
