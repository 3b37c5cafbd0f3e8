#include "foundation/file_version_info.h"

std::optional<CStr> CFileVersionInfo::QueryStringValue(EKey key) {
  switch (key) {
    case EKey::CompanyName:
      return L"Tarvex Corporation";
    case EKey::FileDescription:
      return L"Control and data reduction for the chemisorption analyzer";
    case EKey::FileVersion:
    case EKey::ProductVersion:
      return L"" TARVEX_VERSION;
    case EKey::InternalName:
    case EKey::OriginalFilename:
      return L"tarvex";
    case EKey::LegalCopyright:
      return L"Copyright © Tarvex Corporation";
    case EKey::ProductName:
      return L"Tarvex 5917";
    default:
      return std::nullopt;
  }
}
