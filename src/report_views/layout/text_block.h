#pragma once

#include "report_views/layout/report_block.h"
#include "report_views/layout/typeface.h"

class CReportTextData;

/// A text item, wrapped.
class TextBlock final : public ReportBlock {
 public:
  TextBlock(const CReportTextData& text, const Typeface& face, double width);

  int LineCount() const override { return static_cast<int>(lines_.size()); }
  double LineHeight() const override { return face_.LineHeight(); }
  double LeastRoom() const override;
  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF& visible) const override;

 private:
  Typeface face_;
  QStringList lines_;
  EReportAlignment alignment_;
};
