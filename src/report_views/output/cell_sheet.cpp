#include "report_views/output/cell_sheet.h"

#include "report_model/report_type_data.h"

CellSheet::CellSheet(CReportTypeData& page) { page.GetSheetExtent(*this); }

void CellSheet::SetText(int row, int column, const CStr& text) {
  // Blanks that only pad a text to its width would make a spreadsheet take a number for a text.
  CStr cell = text;
  if (!cell.TrimRight().IsEmpty()) cells_[{row, column}] = cell;
}

void CellSheet::SetNumber(int row, int column, double value) {
  if (std::isfinite(value)) {
    cells_[{row, column}] = value;
  } else if (std::isinf(value)) {
    // No spreadsheet has a number for it.
    SetText(row, column, value > 0 ? L"inf" : L"-inf");
  }
}
