#include "report_views/layout/table_block.h"

#include <QPainter>

#include "report_model/items/data_set_column.h"
#include "report_model/items/report_table_data.h"
#include "report_views/layout/report_canvas.h"

namespace {

constexpr double kCellPadding = 5;
constexpr double kHeadingPadding = 4;
constexpr double kTitleGap = 6;
constexpr double kPanelGap = 14;
constexpr double kStrongRule = 1;

using enum EReportAlignment;

bool IsBlank(const CStr& text) { return CStr(text).Trim().IsEmpty(); }

/// The blanks before a number come from its format, and would only push it out of line; others are an indent.
bool StartsWithNumber(QStringView text) {
  text = text.trimmed();
  if (text.startsWith(u'-')) text = text.sliced(1);
  return !text.isEmpty() && text.front().isDigit();
}

bool HasHeadings(const CReportTableData& table) {
  return table.GetSwitch(ETableSwitch::ShowHeadings) &&
         std::ranges::any_of(table.GetVisibleColumns(), [](const auto* column) { return !IsBlank(column->title); });
}

}  // namespace

TableBlock::TableBlock(const CReportTableData& table, double width)
    : cellFace_(table.GetFont(ETableFont::Cells)),
      labelFace_(Typeface(cellFace_).Tint(ink::kMuted)),
      headingFace_(Typeface(table.GetFont(ETableFont::Headings)).Tint(ink::kAccent)),
      titleFace_(Typeface(table.GetFont(ETableFont::Title)).Tint(ink::kAccent)),
      ruled_(HasHeadings(table)) {
  const int rows = table.GetRowCount();
  std::vector<ColumnDemand> demands;
  for (const STableColumnInfo* info : table.GetVisibleColumns()) demands.push_back(AddColumn(*info, rows, width));
  PlaceColumns(demands, width, table.GetSwitch(ETableSwitch::SideBySide));
  MarkRows(rows);
  WrapCells(rows);
  panels_ = std::clamp(rows, 1, panels_);
  if (table.GetSwitch(ETableSwitch::ShowTitle) && !IsBlank(table.GetTitle())) {
    title_ = titleFace_.Wrap(PrintableText(table.GetTitle()).trimmed(), width / scale_);
  }
}

ColumnDemand TableBlock::AddColumn(const STableColumnInfo& info, int rows, double room) {
  Column& column = columns_.emplace_back();
  column.numbers = info.GetDataSet() && info.GetDataSet()->GetKind() == EDataSetKind::Doubles;
  // Numbers line up by their last digit; together they stand in the middle, under their heading.
  column.alignment = column.numbers && ruled_ && info.alignment != Right ? Center : info.alignment;

  double widestWord = 0;
  for (int row = 0; row < rows; ++row) {
    QString text = PrintableText(info.GetCellText(row));
    if (column.numbers || StartsWithNumber(text)) text = text.trimmed();
    column.textWidth = std::max(column.textWidth, cellFace_.Width(text));
    widestWord = std::max(widestWord, cellFace_.WordWidth(text));
    column.texts.append(text);
  }
  // A very long word, such as a path, is broken rather than have it shrink the table.
  double least = column.numbers ? column.textWidth : std::min(widestWord, room / 4);
  if (ruled_) {
    column.heading = {PrintableText(info.title).trimmed()};
    least = std::max(least, std::min(headingFace_.WordWidth(column.heading.front()), room / 4));
  }
  return {.wanted = std::clamp<double>(info.displayWidth, 0, room),
          .least = least + 2 * kCellPadding,
          .unwrapped = column.textWidth + 2 * kCellPadding};
}

void TableBlock::PlaceColumns(const std::vector<ColumnDemand>& demands, double room, bool sideBySide) {
  if (columns_.empty()) return;
  std::vector<double> widths = ShareColumnWidths(demands, room);
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  scale_ = std::min(room / total, 1.0);

  double stretch = 1;
  if (sideBySide && 2 * total <= room) {
    panels_ = static_cast<int>(room / total);
    const double panelRoom = (room - (panels_ - 1) * kPanelGap) / panels_;
    widths = ShareColumnWidths(demands, panelRoom);
    const double needed = std::accumulate(widths.begin(), widths.end(), 0.0);
    scale_ = std::min(room / (panels_ * (needed + kPanelGap) - kPanelGap), 1.0);
  } else if (ruled_) {
    constexpr double kMostStretch = 1.5;
    stretch = std::clamp(room / total, 1.0, kMostStretch);
  } else if (total < room && columns_.back().alignment == Left) {
    widths.back() += room - total;
  }

  for (size_t i = 0; i < columns_.size(); ++i) {
    Column& column = columns_[i];
    column.left = panelWidth_ + kCellPadding;
    column.width = stretch * widths[i] - 2 * kCellPadding;
    if (ruled_) column.heading = headingFace_.Wrap(column.heading.front(), column.width);
    panelWidth_ += stretch * widths[i];
  }
}

void TableBlock::MarkRows(int rows) {
  for (int row = 0; row < rows; ++row) {
    const auto blank = [row](const Column& column) { return column.texts[row].trimmed().isEmpty(); };
    blankRow_.push_back(std::ranges::all_of(columns_, blank));
    // In a list of labels and values, a label alone names what the rows below it give, as a heading does.
    headingRow_.push_back(!ruled_ && columns_.size() > 1 && !blank(columns_.front()) &&
                          std::all_of(columns_.begin() + 1, columns_.end(), blank));
  }
}

void TableBlock::WrapCells(int rows) {
  std::vector<QStringList> lines(columns_.size());
  for (int row = 0; row < rows; ++row) {
    qsizetype end = 0;
    for (size_t i = 0; i < columns_.size(); ++i) {
      lines[i].append(cellFace_.Wrap(columns_[i].texts[row], columns_[i].width));
      end = std::max(end, lines[i].size());
    }
    for (QStringList& column : lines) column.resize(end);
    rowOfLine_.resize(end, row);
  }
  for (size_t i = 0; i < columns_.size(); ++i) columns_[i].texts = std::move(lines[i]);
}

double TableBlock::TitleHeight() const {
  return title_.isEmpty() ? 0 : static_cast<double>(title_.size()) * titleFace_.LineHeight() + kTitleGap;
}

double TableBlock::HeadingHeight() const {
  if (!ruled_) return 0;
  qsizetype lines = 0;
  for (const Column& column : columns_) lines = std::max(lines, column.heading.size());
  return static_cast<double>(lines) * headingFace_.LineHeight() + 2 * kHeadingPadding;
}

double TableBlock::Pitch() const { return cellFace_.LineHeight() + (ruled_ ? 1 : 0); }

double TableBlock::FootHeight() const { return ruled_ ? kCellPadding : 0; }

bool TableBlock::CanBreakBefore(int line) const {
  if (panels_ > 1) return true;
  const int above = rowOfLine_[line - 1];
  return rowOfLine_[line] != above && !headingRow_[above];
}

bool TableBlock::IsBlankLine(int line) const { return panels_ == 1 && blankRow_[rowOfLine_[line]]; }

double TableBlock::LeastRoom() const {
  constexpr int kFewestLines = 3;
  return HeadHeight() + std::min(LineCount(), kFewestLines) * LineHeight() + FootHeight();
}

void TableBlock::PaintHeadings(ReportCanvas& canvas, const QPointF& corner) const {
  const QRectF band(corner, QSizeF(panelWidth_, HeadingHeight()));
  canvas.Painter().fillRect(band, ink::kHeadingBand);
  canvas.DrawRule(band.left(), band.right(), band.top(), ink::kAccent, kStrongRule);
  for (const Column& column : columns_) {
    const double height = static_cast<double>(column.heading.size()) * headingFace_.LineHeight();
    const QRectF box(band.left() + column.left, band.bottom() - kHeadingPadding - height, column.width, height);
    headingFace_.Draw(canvas.Painter(), box, column.heading, column.alignment);
  }
}

void TableBlock::PaintLine(QPainter& painter, const QPointF& corner, int line) const {
  if (ruled_ && rowOfLine_[line] % 2 != 0) painter.fillRect(QRectF(corner, QSizeF(panelWidth_, Pitch())), ink::kStripe);
  for (const Column& column : columns_) {
    QRectF box(corner.x() + column.left, corner.y(), column.width, Pitch());
    if (column.numbers) {
      const double spare = column.width - column.textWidth;
      box.setRight(box.right() - (column.alignment == Left ? spare : column.alignment == Center ? spare / 2 : 0));
      cellFace_.Draw(painter, box, column.texts[line], Right);
    } else {
      const bool isLabel = !ruled_ && column.alignment == Right && &column != &columns_.back();
      (isLabel ? labelFace_ : cellFace_).Draw(painter, box, column.texts[line], column.alignment);
    }
  }
}

void TableBlock::Paint(ReportCanvas& canvas, const BlockSlice& slice, const QRectF& visible) const {
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.translate(slice.rect.topLeft());
  painter.scale(scale_, scale_);
  const double room = slice.rect.width() / scale_;
  titleFace_.Draw(painter, QRectF(0, 0, room, 0), title_, Center);

  const int lines = slice.endLine - slice.firstLine;
  const double top = TitleHeight() + HeadingHeight();
  const auto lineAt = [&](double y) { return ((y - slice.rect.top()) / scale_ - top) / Pitch(); };
  const int firstSeen = static_cast<int>(std::clamp<double>(lineAt(visible.top()), 0, lines));
  const int endSeen = static_cast<int>(std::clamp<double>(lineAt(visible.bottom()) + 1, 0, lines));

  double left = (room - panels_ * (panelWidth_ + kPanelGap) + kPanelGap) / 2;
  for (int panel = 0; panel < panels_; ++panel, left += panelWidth_ + kPanelGap) {
    if (ruled_) PaintHeadings(canvas, {left, TitleHeight()});
    // On each sheet the rows run down one panel and go on at the top of the next.
    const int first = slice.firstLine * panels_ + panel * lines;
    for (int i = firstSeen; i < endSeen && first + i < std::ssize(rowOfLine_); ++i) {
      PaintLine(painter, {left, top + i * Pitch()}, first + i);
    }
    if (!ruled_) continue;
    canvas.DrawRule(left, left + panelWidth_, top, ink::kRule);
    canvas.DrawRule(left, left + panelWidth_, top + lines * Pitch(), ink::kAccent, kStrongRule);
  }
  painter.restore();
}
