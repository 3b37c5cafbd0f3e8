#include "gasads_reports/params/fixed_pore_table.h"

#include "foundation/format.h"
#include "platform/user_locale.h"
#include "report_model/report_options_table.h"
#include "texts/pore_data.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

void CFixedPoreTable::SetDefaults() {
  SetCount(2);
  GetAt(0).Set(10.0);
  GetAt(1).Set(5.0);
}

void CFixedPoreTable::PrintToValueList(CReportOptionsTable& list) const {
  const CBaseUnits& units = GetBaseUnits();
  const CStr dimension = units.GetUnitsLabel(BJHPoreDim_T::Instance());
  const CStr length = units.GetUnitsLabel(SmallLength_T::Instance());
  const CUnitsList shown = BJHPoreDim_T::Instance().Combine(SmallLength_T::Instance());
  list.AddLabelIdRow(text::FixedPoreSizesHeading, L" ");
  list.AddRow(L" ", LoadFormat(text::FixedPoreSizesUnits) % dimension % length);
  for (int i = 0; i < GetCount(); ++i) {
    list.AddRow(CStr::FromInt(i),
                Format(L"%7.2f %s", DecimalPoint()) % units.ToDisplay(GetAt(i).GetValue(), shown) % length);
  }
  list.AddRow(L" ", L" ");
}
