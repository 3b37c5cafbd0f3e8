#pragma once

#include "ui_framework/grid/grid_sub_editor.h"

class CTCurveFileEditor;
class UserDefinedEquation;

/// The points of a user-defined thickness curve in a grid of relative pressure and thickness, which it keeps in step
/// with the curve. Both columns must rise from row to row; the smallest point is (1e-9, 0.001 Å) and the largest the
/// upper limits of the two values. The table never has fewer than one row.
class CTCurveTable final : public CKQGridSubEditor {
 public:
  CTCurveTable(CTCurveFileEditor* editor, int gridId);

  void SetupGrid() override;
  void Refresh() override { LoadGrid(); }
  /// Shows the curve's points; a curve without points first gets the smallest one.
  void LoadGrid();

  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;
  /// The mean of the row and the one above, or of the smallest point for the first row.
  bool InsertRow(int row) override;
  bool DeleteRow(int row) override;
  /// Leaves the smallest point.
  void ClearRows() override;
  /// Carries the last two rows on in a straight line, or doubles a single one.
  bool AppendRow() override;

  /// Ask for a file; false when the user cancelled. A file that cannot be read or written is reported.
  bool ReadThicknessFile();
  bool SaveThicknessFile();
  /// The file's text: a line of the two cells for each row.
  std::string MakeThicknessText() const;

 private:
  void ShowRow(int row);
  void NotifyModified();

  CTCurveFileEditor* editor_;
};
