#include "ui_framework/files/file_selector.h"

#include <QApplication>

#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/file_manager.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_dialog.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/folder_memory.h"

namespace {

int FormOf(const CFileSelectorOptions& options) {
  if (!options.UsesOwnForm()) return 0;
  return form::Find(options.templateId) ? options.templateId : kFileSelectorForm.GetId();
}

/// The general dialog reads the files itself, but whoever gets them asks the cache what they are.
void RefreshCache(const CFileSpec& file) {
  if (!DirectoryOf(file) || file.HasSameExtension(CFileTypeData::FindByNumber(EFileType::Python).pattern)) return;
  if (CFAttrDirectory* cache = CFileLocations::Get()->GetFileManager().GetAttrCache(file)) cache->RefreshFile(file);
}

}  // namespace

CFileSelector::CFileSelector(const CFileSelectorOptions& options, const CFileSpec& initialPath,
                             SFileListEntry* directory, int statusMask, const CStr& secondText, QWidget* parent)
    : CKQFormDialog(parent ? parent : QApplication::activeWindow(), FormOf(options)),
      options_(options),
      directory_(directory),
      initialPath_(initialPath),
      filter_{statusMask},
      secondText_(secondText) {
  if (initialPath_.GetDirectory().IsEmpty() && directory) initialPath_.SetDirectory(directory->GetPathText());
  if (initialPath_.GetDirectory().IsEmpty()) initialPath_.SetDirectory(CFileSpec::InHome().GetDirectory());
  ValidateDirectory(initialPath_);
  folder_ = typedFolder_ = initialPath_.GetDirectory();

  CStr pattern = initialPath_.GetExtension().IsEmpty() ? options.filePattern : L"*" + initialPath_.GetExtension();
  if (pattern.IsEmpty() && directory) pattern = directory->GetFileMask();
  if (pattern.IsEmpty()) pattern = L"*.*";
  types_.SetCurrentPattern(pattern);
  if (const CFileTypeData& type = CFileTypeData::FindByPattern(pattern); type.type != EFileType::None) {
    types_.Add(type.description, type.pattern);
  } else {
    types_.Add({}, options.filePattern.IsEmpty() ? pattern : options.filePattern);
  }
  fileName_ = initialPath_.GetFileName().IsEmpty() ? pattern : initialPath_.GetFileName();

  if (!options.title.IsEmpty()) SetTitle(options.title);
  if (options.UsesOwnForm()) CreateFields();
}

// The fields refer to members of this class.
CFileSelector::~CFileSelector() { ReleaseControls(); }

void CFileSelector::AddFileTypeFilter(EFileType type) {
  const CFileTypeData& row = CFileTypeData::FindByNumber(type);
  if (row.type == EFileType::None) return;
  if (std::exchange(defaultTypes_, false)) types_.Clear();
  types_.Add(row.description, row.pattern);
}

void CFileSelector::AddFileTypeFilters(const std::vector<EFileType>& types, const CStr& description) {
  for (const EFileType type : types) AddFileTypeFilter(type);
  AddFilter(description);
}

void CFileSelector::ExcludeCreatorCategory(int category) {
  if (!CFileLocations::Get()) return;
  for (const CFAttrValue& creator : CFileLocations::Get()->GetFileManager().GetAcceptedFileIds()) {
    if (creator.mode == category) filter_.exclusions.push_back(creator);
  }
}

bool CFileSelector::SetFolder(const CFileSpec& path) {
  if (path.GetDirectory().IsEmpty()) return true;
  if (!path.DirectoryExists() || path.GetDirectory() == folder_) return false;
  folder_ = typedFolder_ = path.GetDirectory();
  Refresh();
  return true;
}

bool CFileSelector::Run() {
  if (options_.UsesOwnForm()) return RunModal();
  bool accepted = RunItemDialog();
  if (accepted) {
    RememberFolderOf(chosen_.front());
    accepted = !options_.hasDestination || EditDestination(DestinationProposal());
  }
  if (!accepted) chosen_.clear();
  EndDialog(accepted);
  return accepted;
}

bool CFileSelector::RunItemDialog() {
  const std::vector<SConvertFileType>& conversions = GetConvertFileTypes();
  const bool converting = options_.kind == ESelectorKind::Convert && !conversions.empty();
  if (converting) {
    types_.Clear();
    for (const SConvertFileType& type : conversions) types_.Add(type.description, type.pattern);
  }
  // A name typed without an extension must get that of the type which the dialog shows.
  if (const auto& offered = types_.GetFilters(); !offered.empty() && !types_.Matches(types_.GetCurrentPattern())) {
    types_.SetCurrentPattern(offered.front().Patterns().front());
  }

  CTVXFileDialog dialog(parentWidget(), options_, types_, filter_, CFileSpec(folder_ + fileName_));
  if (dialog.exec() != QDialog::Accepted) return false;
  chosen_ = dialog.GetChosenPaths();
  for (const CStr& path : chosen_) RefreshCache(path);
  folder_ = CFileSpec(chosen_.front()).GetDirectory();
  if (converting) choice_ = conversions.at(dialog.GetTypeIndex()).value;
  return true;
}

void CFileSelector::RememberFolderOf(const CFileSpec& path) {
  if (SFileListEntry* directory = DirectoryOf(path)) directory_ = directory;
  if (directory_) RememberFolder(*directory_, path);
}

CFileSpec CFileSelector::DestinationProposal() const {
  CFileSpec proposal(chosen_.front());
  const bool isList = options_.kind == ESelectorKind::ListFiles || options_.kind == ESelectorKind::ListReports;
  // A list that was named after its one file would replace that file's report.
  if (isList) return proposal.SetBaseName(text::SelectorSeveralFiles);
  if (chosen_.size() > 1) proposal.SetBaseName(L"*");
  return proposal;
}
