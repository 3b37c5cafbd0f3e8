#include "gasads_reports/ui/pressure_range_editor.h"

#include "report_model/pressure_range.h"
#include "ui_framework/forms.h"

CPressureRangeSubEditor::CPressureRangeSubEditor(CKQBaseView* view, CPressureRange& range, const Controls& controls,
                                                 std::function<void()> onChange)
    : CSubEditor(view), range_(range), onChange_(std::move(onChange)) {
  Refresh();
  const auto bind = [&](auto& from, auto& to) {
    AddField<CKQNumericEditField>(controls.from, &from, controls.fromLabel, 0)->On(EEventKind::ValueCommitted, [this] {
      Store();
    });
    AddField<CKQNumericEditField>(controls.to, &to, controls.toLabel, controls.unit)
        ->On(EEventKind::ValueCommitted, [this] { Store(); });
  };
  if (range.IsAbsolute()) {
    bind(absoluteFrom_, absoluteTo_);
  } else {
    bind(relativeFrom_, relativeTo_);
  }
}

void CPressureRangeSubEditor::Store() {
  if (range_.IsAbsolute()) {
    range_.Set(absoluteFrom_.GetValue(), absoluteTo_.GetValue(), false);
  } else {
    range_.Set(relativeFrom_.GetValue(), relativeTo_.GetValue(), true);
  }
  if (onChange_) onChange_();
}

void CPressureRangeSubEditor::Refresh() {
  relativeFrom_.SetValue(range_.GetFrom());
  relativeTo_.SetValue(range_.GetTo());
  absoluteFrom_.SetValue(range_.GetFrom());
  absoluteTo_.SetValue(range_.GetTo());
  for (CKQField* field : GetFields()) field->UpdateControl();
}
