#include "script_tests/service/problem_data.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_types.h"
#include "platform/encoding.h"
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

namespace {

/// Every line but those whose key, trimmed and in any case, is one of the secrets.
template <class Char>
std::basic_string<Char> WithoutSecretLines(std::basic_string_view<Char> text) {
  constexpr std::array<std::string_view, 2> kSecrets{"serviceaccesscode", "optionpresentationpassword"};
  const auto isSecret = [&](std::basic_string_view<Char> line) {
    const std::size_t equals = line.find(Char('='));
    if (equals == line.npos) return false;
    std::string key;
    for (const Char c : line.substr(0, equals)) {
      const auto code = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(c));
      if (code >= 0x80) return false;  // No secret's name.
      if (std::isspace(static_cast<int>(code)) == 0) key += static_cast<char>(std::tolower(static_cast<int>(code)));
    }
    return std::ranges::find(kSecrets, key) != kSecrets.end();
  };
  std::basic_string<Char> kept;
  kept.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(Char('\n'), at), text.size());
    const std::size_t next = std::min(end + 1, text.size());
    if (!isSecret(text.substr(at, end - at))) kept += text.substr(at, next - at);
    at = next;
  }
  return kept;
}

}  // namespace

Bytes SettingsWithoutSecrets(const Bytes& settings) {
  const std::string_view bytes = AsChars(settings);
  // The program reads a settings file in UTF-16 too, when it begins with its byte-order mark; such a file goes into the
  // package as UTF-16 with a little-endian mark. Every other file is filtered byte by byte, and keeps its bytes.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    const std::wstring text = DecodeText(settings);
    Bytes kept{0xFF, 0xFE};
    const Bytes body = ToUtf16Le(WithoutSecretLines(std::wstring_view(text)));
    kept.insert(kept.end(), body.begin(), body.end());
    return kept;
  }
  const std::string kept = WithoutSecretLines(bytes);
  return {kept.begin(), kept.end()};
}
