#include "report_views/layout/header_blocks.h"

#include "report_model/items/report_header_data.h"
#include "report_views/layout/picture_block.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/layout/table_block.h"
#include "report_views/layout/text_block.h"

namespace {

constexpr double kGap = 7;

/// Empty space, with a line across its middle when it is given a colour.
class RuleBlock final : public ReportBlock {
 public:
  explicit RuleBlock(double height, const QColor& color = {}, double thickness = 0)
      : height_(height), color_(color), thickness_(thickness) {}

  double LineHeight() const override { return height_; }
  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF&) const override {
    if (!color_.isValid()) return;
    canvas.DrawRule(slice.rect.left(), slice.rect.right(), slice.rect.center().y(), color_, thickness_);
  }

 private:
  double height_;
  QColor color_;
  double thickness_;
};

/// The heading table: the program at the left and the instrument at the right. Its page number is left out, because
/// every sheet carries the true one in its footer.
class HeadingBlock final : public ReportBlock {
 public:
  HeadingBlock(const CReportTableData& table, double width) : face_(Typeface(EReportStyle::Plain).Tint(ink::kMuted)) {
    enum { Program = 0, Instrument = 1 };
    left_ = Lines(table.GetColumn(Program), width / 2 - kGap);
    right_ = Lines(table.GetColumn(Instrument), width / 2 - kGap);
  }

  double LineHeight() const override {
    return static_cast<double>(std::max(left_.size(), right_.size())) * face_.LineHeight();
  }
  void Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF&) const override {
    const auto atBottom = [&](const QStringList& lines) {
      return slice.rect.translated(0, LineHeight() - static_cast<double>(lines.size()) * face_.LineHeight());
    };
    face_.Draw(canvas.Painter(), atBottom(left_), left_, EReportAlignment::Left);
    face_.Draw(canvas.Painter(), atBottom(right_), right_, EReportAlignment::Right);
  }

 private:
  QStringList Lines(const STableColumnInfo* column, double width) const {
    QStringList lines;
    for (int row = 0; column && row < column->GetRowCount(); ++row) {
      const QString text = PrintableText(column->GetCellText(row)).trimmed();
      if (!text.isEmpty()) lines.append(face_.Wrap(text, width));
    }
    return lines;
  }

  Typeface face_;
  QStringList left_;
  QStringList right_;
};

std::unique_ptr<ReportBlock> TextUnlessEmpty(const CReportTextData& text, const QColor& tint, double width) {
  if (text.GetText().IsEmpty()) return nullptr;
  return std::make_unique<TextBlock>(text, Typeface(text.GetFont()).Tint(tint), width);
}

}  // namespace

std::vector<std::unique_ptr<ReportBlock>> MakeHeaderBlocks(const CReportHeaderData& header, double width) {
  std::vector<std::unique_ptr<ReportBlock>> blocks;
  const auto add = [&blocks](std::unique_ptr<ReportBlock> block, double gapAbove) {
    if (!block || block->Height() <= 0) return;
    if (!blocks.empty()) blocks.push_back(std::make_unique<RuleBlock>(gapAbove));
    blocks.push_back(std::move(block));
  };
  const auto table = [width](const CReportTableData& item) { return std::make_unique<TableBlock>(item, width); };

  if (header.GetShowLogo()) add(PictureBlock::Logo(header.GetLogo()), 0);
  if (header.GetShowTitle()) add(TextUnlessEmpty(header.GetTitleItem(), ink::kAccent, width), kGap);
  add(std::make_unique<HeadingBlock>(header.GetHeadingTable(), width), 0);
  add(std::make_unique<RuleBlock>(kGap, ink::kAccent, 1.5), 0);

  const size_t letterhead = blocks.size();
  add(table(header.GetInfoTable()), kGap);
  add(table(header.GetSampleInfoTable()), kGap);
  add(TextUnlessEmpty(header.GetCommentItem(), Qt::black, width), kGap);
  add(table(header.GetNotesTable()), kGap);
  add(table(header.GetPrepTable()), kGap);
  if (blocks.size() > letterhead) add(std::make_unique<RuleBlock>(kGap, ink::kRule, 0.7), kGap);
  return blocks;
}

QString GetRunningHead(const CReportHeaderData& header) {
  QStringList cells;
  for (const STableColumnInfo* column : header.GetInfoTable().GetVisibleColumns()) {
    cells.append(column->GetCellText(0).ToQString());
  }
  QString information = cells.join(u' ').simplified();
  if (!information.isEmpty() || !header.GetShowTitle()) return information;
  return header.GetTitleItem().GetText().ToQString().simplified();
}
