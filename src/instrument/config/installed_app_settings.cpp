#include "instrument/config/installed_app_settings.h"

#include <QStringList>
#include <set>

#include "foundation/format.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "platform/ini_file.h"

namespace {

constexpr std::uint32_t kHostMask = 0xFF;
constexpr std::uint32_t kFirstHost = 2;
constexpr std::uint32_t kLastHost = 253;
/// Another program's degas units are read as far as this program starts its own.
constexpr int kDegasUnitSections = 4;

bool IsUnder(const CStr& key, const CStr& parent) { return key.Left(parent.GetLength()).EqualsNoCase(parent); }

/// The addresses that one program has given to the computer and to its units.
std::vector<CStr> AddressesIn(const CFileSpec& settings) {
  std::vector<CStr> addresses{ReadProfileStringAt(settings, EProfileSection::Private, L"PCIP")};
  for (const EUnitKind id : {EUnitKind::Analyzer, EUnitKind::Degas}) {
    const CInitStartupType& kind = CInitStartupType::GetKind(id);
    const int count = id == EUnitKind::Analyzer
                          ? ReadProfileValueAt(settings, EProfileSection::Private, kind.GetCountKey())
                          : kDegasUnitSections;
    for (int unit = 1; unit <= std::min(count, CInitStartupType::kSlotCount); ++unit)
      addresses.push_back(ReadProfileString(settings, kind.GetSectionName(unit), L"TCPAddr"));
  }
  return addresses;
}

}  // namespace

CInstalledAppSettings::CInstalledAppSettings() : files_{GetSettingsFile()} {
  const IniFile registry(GetRegistryFile().GetPath());
  registryReadable_ = registry.IsReadable();
  for (const CStr key : registry.Sections()) {
    if (IsUnder(key, L"SOFTWARE\\Classes\\Tarvex\\")) {
      if (const auto program = registry.Get(key, L"path")) Add(CFileSpec(*program));
    } else if (IsUnder(key, L"SOFTWARE\\Tarvex\\")) {
      const auto folder = registry.Get(key, L"Path");
      const auto program = registry.Get(key, L"App");
      if (folder && program) Add(CFileSpec(*folder + L"/" + *program));
    }
  }
}

void CInstalledAppSettings::Add(const CFileSpec& program) {
  for (const wchar_t* extension : {L"INI", L"ini"}) {
    if (const CFileSpec settings = program.WithExtension(extension); settings.Exists()) files_.push_back(settings);
  }
}

CStr CInstalledAppSettings::FindFreeAddress(const CStr& reference) const {
  const std::optional<std::uint32_t> known = ParseDottedAddress(reference);
  if (!known) return {};

  std::set<std::optional<std::uint32_t>> used;
  for (const CFileSpec& file : files_) {
    for (const CStr& address : AddressesIn(file)) used.insert(ParseDottedAddress(address));
  }
  for (std::uint32_t host = kFirstHost; host <= kLastHost; ++host) {
    const std::uint32_t address = (*known & ~kHostMask) + host;
    if (!used.contains(address)) return FormatDottedAddress(address);
  }
  return {};
}

std::optional<std::uint32_t> CInstalledAppSettings::ParseDottedAddress(const CStr& text) {
  QStringList parts = text.ToQString().split('.');
  if (parts.back().isEmpty()) parts.removeLast();
  if (parts.size() != 4) return std::nullopt;

  std::uint32_t address = 0;
  for (const QString& part : parts) {
    bool isNumber = false;
    address = (address << 8) + part.toInt(&isNumber);
    if (!isNumber) return std::nullopt;
  }
  return address;
}

CStr CInstalledAppSettings::FormatDottedAddress(std::uint32_t address) {
  const auto byte = [address](int shift) { return address >> shift & 0xFF; };
  return MakeFormat(L"%d.%d.%d.%d") % byte(24) % byte(16) % byte(8) % byte(0);
}
