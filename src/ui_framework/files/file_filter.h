#pragma once

#include <cstdint>
#include <optional>

#include "foundation/file_spec.h"
#include "foundation/storage/file_attributes.h"

/// What a data file says of itself. All is empty for a file that is absent or is no data file.
struct SFileIdentity {
  /// Reads the file itself, so it needs no cache and leaves none behind in the folder.
  static SFileIdentity Read(const CFileSpec& path);

  CFAttrGroup attributes;
  bool readable = false;

  const CStr& Creator() const { return attributes.GetValue(attribute::Creator); }
  std::optional<std::int32_t> Status() const;
};

/// Decides by creator and status which data files a selector shows and accepts.
struct CKQFileFilter {
  /// Whether the file dialog lists the file. One without a creator always is.
  bool IncludeItem(const SFileIdentity& file) const;
  /// Whether the creator is one whose files the program works with, and is not excluded; true for none.
  bool AcceptsCreator(const CStr& creator) const;
  /// True for a file without a status.
  bool AcceptsStatus(std::optional<std::int32_t> status) const {
    return !status || statusMask == 0 || (*status & statusMask);
  }

  std::int32_t statusMask = 0;   ///< The status bits allowed; 0 for any.
  AttributeValues inclusions{};  ///< Creators accepted beside the file manager's.
  AttributeValues exclusions{};
};
