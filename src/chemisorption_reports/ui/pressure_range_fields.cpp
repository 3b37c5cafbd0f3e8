#include "chemisorption_reports/ui/pressure_range_fields.h"

#include "report_model/pressure_range.h"
#include "ui_framework/forms.h"

form::Cells PressureRangeFields::Line(int firstControl, const std::wstring& caption) {
  using namespace form;
  return {Label{caption}, Edit{firstControl + From}.Chars(12), Label{L"to"}, Edit{firstControl + To}.Chars(12),
          Unit{firstControl + UnitText}};
}

PressureRangeFields::PressureRangeFields(CKQBaseView* view, int firstControl, CPressureRange& range,
                                         std::function<void()> onChange)
    : CSubEditor(view), range_(range), from_(range.GetFrom()), to_(range.GetTo()) {
  const auto store = [this, onChange = std::move(onChange)] {
    range_.Set(from_.GetValue(), to_.GetValue(), false);
    if (onChange) onChange();
  };
  AddField<CKQNumericEditField>(firstControl + From, &from_, 0, 0)->On(EEventKind::ValueCommitted, store);
  AddField<CKQNumericEditField>(firstControl + To, &to_, 0, firstControl + UnitText)
      ->On(EEventKind::ValueCommitted, store);
}

void PressureRangeFields::Refresh() {
  from_.SetValue(range_.GetFrom());
  to_.SetValue(range_.GetTo());
  for (CKQField* field : GetFields()) field->UpdateControl();
}
