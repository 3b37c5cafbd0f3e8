#include "ui_framework/frames/draw_view.h"

#include <QApplication>
#include <QPainter>

CKQDrawView::CKQDrawView(CPanelHost* frame, const QColor& background) : CKQPanelView(frame, 0) {
  if (background.isValid()) SetBackgroundColour(background);
}

void CKQDrawView::EraseBackground(QPainter& painter) { painter.fillRect(rect(), GetBackgroundColour()); }

void CKQDrawView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  EraseBackground(painter);
  Draw(painter);
}

CTextView::CTextView(CPanelHost* frame, const CStr& text) : CKQDrawView(frame) { SetText(text); }

void CTextView::SetText(const CStr& text) {
  text_ = text;
  setAccessibleName(text.ToQString());
  update();
}

void CTextView::Draw(QPainter& painter) {
  constexpr int kLinesAboveMiddle = 4;
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  const int top = std::max(height() / 2 - kLinesAboveMiddle * painter.fontMetrics().height(), 0);
  painter.drawText(rect().adjusted(0, top, 0, 0), Qt::AlignHCenter | Qt::TextWordWrap, text_.ToQString());
}

QFont GetSmallDialogFont() {
  constexpr int kEightPointsInPixels = 11;
  QFont font = QApplication::font();
  font.setPixelSize(kEightPointsInPixels);
  return font;
}

QFont GetDialogFont() {
  QFont font = GetSmallDialogFont();
  font.setBold(true);
  return font;
}

QFontMetrics GetDialogFontMetrics() { return QFontMetrics(GetDialogFont()); }

QFontMetrics GetSmallDialogFontMetrics() { return QFontMetrics(GetSmallDialogFont()); }

QSize GetDialogFontExtent(int characters, int lines) {
  const QFontMetrics metrics = GetDialogFontMetrics();
  return {characters * metrics.averageCharWidth(), lines * (metrics.height() + metrics.leading())};
}

void DrawProgressBar(QPainter& painter, const QRect& bar, const QColor& colour, const CStr& caption, int percent) {
  constexpr QColor kCaptionGrey(160, 160, 160);
  const QPen outline = painter.pen();
  painter.save();
  painter.fillRect(bar, Qt::white);
  painter.fillRect(bar.x(), bar.y(), bar.width() * std::clamp(percent, 0, 100) / 100, bar.height(), colour);
  painter.setPen(kCaptionGrey);
  painter.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, caption.ToQString());
  painter.setPen(outline);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(bar);
  painter.restore();
}
