#pragma once

#include <array>

#include "instrument/config/unit_subset.h"

/// The operator's contact details for a unit's problem packages, kept from one package to the next in a file of the
/// unit's folder.
class CProblemDiagnosticData final : public UnitSubset {
 public:
  static constexpr int kContactCount = 5;

  /// Reads the file, or makes it when it is missing; a file that cannot be read is reported once.
  explicit CProblemDiagnosticData(const CFileSpec& file);

  /// 0 to 4: the name, the address (several lines), the telephone, the e-mail address and the company.
  CStr& Contact(int index) { return contacts_.at(static_cast<std::size_t>(index)); }
  const CStr& Contact(int index) const { return contacts_.at(static_cast<std::size_t>(index)); }

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  std::array<CStr, kContactCount> contacts_;
};

/// The settings file as it goes into a package: every line but those of the two keys that hold secrets, whatever their
/// section and case.
Bytes SettingsWithoutSecrets(const Bytes& settings);
