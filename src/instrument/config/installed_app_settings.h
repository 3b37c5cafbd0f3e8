#pragma once

#include <optional>
#include <vector>

#include "foundation/file_spec.h"

/// The settings files of the maker's installed applications, from which the instrument addresses in use are known.
class CInstalledAppSettings {
 public:
  /// Finds this program's settings, and those that the registry file names.
  CInstalledAppSettings();

  /// False when the registry file exists but could not be read; the other programs are then unknown.
  bool IsRegistryReadable() const { return registryReadable_; }
  /// This program's settings first.
  const std::vector<CFileSpec>& GetFiles() const { return files_; }

  /// The lowest unused address, from host 2 to 253, in the network of `reference`; empty when there is none.
  CStr FindFreeAddress(const CStr& reference) const;

  /// Reads four decimal numbers with full stops between them. They are not checked against 255.
  static std::optional<std::uint32_t> ParseDottedAddress(const CStr& text);
  static CStr FormatDottedAddress(std::uint32_t address);

 private:
  void Add(const CFileSpec& program);

  std::vector<CFileSpec> files_;
  bool registryReadable_ = true;
};
