#include "shell/ui/manual_frame.h"

#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

#include "texts/shell.h"
#include "ui_framework/menus/icons.h"

namespace {

constexpr int kChapterLevel = 2;
constexpr int kMargin = 16;
constexpr int kCellPadding = 4;
constexpr double kRuleWidth = 0.5;
constexpr QSize kCharacters(150, 44);

/// Qt sets Markdown without any air around headings and within tables.
void Loosen(QTextDocument& document) {
  document.setDocumentMargin(kMargin);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    format.setNonBreakableLines(false);
    if (format.headingLevel() >= kChapterLevel) format.setTopMargin(kMargin);
    QTextCursor(block).setBlockFormat(format);
  }
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (!table) continue;
    QTextTableFormat format = table->format();
    format.setCellSpacing(0);
    format.setBorder(kRuleWidth);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::lightGray);
    format.setCellPadding(kCellPadding);
    format.setTopMargin(kCellPadding);
    format.setBottomMargin(kCellPadding);
    table->setFormat(format);
  }
}

/// Lists the chapters, and gives each heading its own text as an anchor.
void ListChapters(QTextDocument& document, QListWidget& list) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != kChapterLevel) continue;
    QTextCharFormat anchor;
    anchor.setAnchor(true);
    anchor.setAnchorNames({block.text()});
    QTextCursor heading(block);
    heading.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    heading.mergeCharFormat(anchor);
    list.addItem(block.text());
  }
}

}  // namespace

ManualFrame::ManualFrame(const CStr& markdown) {
  auto* page = new QTextBrowser;
  page->setOpenExternalLinks(true);
  page->setMarkdown(markdown.ToQString());
  Loosen(*page->document());

  auto* chapters = new QListWidget;
  ListChapters(*page->document(), *chapters);
  chapters->setSpacing(kCellPadding / 2);
  chapters->setFixedWidth(chapters->sizeHintForColumn(0) + kMargin);
  connect(chapters, &QListWidget::currentTextChanged, page, &QTextBrowser::scrollToAnchor);

  auto* row = new QHBoxLayout;
  row->addWidget(chapters);
  row->addWidget(page);
  ClientLayout()->addLayout(row);
  setWindowTitle(CStr(text::ManualTitle).ToQString());
  setWindowIcon(LoadIcon(icon::Product));
}

bool ManualFrame::InitFrame() {
  ResizeClient({kCharacters.width() * fontMetrics().averageCharWidth(), kCharacters.height() * fontMetrics().height()});
  return true;
}
