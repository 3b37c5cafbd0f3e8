#include "report_views/layout/report_block.h"

#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_image_data.h"
#include "report_model/items/report_table_data.h"
#include "report_views/graph/graph_plot.h"
#include "report_views/layout/picture_block.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/layout/table_block.h"
#include "report_views/layout/text_block.h"

namespace {

class GraphBlock final : public ReportBlock {
 public:
  explicit GraphBlock(CReportGraphData& graph) : graph_(graph) {}

  double LineHeight() const override {
    constexpr int kSmallest = 150;
    constexpr int kUsual = 630;
    constexpr int kLargest = 900;
    const int height = graph_.GetRect().Height();
    return height < kSmallest ? kUsual : std::min(height, kLargest);
  }

  /// A somewhat flatter graph is better than a sheet that holds only a header.
  double LeastRoom() const override { return 0.6 * LineHeight(); }
  CReportGraphData* GetGraph() const override { return &graph_; }

  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF&) const override {
    GraphPlot plot;
    plot.Load(graph_, slice.rect.size().toSize());
    canvas.Painter().save();
    canvas.Painter().translate(slice.rect.topLeft());
    plot.Paint(canvas);
    canvas.Painter().restore();
  }

 private:
  CReportGraphData& graph_;
};

}  // namespace

std::unique_ptr<ReportBlock> MakeBlock(CReportDataItemBase& item, double width) {
  switch (item.GetKind()) {
    case EReportItemKind::Text: {
      const auto& text = static_cast<const CReportTextData&>(item);
      return std::make_unique<TextBlock>(text, Typeface(text.GetFont()), width);
    }
    case EReportItemKind::Table: {
      auto block = std::make_unique<TableBlock>(static_cast<const CReportTableData&>(item), width);
      return block->Height() > 0 ? std::move(block) : nullptr;
    }
    case EReportItemKind::Graph:
      return std::make_unique<GraphBlock>(static_cast<CReportGraphData&>(item));
    case EReportItemKind::Image:
      return PictureBlock::Of(static_cast<const CReportImageData&>(item));
    case EReportItemKind::Header:
      break;
  }
  return nullptr;
}
