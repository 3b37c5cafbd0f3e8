#include "adsorptives/ui/insertion_range_editor.h"

#include <algorithm>

#include "adsorptives/ui/pressure_table_grid.h"
#include "texts/adsorptive_editors.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using enum CGasAdsInsPRangeEditor::Control;

constexpr int kCountDigits = 4;
constexpr int kMostPoints = 1000;

const Template kInsertRangeForm{
    11075, L"Insert Pressure Range", [] {
      return Column{
          Rows{
              NumberRow(L"&Starting pressure:", Start, StartLabel, StartUnit),
              NumberRow(L"&Ending pressure:", End, EndLabel, EndUnit),
              NumberRow(L"&Number of points:", Count, CountLabel),
          },
          Group{L"Spacing", Radios{Linear, {L"&Linear", L"Lo&garithmic", L"Logarithmic towards s&aturation"}}},
          OkCancel{},
      };
    }};

int RoomForRows(const CPTable& grid) {
  return grid.GetMaxRows() > 0 ? std::min(grid.GetMaxRows() - grid.GetDataRowCount(), kMostPoints) : kMostPoints;
}

}  // namespace

CGasAdsInsPRangeEditor::CGasAdsInsPRangeEditor(QWidget* parent, CGasAdsInsPRange* range, const CPTable& grid)
    : CMessageFormDlg(parent, kInsertRangeForm, grid.IsReadOnly() || RoomForRows(grid) < 1),
      range_(range),
      edited_(*range),
      scale_(grid.GetPressureScale()),
      start_(grid.GetPressureFormatter(), range->start * scale_),
      end_(grid.GetPressureFormatter(), range->end * scale_) {
  AddField<CKQNumericEditField>(Start, &start_, StartLabel, StartUnit);
  AddField<CKQNumericEditField>(End, &end_, EndLabel, EndUnit);
  AddField<CKQNumericEditField>(Count, &edited_.count, kCountDigits, 0, CountLabel)
      ->SetRange(1, std::max(RoomForRows(grid), 1));
  // Absolute pressures have no saturation to approach.
  AddField<CKQRadioField>(Linear, grid.IsAbsoluteEntry() ? Logarithmic : LogarithmicToSaturation, &edited_.progression);
  ShowField(LogarithmicToSaturation, !grid.IsAbsoluteEntry());
}

bool CGasAdsInsPRangeEditor::CanAccept() {
  edited_.start = start_.GetValue() / scale_;
  edited_.end = end_.GetValue() / scale_;
  if (!edited_.IsValid()) {
    const bool fromZero = edited_.progression == CGasAdsInsPRange::EProgression::Logarithmic;
    ShowFieldMessage(fromZero ? text::LogarithmicRangeNeedsPressure : text::LogarithmicRangeBelowSaturation);
    return false;
  }
  *range_ = edited_;
  return true;
}
