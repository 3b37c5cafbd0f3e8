#pragma once

#include "ui_framework/form/form.h"
#include "ui_framework/views/sub_editor.h"
#include "units/value_types/result_values.h"

class CPressureRange;

/// Two fields that edit the ends of a pressure range in place.
class PressureRangeFields final : public CSubEditor {
 public:
  /// The ids of the controls, counted from the first.
  enum Offset { From = 0, To = 1, UnitText = 2 };

  static form::Cells Line(int firstControl, const std::wstring& caption);

  /// `onChange`, which may be empty, is called after the user has changed an end.
  PressureRangeFields(CKQBaseView* view, int firstControl, CPressureRange& range, std::function<void()> onChange = {});

  /// Shows the range as it is now.
  void Refresh() override;

 private:
  CPressureRange& range_;
  DPressureRangeEnd from_;
  DPressureRangeEnd to_;
};
