#pragma once

#include <filesystem>

#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "ui_framework/files/file_list_entry.h"

namespace test {

/// Copies the shipped adsorptive and property files into a data folder, such as `DataFolders::params`.
inline void AddShippedGases(const SFileListEntry& folder) {
  std::filesystem::copy(ToUtf8(ShippedDataFolder()) + "home/params", folder.GetFolderText().ToUtf8());
}

}  // namespace test
