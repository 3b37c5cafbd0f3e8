#pragma once

#include "adsorptives/insertion_range.h"
#include "ui_framework/views/form_dialog.h"
#include "units/formatted_numeric.h"

class CPTable;

/// Asks for a run of pressures to insert into a grid's table. It takes the kind of pressure, its limits and the room
/// for rows from the grid, and cannot be accepted when the grid is read-only or full. Only OK changes the range.
class CGasAdsInsPRangeEditor final : public CMessageFormDlg {
 public:
  enum Control {
    Start = 11560,
    StartLabel,
    StartUnit,
    End,
    EndLabel,
    EndUnit,
    Count,
    CountLabel,
    Linear,
    Logarithmic,
    LogarithmicToSaturation,
  };

  CGasAdsInsPRangeEditor(QWidget* parent, CGasAdsInsPRange* range, const CPTable& grid);

 protected:
  bool CanAccept() override;

 private:
  CGasAdsInsPRange* range_;
  CGasAdsInsPRange edited_;
  double scale_;
  TFormattedNumeric<double> start_;
  TFormattedNumeric<double> end_;
};
