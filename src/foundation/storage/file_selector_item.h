#pragma once

#include <cstdint>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/str.h"

/// One file of a folder listing.
struct CFileSelectorItem {
  static constexpr std::uint16_t kNoStatus = 128;

  CFileSpec GetPath() const { return CFileSpec(folder + fileName); }

  CStr fileName;
  CStr folder;  ///< Ends with a separator.
  CStr description;
  CStr creator;
  CStr origin;
  std::int64_t time = 0;  ///< Last written, in seconds since 1970.
  std::uint16_t status = kNoStatus;
  bool selected = false;
  CStr statusText;
};

using FileSelectorItems = std::vector<CFileSelectorItem>;
