#include "ui_framework/fields/number_form_hint.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "texts/fields.h"
#include "units/formatter.h"

template <class T>
CStr NumberFormHint(const TFormatter<T>& formatter) {
  std::wstring number = L"1" + std::wstring(1, ThousandsSeparator()) + L"234";
  if (!formatter.TakesWholeNumbers()) number += std::wstring(1, DecimalPoint()) + L"5";
  return CStr(LoadFormat(text::FieldNotANumber) % CStr(number));
}

template CStr NumberFormHint(const TFormatter<double>&);
template CStr NumberFormHint(const TFormatter<unsigned short>&);
template CStr NumberFormHint(const TFormatter<short>&);
