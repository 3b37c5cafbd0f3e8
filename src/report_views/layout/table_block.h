#pragma once

#include <vector>

#include "report_views/layout/column_widths.h"
#include "report_views/layout/report_block.h"
#include "report_views/layout/typeface.h"

class CReportTableData;
struct STableColumnInfo;

/// A table item. One with headings is ruled and striped; one without is a plain list of labels and values. Texts wrap,
/// numbers never do, and a table that is still too wide is set smaller.
class TableBlock final : public ReportBlock {
 public:
  TableBlock(const CReportTableData& table, double width);

  double HeadHeight() const override { return scale_ * (TitleHeight() + HeadingHeight()); }
  double FootHeight() const override;
  int LineCount() const override { return (static_cast<int>(rowOfLine_.size()) + panels_ - 1) / panels_; }
  double LineHeight() const override { return scale_ * Pitch(); }
  /// Never between the lines of one row, nor below a row that heads the next (a label without a value).
  bool CanBreakBefore(int line) const override;
  bool IsBlankLine(int line) const override;
  double LeastRoom() const override;
  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF& visible) const override;

 private:
  struct Column {
    QStringList heading;
    /// One for each row while the widths are worked out; then one for each line.
    QStringList texts;
    EReportAlignment alignment = EReportAlignment::Left;
    bool numbers = false;
    double textWidth = 0;
    double left = 0;
    double width = 0;
  };

  ColumnDemand AddColumn(const STableColumnInfo& info, int rows, double room);
  void PlaceColumns(const std::vector<ColumnDemand>& demands, double room, bool sideBySide);
  void MarkRows(int rows);
  void WrapCells(int rows);
  double TitleHeight() const;
  double HeadingHeight() const;
  double Pitch() const;
  void PaintHeadings(ReportCanvas& canvas, const QPointF& corner) const;
  void PaintLine(QPainter& painter, const QPointF& corner, int line) const;

  Typeface cellFace_;
  Typeface labelFace_;
  Typeface headingFace_;
  Typeface titleFace_;
  bool ruled_;
  QStringList title_;
  std::vector<Column> columns_;
  std::vector<int> rowOfLine_;
  /// Of each row: whether it shows nothing, and whether it is a label that heads the row below it.
  std::vector<bool> blankRow_;
  std::vector<bool> headingRow_;
  /// How often the columns stand side by side, and the width of each such panel.
  int panels_ = 1;
  double panelWidth_ = 0;
  double scale_ = 1;
};
