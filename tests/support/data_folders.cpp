#include "support/data_folders.h"

#include <gtest/gtest.h>

#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "platform/file_system.h"

namespace test {
namespace {

SFileListEntry MakeFolder(const CStr& name) {
  const CStr folder = CFileSpec::InHome().GetDirectory() + name;
  EXPECT_TRUE(MakeFolders(folder));
  return {name, folder, L"*.*"};
}

}  // namespace

DataFolders::DataFolders()
    : samples(MakeFolder(L"samples")),
      methods(MakeFolder(L"methods")),
      params(MakeFolder(L"params")),
      repository(MakeFolder(L"repository")) {
  manager.SetAcceptedFileIds({{attribute::Creator, L"5917", 1}});
}

CFileSpec DataFolders::AddFile(const CStr& pathInHome, const CStr& description, int status, const CStr& creator) {
  const CFileSpec path = CFileSpec::InHome(pathInHome);
  EXPECT_TRUE(MakeFolders(path.GetDirectory()));
  CSubsetFile file(manager, path, CSubsetKey(subset_type::File, path), EOpenType::Create);
  file.SetAttributes({{attribute::Creator, creator}, {attribute::Description, description}});
  file.SetStatusAttribute(static_cast<std::uint16_t>(status));
  EXPECT_TRUE(file.CreateOnDisk() && file.WriteAttributes());
  return path;
}

SFileListEntry& DataFolders::GetFileType(EFileCategory category) {
  if (category == EFileCategory::Sample) return samples;
  return category == EFileCategory::Method ? methods : params;
}

SFileListEntry& DataFolders::GetSpecialFolder(ESpecialFolder folder) {
  return folder == ESpecialFolder::Repository ? repository : params;
}

}  // namespace test
