#include "ui_framework/fields/number_form_hint.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "texts/fields.h"
#include "units/formatter.h"

template <class T>
CStr NumberFormHint(const TFormatter<T>& formatter, const CStr& text) {
  const bool whole = formatter.TakesWholeNumbers();
  if (whole && ParseUserNumber(text.Str())) {
    // The text is a number here: only its decimals, or its size, keep it from being taken.
    const std::wstring portable = PortableNumberText(text.Str()).value_or(L"");
    const bool integral = portable.find_first_not_of(L" +-0123456789") == std::wstring::npos;
    return integral ? CStr() : CStr(text::FieldTakesWholeNumbers);
  }
  std::wstring number = L"1" + std::wstring(1, ThousandsSeparator()) + L"234";
  if (!whole) number += std::wstring(1, DecimalPoint()) + L"5";
  return CStr(LoadFormat(text::FieldNotANumber) % CStr(number));
}

template CStr NumberFormHint(const TFormatter<double>&, const CStr&);
template CStr NumberFormHint(const TFormatter<unsigned short>&, const CStr&);
template CStr NumberFormHint(const TFormatter<short>&, const CStr&);
