#include "ui_framework/fields/number_form_hint.h"

#include <optional>
#include <string>

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "texts/fields.h"
#include "units/formatter.h"

bool IsWholeUserNumber(const CStr& text) {
  const std::optional<std::wstring> portable = PortableNumberText(text.Str());
  return portable && ParseUserNumber(text.Str()) && portable->find_first_not_of(L"+-0123456789") == std::wstring::npos;
}

template <class T>
CStr ShownAsZeroHint(const TFormatter<T>& formatter) {
  const CStr smallest = formatter.GetEditText(formatter.ToInternal(formatter.GetSmallestShown()));
  return CStr(LoadFormat(text::FieldShowsAsZero) % CStr(smallest).Trim());
}

template <class T>
CStr NumberFormHint(const TFormatter<T>& formatter, const CStr& text) {
  const std::optional<double> typed = ParseUserNumber(text.Str());
  if (typed && formatter.RefusesNumbersShownAsZero() && formatter.ShowsAsZero(formatter.ToInternal(*typed)))
    return ShownAsZeroHint(formatter);
  const bool whole = formatter.TakesWholeNumbers();
  // A number here that is refused for its decimals, or for its size, which its range tells.
  if (whole && typed) return IsWholeUserNumber(text) ? CStr() : CStr(text::FieldTakesWholeNumbers);
  std::wstring number = L"1" + std::wstring(1, ThousandsSeparator()) + L"234";
  if (!whole) number += std::wstring(1, DecimalPoint()) + L"5";
  return CStr(LoadFormat(text::FieldNotANumber) % CStr(number));
}

template CStr ShownAsZeroHint(const TFormatter<double>&);
template CStr NumberFormHint(const TFormatter<double>&, const CStr&);
template CStr NumberFormHint(const TFormatter<unsigned short>&, const CStr&);
template CStr NumberFormHint(const TFormatter<short>&, const CStr&);
