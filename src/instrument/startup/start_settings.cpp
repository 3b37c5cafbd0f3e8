#include "instrument/startup/start_settings.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "instrument/startup/init_startup_type.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "texts/unit_startup.h"

namespace {

constexpr wchar_t kCountSection[] = L"private";
constexpr wchar_t kSerialKey[] = L"Serial";

/// The whole value, where the unit's configuration reads only what a serial number can hold.
CStr ReadSerial(EUnitKind kind, int unitNumber) {
  return ReadProfileString(GetSettingsFile(), CInitStartupType::GetKind(kind).GetSectionName(unitNumber), kSerialKey);
}

ESerialSetting CheckSerial(EUnitKind kind, const CStr& serial) {
  if (serial.GetLength() > CInstConfigBase::kLongestUnitString) return ESerialSetting::TooLong;
  // Only an analyzer needs one in each section up to the count: a removed degas unit leaves a gap.
  if (kind == EUnitKind::Analyzer && CStr(serial).Trim().IsEmpty()) return ESerialSetting::Missing;
  return ESerialSetting::Readable;
}

/// A settings file is text: any control character beside the tab and the line ends tells of damage.
bool HoldsBinary(std::wstring_view content) {
  return std::ranges::any_of(content, [](wchar_t c) { return c < L' ' && c != L'\t' && c != L'\r' && c != L'\n'; });
}

/// What keeps the whole file from being read as settings, or nothing.
std::optional<CStr> CheckWholeFile(const CFileSpec& settings) {
  const std::optional<std::wstring> content = ReadTextFile(settings.GetPath().Str());
  // The program does not start on a file that is missing or cannot be read, and says so.
  if (!content) return std::nullopt;
  if (HoldsBinary(*content)) return CStr(text::SettingsFileNotText);
  if (!IniFile(settings.GetPath().Str()).Keys(L"").empty()) return CStr(text::SettingsOutsideSections);
  return std::nullopt;
}

/// A line for each setting that the start of this kind needs and cannot read.
void CheckKind(const IniFile& ini, const SStartedKind& started, std::vector<CStr>& lines) {
  const CInitStartupType& kind = CInitStartupType::GetKind(started.kind);
  const bool analyzers = started.kind == EUnitKind::Analyzer;
  const CStr units(analyzers ? text::UnitCountAnalyzers : text::UnitCountDegasUnits);
  const CStr none(analyzers ? text::NoAnalyzerStarted : text::NoDegasUnitStarted);

  const std::optional<std::wstring> count = ini.Get(kCountSection, kind.GetCountKey().Str());
  if (!count) return lines.push_back(LoadFormat(text::UnitCountMissing) % kind.GetCountKey() % units % none);
  const std::optional<int> read = kind.ReadCountSetting();
  if (!read) return lines.push_back(LoadFormat(text::UnitCountUnreadable) % kind.GetCountKey() % units % none % *count);

  const int configured = std::min(*read, started.maximum);
  for (int unitNumber = 1; unitNumber <= configured; ++unitNumber) {
    const CStr section = kind.GetSectionName(unitNumber);
    const CStr serial = ReadSerial(started.kind, unitNumber);
    switch (CheckSerial(started.kind, serial)) {
      case ESerialSetting::Readable:
        break;
      case ESerialSetting::Missing:
        lines.push_back(LoadFormat(text::UnitSerialMissing) % section);
        break;
      case ESerialSetting::TooLong:
        lines.push_back(LoadFormat(text::UnitSerialTooLong) % section % serial.GetLength() %
                        CInstConfigBase::kLongestUnitString);
        break;
    }
  }
}

}  // namespace

ESerialSetting CheckSerialSetting(EUnitKind kind, int unitNumber) {
  return CheckSerial(kind, ReadSerial(kind, unitNumber));
}

std::vector<CStr> FindUnreadableStartSettings(const std::vector<SStartedKind>& kinds) {
  const CFileSpec settings = GetSettingsFile();
  std::vector<CStr> lines;
  if (std::optional<CStr> whole = CheckWholeFile(settings)) lines.push_back(*whole);
  const IniFile ini(settings.GetPath().Str());
  for (const SStartedKind& kind : kinds) CheckKind(ini, kind, lines);
  return lines;
}

void TellUnreadableStartSettings(const std::vector<SStartedKind>& kinds) {
  const std::vector<CStr> lines = FindUnreadableStartSettings(kinds);
  if (lines.empty()) return;
  CStr list;
  for (const CStr& line : lines) list.AppendWithSeparator(L"\u2022 " + line, L"\n");
  CMsgBox::Notice(LoadFormat(text::StartSettingsUnread) % GetSettingsFile().GetPath() % list);
}
