#include "ui_framework/grid/grid_layout.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QTableView>
#include <algorithm>
#include <numeric>

#include "ui_framework/grid/grid_model.h"

namespace {

constexpr int kCellPadding = 14;
constexpr int kRowPadding = 8;
/// A long table is measured by its first rows and its last, which in a sorted table holds the widest number.
constexpr int kRowsMeasured = 50;
constexpr int kHeadingFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

QString KeepUnitWhole(const QString& heading) {
  constexpr QChar kNoBreakSpace(0x00A0);
  constexpr QChar kWordJoiner(0x2060);  // Invisible; forbids a break where the text would allow one.
  QString kept;
  kept.reserve(heading.size() + 4);
  int depth = 0;
  for (const QChar character : heading) {
    if (character == u'(') ++depth;
    if (character == u')' && depth > 0) --depth;
    const bool inside = depth > 0;
    kept += inside && character == u' ' ? kNoBreakSpace : character;
    if (inside && (character == u'/' || character == u'-')) kept += kWordJoiner;
  }
  return kept;
}

CGridLayout::CGridLayout(QTableView& view, std::shared_ptr<CGridModel> model)
    : QObject(&view), view_(view), model_(std::move(model)), corner_(new QLabel(&view)) {
  corner_->setObjectName("corner");
  corner_->setAlignment(Qt::AlignCenter);
  corner_->setStyleSheet("color: red; font-weight: bold");

  view_.setCornerButtonEnabled(false);
  view_.setWordWrap(false);
  view_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  for (QHeaderView* header : {view_.horizontalHeader(), view_.verticalHeader()}) {
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->show();
  }
  view_.horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(kHeadingFlags));
  view_.verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  view_.verticalHeader()->setDefaultSectionSize(view_.fontMetrics().height() + kRowPadding);
  view_.viewport()->installEventFilter(this);
}

void CGridLayout::Invalidate() {
  view_.viewport()->update();
  if (std::exchange(pending_, true)) return;
  QMetaObject::invokeMethod(this, &CGridLayout::Arrange, Qt::QueuedConnection);
}

bool CGridLayout::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::Show) Arrange();
  if (event->type() == QEvent::Resize) Invalidate();
  return false;
}

void CGridLayout::Arrange() {
  pending_ = false;
  model_->PublishHeaders();
  QHeaderView& rowNumbers = *view_.verticalHeader();
  const int numberWidth = rowNumbers.fontMetrics().horizontalAdvance("000") + kCellPadding;
  rowNumbers.setFixedWidth(std::max(rowNumbers.sizeHint().width(), numberWidth));

  std::vector<int> needed(std::min(model_->columnCount(), model_->Columns() - 1));
  for (int column = 0; column < std::ssize(needed); ++column) needed[column] = NeededWidth(column + 1);
  int unshared = std::accumulate(needed.begin(), needed.end(), 0);
  int spare = std::max(view_.viewport()->width() - unshared, 0);
  for (int column = 0; column < std::ssize(needed); ++column) {
    view_.setColumnHidden(column, needed[column] == 0);
    if (needed[column] == 0) continue;
    const int share = spare * needed[column] / unshared;
    view_.setColumnWidth(column, needed[column] + share);
    spare -= share;
    unshared -= needed[column];
  }
  FitHeadings();
  ShowCorner();
}

int CGridLayout::NeededWidth(int column) const {
  const std::optional<int> chars = model_->Column(column)->chars;
  if (chars == 0) return 0;
  const QFontMetrics metrics = view_.fontMetrics();
  int width = chars.value_or(0) * metrics.horizontalAdvance('X');
  const auto fit = [&](const QString& text) {
    width = std::max(width, metrics.horizontalAdvance(text) + kCellPadding);
  };

  // A heading wraps at its blanks alone.
  const QString heading = KeepUnitWhole(model_->Cell(0, column)->GetText().ToQString().simplified());
  for (const QString& word : heading.split(u' ')) fit(word);
  const int last = model_->Rows() - 1;
  for (int row = 1; row <= last; row = row < kRowsMeasured ? row + 1 : std::max(last, row + 1)) {
    fit(model_->Cell(row, column)->GetText().ToQString().trimmed());
  }
  return width;
}

void CGridLayout::FitHeadings() {
  QHeaderView& headings = *view_.horizontalHeader();
  const QFontMetrics metrics = headings.fontMetrics();
  int height = metrics.height();
  for (int column = 0; column < model_->columnCount(); ++column) {
    if (view_.isColumnHidden(column)) continue;
    const QRect room(0, 0, view_.columnWidth(column) - kRowPadding, 0);
    const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    height = std::max(height, metrics.boundingRect(room, kHeadingFlags, heading).height());
  }
  headings.setFixedHeight(height + kRowPadding);
  view_.doItemsLayout();
}

void CGridLayout::ShowCorner() {
  const int frame = view_.frameWidth();
  corner_->setText(model_->Cell(0, 0)->GetText().ToQString());
  corner_->setGeometry(frame, frame, view_.verticalHeader()->width(), view_.horizontalHeader()->height());
  corner_->show();
  corner_->raise();
}
