#include "report_model/report_options_base.h"
#include "texts/report_model.h"
#include "ui_framework/files/file_list_selector.h"
#include "ui_framework/files/file_locations.h"

bool CReportOptionsBase::ChooseOverlayFiles(QWidget* parent) {
  CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::ListChoice);
  options.title = text::ChooseOverlaysTitle;
  CFileLocations* locations = CFileLocations::Get();
  SFileListEntry* samples = locations ? &locations->GetFileType(EFileCategory::Sample) : nullptr;

  std::vector<CStr> names = overlays_.GetNames();
  CFileListSelector selector(options, &names, nullptr, 0, L"*.SMP", samples, OverlayList::kCapacity, parent);
  selector.AddFileTypeFilter(EFileType::Sample);
  if (!selector.Run()) return false;
  overlays_.SetNames(names);
  return true;
}
