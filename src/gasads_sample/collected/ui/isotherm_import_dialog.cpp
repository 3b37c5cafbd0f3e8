// Choosing the text file of an isotherm import.

#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"

namespace {

constexpr wchar_t kTextPattern[] = L"*.TXT";

}  // namespace

bool CGasAdsCollectedData::ImportIsothermText(QWidget* parent) {
  CFileSelectorOptions options = ExistingFileKind();
  options.title = text::SelectorOpenTitle;
  options.filePattern = kTextPattern;
  SFileListEntry folder = FolderOf(EFileCategory::Sample);
  CFileSelector selector(options, CFileSpec(kTextPattern), &folder, 0, {}, parent);
  selector.AddFileTypeFilter(kTextPattern);
  if (!selector.Run()) return false;
  return ImportIsothermFile(CFileSpec(selector.GetSelectedPath())) > 0;
}
