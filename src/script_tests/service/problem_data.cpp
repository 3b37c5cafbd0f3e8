#include "script_tests/service/problem_data.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "texts/service_tests.h"

CProblemDiagnosticData::CProblemDiagnosticData(const CFileSpec& file) : UnitSubset(file) {
  const bool existed = file.Exists();
  SetDefaults();
  Register();
  if (existed) {
    if (!IsValid() || !ReadFromFile(GetSubsetFile()))
      CMsgBox::NoticeOnce(LoadFormat(text::ProblemFileUnreadable) % file.GetPath());
  } else if (IsValid() && !Save()) {
    SetLoaded(false);
  }
}

SubsetType CProblemDiagnosticData::GetTypeId() const { return subset_type::ProblemDiagnostics; }

void CProblemDiagnosticData::SetDefaults() {
  for (CStr& contact : contacts_) contact.Empty();
}

bool CProblemDiagnosticData::ReadData(ByteReader& in) {
  for (CStr& contact : contacts_) contact = in.Str();
  return in.Good();
}

bool CProblemDiagnosticData::WriteData(ByteWriter& out) const {
  for (const CStr& contact : contacts_) out.Str(contact);
  return out.Good();
}

Bytes SettingsWithoutSecrets(const Bytes& settings) {
  constexpr std::array<std::string_view, 2> kSecrets{"serviceaccesscode", "optionpresentationpassword"};
  Bytes kept;
  kept.reserve(settings.size());
  auto line = settings.begin();
  while (line != settings.end()) {
    const auto end = std::find(line, settings.end(), '\n');
    const auto next = end == settings.end() ? end : end + 1;
    std::string key(line, std::find(line, end, '='));
    std::erase_if(key, [](unsigned char c) { return std::isspace(c) != 0; });
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool secret = std::find(line, end, '=') != end && std::ranges::find(kSecrets, key) != kSecrets.end();
    if (!secret) kept.insert(kept.end(), line, next);
    line = next;
  }
  return kept;
}
