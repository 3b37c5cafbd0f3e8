#include "ui_framework/files/file_filter.h"

#include <algorithm>

#include "foundation/storage/attribute_subset.h"
#include "foundation/storage/file_manager.h"
#include "ui_framework/files/file_locations.h"

namespace {

bool Lists(const AttributeValues& values, const CStr& creator) {
  return std::ranges::any_of(values, [&](const CFAttrValue& value) {
    return value.id == attribute::Creator && value.text.EqualsNoCase(creator);
  });
}

}  // namespace

SFileIdentity SFileIdentity::Read(const CFileSpec& path) {
  const CFAttrFileReader reader(path);
  return {reader.GetGroup(), reader.IsValid()};
}

std::optional<std::int32_t> SFileIdentity::Status() const {
  const CStr& text = attributes.GetValue(attribute::Status);
  return text.IsEmpty() ? std::nullopt : std::optional(text.ToQString().toInt());
}

bool CKQFileFilter::IncludeItem(const SFileIdentity& file) const {
  const CStr& creator = file.Creator();
  if (creator.IsEmpty()) return true;
  if (!AcceptsStatus(file.Status()) || Lists(exclusions, creator)) return false;
  return AcceptsCreator(creator) || CFileLocations::Get()->GetFileManager().IsKnownCreator(creator);
}

bool CKQFileFilter::AcceptsCreator(const CStr& creator) const {
  if (creator.IsEmpty()) return true;
  if (Lists(exclusions, creator)) return false;
  CFileLocations* locations = CFileLocations::Get();
  return !locations || Lists(inclusions, creator) || Lists(locations->GetFileManager().GetAcceptedFileIds(), creator);
}
