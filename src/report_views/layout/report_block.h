#pragma once

#include <QRectF>
#include <memory>

class CReportDataItemBase;
class CReportGraphData;
class ReportBlock;
class ReportCanvas;

/// The part of a block that stands on one sheet.
struct BlockSlice {
  const ReportBlock* block = nullptr;
  int sheet = 0;
  QRectF rect;
  int firstLine = 0;
  int endLine = 0;
};

/// A report item set in type for a given width: a head, lines of equal height between which a sheet may end, and a
/// foot. All measures are page units. Except for a graph's, a block holds a copy of all that it shows.
class ReportBlock {
 public:
  virtual ~ReportBlock() = default;

  /// What stands above the lines; it is repeated on every further sheet.
  virtual double HeadHeight() const { return 0; }
  virtual double FootHeight() const { return 0; }
  virtual int LineCount() const { return 1; }
  virtual double LineHeight() const = 0;
  virtual bool CanBreakBefore(int /*line*/) const { return true; }
  /// A line that only spaces what is above it from what follows, and so need not follow its block onto a sheet.
  virtual bool IsBlankLine(int /*line*/) const { return false; }
  /// The room that must be left on a sheet for the block to begin there. A block of one line shrinks to it.
  virtual double LeastRoom() const { return Height(); }
  virtual CReportGraphData* GetGraph() const { return nullptr; }

  /// Lines outside `visible` may be left out.
  virtual void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF& visible) const = 0;

  double Height() const { return HeadHeight() + LineCount() * LineHeight() + FootHeight(); }
};

/// For a text, table, graph or image; null for a header, and for an item that has nothing to show.
std::unique_ptr<ReportBlock> MakeBlock(CReportDataItemBase& item, double width);
