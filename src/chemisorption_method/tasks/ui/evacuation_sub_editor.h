#pragma once

#include "ui_framework/fields/numeric_edit_field.h"
#include "ui_framework/views/sub_editor.h"

class CEvacuationOptions;

/// The fields of one set of evacuation options, in a form that holds `FormRows`.
class CEvacuationSubEditor final : public CSubEditor {
 public:
  /// The options must outlive the view, which locks the fields by `lockBits`.
  CEvacuationSubEditor(CKQBaseView* view, CEvacuationOptions* options, unsigned lockBits);

  static std::vector<form::Cells> FormRows();
  CKQField* GetTimeField() const { return time_; }

  void Refresh() override;

 private:
  void FitTimeFieldToUnit();

  CEvacuationOptions* options_;
  CKQNumericEditField<double>* time_;
};
