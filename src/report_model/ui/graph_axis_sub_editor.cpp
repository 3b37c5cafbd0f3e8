#include "report_model/ui/graph_axis_sub_editor.h"

#include "ui_framework/forms.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

/// Added to the block's first id.
enum Offset { Automatic, RangeLabel, Lower, Upper, RangeUnit, Linear, Logarithmic };

}  // namespace

form::Element GraphAxisBlock(int first, const std::wstring& title, bool withScaleChoice) {
  using namespace form;
  Cells lines{
      Check{first + Automatic, L"Autoscale"},
      Indent{Row{Label{first + RangeLabel, L"From:"}, Edit{first + Lower}, Label{L"to"}, Edit{first + Upper},
                 Unit{first + RangeUnit}}},
  };
  if (withScaleChoice) {
    lines.push_back(Row{Radio{first + Linear, L"Linear"}, Radio{first + Logarithmic, L"Logarithmic"}, Spring{}});
  }
  return Group{title, Column(lines)};
}

CGraphAxisSubEditor::CGraphAxisSubEditor(CKQBaseView* view, CGraphAxisOptions& options, int first, bool withScaleChoice)
    : CSubEditor(view) {
  const auto ifPresent = [view](int control) { return view->HasControl(control) ? control : 0; };
  auto* automatic = AddField<CKQCheckField>(first + Automatic, &options.automatic);
  lower_ = AddField<CKQNumericEditField>(first + Lower, &options.lower, ifPresent(first + RangeLabel), 0);
  upper_ = AddField<CKQNumericEditField>(first + Upper, &options.upper, 0, ifPresent(first + RangeUnit));
  automatic->EnableWhenUnchecked(lower_)->EnableWhenUnchecked(upper_);
  if (withScaleChoice) AddField<CKQRadioField>(first + Linear, first + Logarithmic, &options.scale);
  // Other axes may be reversed by giving their limits in falling order.
  if (options.lower.GetUnits().GetCount() > 1) new CKQMinMaxSubEditor<double>(view, lower_, upper_);
}

void CGraphAxisSubEditor::OnUnitsChanged() {
  lower_->OnUnitsChanged();
  upper_->OnUnitsChanged();
}

CGraphAxisSubEditor* CGraphAxisOptions::CreateEditor(CKQBaseView* view, int firstControl, bool withScaleChoice) {
  auto* editor = new CGraphAxisSubEditor(view, *this, firstControl, withScaleChoice);
  editor_ = editor->self_;
  return editor;
}

void CGraphAxisOptions::ForwardUnitsChange() {
  if (const auto editor = editor_.lock()) (*editor)->OnUnitsChanged();
}
