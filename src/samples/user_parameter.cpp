#include "samples/user_parameter.h"

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "texts/samples.h"

void CUserParameter::SetDefaults() {
  name = text::UserParameterName;
  value = 0;
  omit = true;
}

bool CUserParameter::ReadData(ByteReader& in) {
  name = StoredVersion() >= 2 ? in.Str() : in.FixedNarrow(16);
  return in.Read(value, AsFlag16(omit));
}

void CUserParameterList::SetDefaults() {
  TDynamicTableDC::SetDefaults();
  for (int i = 0; i < GetCount(); ++i) GetAt(i).name += L" " + CStr::FromInt(i + 1);
}

void CUserParameterList::ReadSettings() {
  if (!IsOptionSet(EOption::LogonAndAudit)) return;
  for (int i = 0; i < GetCount(); ++i) {
    const auto read = [i](const wchar_t* key) {
      constexpr int kSize = 500;
      return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, key + CStr::FromInt(i + 1), {}, kSize);
    };
    GetAt(i).name = read(L"UserParameter");
    GetAt(i).omit = read(L"OmitUserParam") == L"Yes";
  }
}
