#pragma once

#include "ui_framework/grid/grid_sub_editor.h"

class MetalTable;

/// The grid of a metal table, which must outlive it. An empty table gets the built-in metals.
class MetalGrid final : public CKQGridSubEditor {
 public:
  enum Column { Name, AtomicWeight, Area, Density, PercentOfSample, PercentReduced, MetalAtoms, OxygenAtoms };

  /// `sampleColumns` adds the amounts, and has a name bring its metal from the library.
  MetalGrid(CKQBaseView* view, int gridId, MetalTable& metals, bool sampleColumns);

  void SetupGrid() override;
  void Refresh() override;
  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;
  bool InsertRow(int row) override;
  bool AppendRow() override { return InsertRow(GetDataRowCount()); }
  bool DeleteRow(int row) override;
  /// The first metal stays.
  void ClearRows() override;

 private:
  void FillRow(int row);
  void FillNumbers(int row);
  void StoreName(int row, const CStr& name);

  MetalTable& metals_;
  bool sampleColumns_;
};
