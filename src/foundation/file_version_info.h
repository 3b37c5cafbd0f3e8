#pragma once

#include <optional>

#include "foundation/str.h"

/// The program's name, version and maker, as the build sets them.
class CFileVersionInfo {
 public:
  enum class EKey {
    Comments,
    CompanyName,
    FileDescription,
    FileVersion,
    InternalName,
    LegalCopyright,
    LegalTrademarks,
    OriginalFilename,
    PrivateBuild,
    ProductName,
    ProductVersion,
    SpecialBuild,
    OLESelfRegister,
  };

  /// Nothing for a key that has no value.
  static std::optional<CStr> QueryStringValue(EKey key);

  static CStr GetProductName() { return *QueryStringValue(EKey::ProductName); }
  static CStr GetProductVersion() { return *QueryStringValue(EKey::ProductVersion); }
};
