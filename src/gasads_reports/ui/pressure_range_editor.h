#pragma once

#include <functional>

#include "ui_framework/views/sub_editor.h"
#include "units/value_types/result_values.h"

class CPressureRange;

/// The two ends of a report's pressure range, in place: relative pressures, or absolute ones in the user's unit when
/// the range is absolute.
class CPressureRangeSubEditor final : public CSubEditor {
 public:
  struct Controls {
    int from;
    int fromLabel;
    int to;
    int toLabel;
    int unit = 0;  ///< Shown beside the upper end; 0 for none.
  };

  /// `onChange`, which may be empty, is called after the user has changed an end.
  CPressureRangeSubEditor(CKQBaseView* view, CPressureRange& range, const Controls& controls,
                          std::function<void()> onChange = {});

  /// Shows the range as it is now.
  void Refresh() override;

 private:
  void Store();

  CPressureRange& range_;
  std::function<void()> onChange_;
  DPressureRel relativeFrom_;
  DPressureRel relativeTo_;
  DPressureReading absoluteFrom_;
  DPressureReading absoluteTo_;
};
