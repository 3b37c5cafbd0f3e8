#pragma once

#include "ui_framework/grid/grid_sub_editor.h"

class CDegasTable;

/// The grid of the heating steps. The table must outlive it, and always keeps one step.
class CDegasTableEditor final : public CKQGridSubEditor {
 public:
  CDegasTableEditor(CKQBaseView* view, int gridId, CDegasTable* table);

  void SetupGrid() override;
  void Refresh() override;
  void StoreCell(int row, int column, const CStr& text) override;
  bool InsertRow(int row) override;
  bool AppendRow() override { return InsertRow(GetDataRowCount()); }
  bool DeleteRow(int row) override;
  void ClearRows() override;

 private:
  void ShowStep(int row);

  CDegasTable* table_;
};
