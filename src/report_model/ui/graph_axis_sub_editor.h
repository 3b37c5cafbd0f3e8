#pragma once

#include "report_model/graph_axis_options.h"
#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"

/// The controls of one axis's options, with the seven ids from `firstControl` on.
form::Element GraphAxisBlock(int firstControl, const std::wstring& title, bool withScaleChoice);

/// Edits `CGraphAxisOptions` in place; made by its `CreateEditor`.
class CGraphAxisSubEditor final : public CSubEditor {
 public:
  CGraphAxisSubEditor(CKQBaseView* view, CGraphAxisOptions& options, int firstControl, bool withScaleChoice);

  void OnUnitsChanged();

 private:
  friend class CGraphAxisOptions;

  CKQNumericEditField<double>* lower_;
  CKQNumericEditField<double>* upper_;
  std::shared_ptr<CGraphAxisSubEditor*> self_ = std::make_shared<CGraphAxisSubEditor*>(this);
};
