#include "eventlog_security/log/log_view_settings.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <limits>

#include "foundation/option_flags.h"
#include "foundation/storage/subset_types.h"

using namespace NInstLog;

namespace {

enum Version { ThreeTypes = 1, FourTypes = 2, FiveTypes = 3, WithNumbers = 4 };

}  // namespace

std::vector<int> NInstLog::ParseMessageNumbers(const CStr& text) {
  std::vector<int> numbers;
  const auto isEdge = [&](int index) { return text[index] == L'\0' || text[index] == L' '; };
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == L'*' && isEdge(i - 1) && isEdge(i + 1)) {
      numbers.push_back(message::AllOthers);
      break;
    }
    if (!std::iswdigit(text[i]) || std::iswdigit(text[i - 1])) continue;
    const long long number = std::wcstoll(text.GetString() + i, nullptr, 10);
    if (number > 0 && number <= std::numeric_limits<int>::max() && std::ranges::count(numbers, number) == 0)
      numbers.push_back(static_cast<int>(number));
  }
  return numbers;
}

CInstLogViewSettings::CInstLogViewSettings(CFileManager* manager, const CFileSpec& file)
    : CCoordSubset(manager, file, EAccessMode::Update) {
  SetDefaults();
  Load();
}

SubsetType CInstLogViewSettings::GetTypeId() const { return subset_type::ViewSettings; }

std::uint8_t CInstLogViewSettings::GetVersion() const { return WithNumbers; }

void CInstLogViewSettings::SetDefaults() {
  destination.SetDefaults();
  if (IsOptionSet(EOption::LogonAndAudit)) destination.SetFileSpec(CFileSpec::InHome(L"data/instlog.rpt"));
  shown.fill(true);
  messageNumbers.Empty();
}

bool CInstLogViewSettings::ReadData(ByteReader& in) {
  const int version = StoredVersion();
  const int storedTypes = version <= ThreeTypes ? 3 : version == FourTypes ? 4 : version == FiveTypes ? 5 : kTypeCount;
  in.Read(destination);
  for (int type = 0; type < kTypeCount; ++type) shown[type] = type < storedTypes && in.Flag16();
  messageNumbers = version >= WithNumbers ? in.Str() : CStr();
  return in.Good();
}

bool CInstLogViewSettings::WriteData(ByteWriter& out) const {
  out.Write(destination);
  for (const bool flag : shown) out.Flag16(flag);
  return out.Write(messageNumbers);
}
