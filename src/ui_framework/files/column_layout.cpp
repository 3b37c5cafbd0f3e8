#include "ui_framework/files/column_layout.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/profile.h"

namespace {

constexpr auto kSection = L"FileSelector";
constexpr auto kCountKey = L"ColumnCount";
constexpr auto kFormatKey = L"ColumnUID%d";
constexpr auto kPropertyKey = L"ColumnPID%d";
constexpr int kMaxColumns = 20;

/// How the stored layout names a file property.
struct PropertyKey {
  const wchar_t* format;
  int property;
};

constexpr PropertyKey kKeys[CDataFileModel::ColumnCount] = {
    {L"{B725F130-47EF-101A-A5F1-02608C9EEBAC}", 10},
    {L"{3BA5D24E-A8A5-4D08-9C1F-ED8E3523F1B2}", 9},
    {L"{D73652B0-49BC-4CD1-99BE-8334B872A8C6}", 3},
    {L"{B725F130-47EF-101A-A5F1-02608C9EEBAC}", 14},
};

}  // namespace

ColumnLayout ReadColumnLayout() {
  const CFileSpec registry = GetRegistryFile();
  ColumnLayout layout;
  const int count = std::min(ReadProfileInt(registry, kSection, kCountKey), kMaxColumns);
  for (int position = 0; position < count; ++position) {
    const CStr format = ReadProfileString(registry, kSection, MakeFormat(kFormatKey) % position);
    const int property = ReadProfileInt(registry, kSection, MakeFormat(kPropertyKey) % position);
    const auto* key = std::ranges::find_if(
        kKeys, [&](const PropertyKey& each) { return each.property == property && format.EqualsNoCase(each.format); });
    const auto column = static_cast<CDataFileModel::Column>(key - kKeys);
    if (key != std::end(kKeys) && std::ranges::count(layout, column) == 0) layout.push_back(column);
  }
  return layout;
}

void WriteColumnLayout(const ColumnLayout& layout) {
  const CFileSpec registry = GetRegistryFile();
  for (int position = 0; const CDataFileModel::Column column : layout) {
    WriteProfileString(registry, kSection, MakeFormat(kFormatKey) % position, kKeys[column].format);
    WriteProfileInt(registry, kSection, MakeFormat(kPropertyKey) % position, kKeys[column].property);
    ++position;
  }
  WriteProfileInt(registry, kSection, kCountKey, static_cast<int>(layout.size()));
}
