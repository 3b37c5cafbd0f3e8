#pragma once

#include "foundation/records/point.h"
#include "ui_framework/grid/grid_sub_editor.h"

/// A grid of the (x, y) points of a curve whose two coordinates both rise from row to row, such as a thickness curve or
/// an alpha-S reference curve, kept in step with the curve's table. The curve never has fewer than one point: an empty
/// one first gets the smallest point. A subclass adds the two numeric columns, gives the curve and the limits, and is
/// told of every change.
class CRisingPointTable : public CKQGridSubEditor {
 public:
  /// `smallest` lies below the first row, `largest` above the last.
  CRisingPointTable(CKQBaseView* view, int gridId, const CKQPoint& smallest, const CKQPoint& largest);

  void Refresh() override { LoadGrid(); }
  /// Shows the curve's points.
  void LoadGrid();

  /// Each row must lie between both of its neighbours, so that the curve keeps its points in order.
  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;
  /// The mean of the row and the one above, or of `BeforeFirst` for the first row; refused before a row that is not
  /// above the smallest point in both coordinates.
  bool InsertRow(int row) override;
  bool DeleteRow(int row) override;
  /// Leaves the smallest point.
  void ClearRows() override;
  /// Carries the last two rows on in a straight line, or doubles a single one.
  bool AppendRow() override;

 protected:
  virtual PointTable& GetPoints() const = 0;
  /// What a point inserted before the first row is the mean with: the smallest point here.
  virtual CKQPoint BeforeFirst() const { return smallest_; }
  /// A point that insert or append computed, as the curve is to keep it; the same here.
  virtual CKQPoint Stored(const CKQPoint& point) const { return point; }
  /// The curve's points have changed, by an edit, an insert, an append or a deletion.
  virtual void PointsChanged() = 0;
  /// An edit has been accepted.
  virtual void CellAccepted() {}

 private:
  void ShowRow(int row);

  CKQPoint smallest_;
  CKQPoint largest_;
};
