#pragma once

#include "ui_framework/grid/grid_sub_editor.h"

class CPressureTableBase;

/// The grid in which an operator types target pressures. Each must be above the one before it, unless falling pressures
/// are allowed. The owner attaches the row buttons.
///
/// It also shows the measured points of a sample, which nobody types: their absolute and relative pressures and the
/// quantity adsorbed, all locked, with no rows to add or remove.
class CPTable : public CKQGridSubEditor {
 public:
  enum class EMode {
    MeasuredPoints = 1,
    /// A report's table of pressures to interpolate at, absolute ones in mmHg or relative ones.
    AbsolutePressures = 4,
    RelativePressures = 5,
    /// A chemisorption method's targets, typed as absolute pressures at first.
    Chemisorption = 6,
  };

  /// The table must outlive the view. `highRange` admits the absolute pressures of a high-pressure instrument.
  CPTable(CKQBaseView* view, int gridId, EMode mode, CPressureTableBase* table, bool highRange, int maxRows);

  /// Also shows each target's pressure increment, dose and equilibration interval.
  void SetColumnFlag(bool showDosingColumns);
  /// Lets the pressure fall again after it has risen.
  void SetDescendingFlag(bool allowFalling) { allowFalling_ = allowFalling; }
  /// Whether pressures are typed as absolute ones, as they are at first in a chemisorption table.
  void SetAbsoluteEntry(bool absolute = true);
  bool IsAbsoluteEntry() const { return absolute_; }
  EMode GetMode() const { return mode_; }

  /// Describes a pressure as it is typed, which is the table's target times `GetPressureScale`.
  const TFormatter<double>& GetPressureFormatter() const;
  double GetPressureScale() const;

  /// Shows the table again, after the program has changed it.
  void RefreshRows();
  /// Enables the row buttons that apply now.
  void UpdateButtons() { UpdateButtons(GetGrid()->HasCurrentCell()); }
  using CKQGridSubEditor::UpdateButtons;

  void Refresh() override { RefreshRows(); }
  void SetupGrid() override;
  bool InsertRow(int row) override;
  bool AppendRow() override { return InsertRow(GetDataRowCount()); }
  bool DeleteRow(int row) override;
  void ClearRows() override;
  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;

 protected:
  CPressureTableBase& GetTable() const { return *table_; }

 private:
  void ShowRow(int row);
  double PressureAt(int row) const;
  /// The column of the table that the pressure column shows.
  int PressureColumn() const;
  double ProposePressure(int row) const;
  void StorePressure(int row, double pressure);

  void ShowMeasuredPoints();

  EMode mode_;
  CPressureTableBase* table_;
  bool highRange_;
  bool absolute_;
  bool showDosingColumns_ = false;
  bool allowFalling_ = false;
};
