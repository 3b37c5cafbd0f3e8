#include "gasads_reports/ui/rising_point_table.h"

CRisingPointTable::CRisingPointTable(CKQBaseView* view, int gridId, const CKQPoint& smallest, const CKQPoint& largest)
    : CKQGridSubEditor(view, gridId), smallest_(smallest), largest_(largest) {}

void CRisingPointTable::LoadGrid() {
  DeleteAllRows();
  PointTable& points = GetPoints();
  if (points.IsEmpty()) points.Add(smallest_);
  SetDataRowCount(points.GetCount());
  for (int row = 0; row < points.GetCount(); ++row) ShowRow(row);
  RedrawCell(-1, -1);
}

void CRisingPointTable::ShowRow(int row) {
  const CKQPoint& point = GetPoints()[row];
  SetNumericCell(row, 0, point.x);
  SetNumericCell(row, 1, point.y);
  NumberRow(row);
}

bool CRisingPointTable::ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) {
  const int last = GetDataRowCount() - 1;
  const double value = GetCellValue<double>(row, column);
  const double previous = row == 0 ? smallest_[column] : GetCellValue<double>(row - 1, column);
  const double next = row == last ? largest_[column] : GetCellValue<double>(row + 1, column);
  const bool aboveOk = row == 0 ? previous <= value : previous < value;
  const bool belowOk = row == last ? value <= next : value < next;
  const bool valid = aboveOk && belowOk;
  if (valid) CellAccepted();
  return valid;
}

void CRisingPointTable::StoreCell(int row, int column, const CStr& /*text*/) {
  PointTable& points = GetPoints();
  while (points.GetCount() <= row) points.Add(CKQPoint(0, 0));
  points[row][column] = GetCellValue<double>(row, column);
  PointsChanged();
}

bool CRisingPointTable::InsertRow(int row) {
  PointTable& points = GetPoints();
  if (row < 0 || row >= points.GetCount()) return false;
  const CKQPoint here = points[row];
  if (!(here.x > smallest_.x && here.y > smallest_.y)) return false;
  const CKQPoint above = row == 0 ? BeforeFirst() : points[row - 1];
  const CKQPoint inserted = Stored((above + here) / 2);
  if (!points.InsertAt(inserted, row) || !CKQGridSubEditor::InsertRow(row)) return false;
  ShowRow(row);
  NumberRows();
  PointsChanged();
  return true;
}

bool CRisingPointTable::AppendRow() {
  PointTable& points = GetPoints();
  const int count = points.GetCount();
  if (GetDataRowCount() == 0 || count == 0) return false;
  const CKQPoint last = points[count - 1];
  const CKQPoint appended = Stored(count == 1 ? last * 2 : last * 2 - points[count - 2]);
  if (!points.Add(appended) || !CKQGridSubEditor::AppendRow()) return false;
  ShowRow(count);
  PointsChanged();
  return true;
}

bool CRisingPointTable::DeleteRow(int row) {
  PointTable& points = GetPoints();
  if (GetDataRowCount() <= GetMinRows() || !points.RemoveAt(row)) return false;
  CKQGridSubEditor::DeleteRow(row);
  NumberRows();
  PointsChanged();
  return true;
}

void CRisingPointTable::ClearRows() {
  GetPoints().RemoveAll();
  LoadGrid();
  PointsChanged();
}
