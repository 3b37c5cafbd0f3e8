#pragma once

#include "chemisorption_reports/heat/hoa_settings.h"
#include "ui_framework/grid/grid_sub_editor.h"

/// The samples of a heat-of-adsorption report. The user edits their temperatures; the owner adds and removes them.
class HOASampleGrid final : public CKQGridSubEditor {
 public:
  enum GridColumn { FileColumn, TemperatureColumn };

  HOASampleGrid(CKQBaseView* view, int gridId, std::vector<CHOASampleData>& samples);

  void SetupGrid() override;
  void StoreCell(int row, int column, const CStr& text) override;

 private:
  std::vector<CHOASampleData>& samples_;
};

/// The quantities at which the heat is wanted, with the usual row buttons.
class HOAQuantityGrid final : public CKQGridSubEditor {
 public:
  HOAQuantityGrid(CKQBaseView* view, int gridId, std::vector<double>& quantities);

  void SetupGrid() override;
  void StoreCell(int row, int column, const CStr& text) override;
  bool InsertRow(int row) override;
  bool AppendRow() override { return InsertRow(GetDataRowCount()); }
  bool DeleteRow(int row) override;
  void ClearRows() override;

 private:
  double ProposeQuantity(int row) const;

  std::vector<double>& quantities_;
};
