#include <dirent.h>
#include <sys/stat.h>

#include <cstdlib>

#include "foundation/storage/attribute_database.h"
#include "foundation/storage/file_manager.h"
#include "support/environment.h"
#include "support/figure.h"

namespace {

constexpr std::size_t kSamples = 5000;

/// The files are empty, so a listing that opened one would not find it to be a sample.
void FillFolder(const CFileSpec& folder) {
  std::vector<CFAttrDirEntry> entries(kSamples);
  for (int number = 0; CFAttrDirEntry & entry : entries) {
    entry.name = L"000-" + CStr::FromInt(++number) + L".SMP";
    test::WriteFile(folder.WithFileName(entry.name), "");
    entry.time = folder.WithFileName(entry.name).GetLastWriteTime();
    entry.attributes.SetAll({{attribute::Creator, L"5917"},
                             {attribute::FormatVersion, L"V01.00"},
                             {attribute::DocumentTag, L"Sample"},
                             {attribute::Status, L"1"},
                             {attribute::Description, L"Platinum on alumina, lot " + CStr::FromInt(number)},
                             {attribute::CreatorProduct, L"5917"},
                             {attribute::Origin, L"Hydrogen at 35 C"}});
  }
  if (!AttributeDatabase(folder.GetDirectory().Str()).Write(entries)) std::abort();
}

void StatEachFile(const std::string& path) {
  DIR* folder = opendir(path.c_str());
  struct stat status {};
  while (const dirent* entry = readdir(folder)) fstatat(dirfd(folder), entry->d_name, &status, 0);
  closedir(folder);
}

}  // namespace

BENCH_FIGURE(listing_vs_stat) {
  const CFileSpec folder = test::HomeFile(L"data/");
  FillFolder(folder);
  CFileManager manager(L"5917");
  manager.SetAcceptedFileIds({{attribute::Creator, L"5917"}, {attribute::Creator, L"6143"}});
  const auto list = [&] {
    FileSelectorItems items;
    manager.QueryDirectory(folder, items);
    if (items.size() != kSamples) std::abort();
  };
  const std::string path = folder.GetPath().ToUtf8();
  return SecondsPerRun(list) / SecondsPerRun([&] { StatEachFile(path); });
}
