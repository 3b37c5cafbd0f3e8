#pragma once

#include <QPageSize>
#include <QString>
#include <map>
#include <vector>

#include "report_views/layout/report_block.h"

class CReportHeaderData;
class CReportTypeData;

/// The paper of the user's country.
QPageSize GetDefaultPaper();

/// A sheet in page units. It is always as wide as the reports expect, and takes its height from the paper's shape.
QSizeF GetSheetSize(const QSizeF& paper);
QSizeF GetDefaultSheetSize();

/// Where everything of one report page stands. Windows, printers and PDF files all paint from it.
class PageLayout {
 public:
  struct Numbering {
    int firstSheet = 1;
    int sheetCount = 0;  ///< Of the whole report; 0 stands for this page's own.
  };

  /// The page on sheets of paper, with running heads and footers.
  PageLayout(const CReportTypeData& page, const QSizeF& sheet);
  /// The items in one endless column without margins.
  PageLayout(const std::vector<CReportDataItemBase*>& items, double width);

  int GetSheetCount() const { return end_.sheet + 1; }
  /// An endless column is one sheet, as high as its content.
  const QSizeF& GetSheetSize() const { return sheet_; }
  const std::vector<BlockSlice>& GetSlices() const { return slices_; }
  void SetNumbering(const Numbering& numbering) { numbering_ = numbering; }

  void PaintSheet(ReportCanvas& canvas, int sheet) const;
  /// For a window, which shows only a part and has windows of their own for the graphs.
  void PaintWithoutGraphs(ReportCanvas& canvas, int sheet, const QRectF& visible) const;

 private:
  struct Position {
    int sheet = 0;
    double y = 0;
    auto operator<=>(const Position&) const = default;
  };
  struct Placed {
    double left = 0;
    double right = 0;
    Position start;
    Position end;
    /// The item at the left end of the row in which this one stands.
    const CReportDataItemBase* rowLeader = nullptr;
  };

  void PlaceItems(std::vector<CReportDataItemBase*> items);
  void PlaceHeader(const CReportHeaderData& header);
  void PlaceItem(CReportDataItemBase& item, const Placed* above, const Placed* beside);
  Placed SpanOf(const CReportDataItemBase& item) const;
  /// Cuts the block into slices from `place.start` on, and sets `place.end`.
  void Flow(std::unique_ptr<ReportBlock> block, Placed& place, bool keepTogether);
  void PaintFurniture(ReportCanvas& canvas, int sheet) const;

  bool paged_;
  QSizeF sheet_;
  /// The room for items on the sheets after the first, which has no running head.
  QRectF body_;
  /// The stretch of the items' own coordinates that is spread over the body's width.
  double sourceLeft_;
  double sourceRight_;
  QString name_;
  QString runningHead_;
  Numbering numbering_;
  Position end_;
  std::map<const CReportDataItemBase*, Placed> placed_;
  std::vector<std::unique_ptr<ReportBlock>> blocks_;
  std::vector<BlockSlice> slices_;
};
