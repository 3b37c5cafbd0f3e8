#include "script_tests/record_item_ref.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "script_tests/step_library.h"

CScrStepLibrary& CScrRecordItemRef::GetLibrary(int kind) { return GetScrStepLibrary(kind); }

bool CScrRecordItemRef::IsValid(int kind) const { return number_ < GetLibrary(kind).GetRecordItemCount(); }

const SScrRecordItem& CScrRecordItemRef::GetItem(int kind) const { return GetLibrary(kind).GetRecordItem(number_); }

TextId CScrRecordItemRef::GetNameTextId(int kind) const { return TextId{GetItem(kind).nameId}; }

TextId CScrRecordItemRef::GetUnitTextId(int kind) const { return TextId{GetItem(kind).unitId}; }

CStr CScrRecordItemRef::FormatValue(int kind, double value) const {
  if (!IsValid(kind)) return {};
  const SScrRecordItem& item = GetItem(kind);
  const CStr pattern = MakeFormat(item.exponent ? L"%%%d.%de" : L"%%%d.%df") % item.width % item.decimals;
  return Format(pattern, DecimalPoint()) % value;
}
