#pragma once

#include <QFont>
#include <QFontMetrics>

#include "ui_framework/views/view.h"

class QPainter;

/// A panel that paints itself: the base of schematics, status panels and graphs.
class CKQDrawView : public CKQPanelView {
 public:
  /// An invalid colour stands for the usual window background.
  explicit CKQDrawView(CPanelHost* frame, const QColor& background = {});

 protected:
  /// Paints the content over the background.
  virtual void Draw(QPainter& /*painter*/) {}
  virtual void EraseBackground(QPainter& painter);

  void paintEvent(QPaintEvent* event) override;
};

/// Shows one text, centred, a little above the middle.
class CTextView : public CKQDrawView {
 public:
  explicit CTextView(CPanelHost* frame, const CStr& text = {});

  void SetText(const CStr& text);
  const CStr& GetText() const { return text_; }

 protected:
  void Draw(QPainter& painter) override;

 private:
  CStr text_;
};

/// The fonts of drawn views, bold and plain. Their size is fixed in pixels, as are the drawings that they label.
QFont GetDialogFont();
QFont GetSmallDialogFont();
QFontMetrics GetDialogFontMetrics();
QFontMetrics GetSmallDialogFontMetrics();
/// So many average characters of the dialog font across, and so many of its lines down.
QSize GetDialogFontExtent(int characters, int lines);

/// A white bar, filled from the left by `percent`, with a grey caption and an outline in the painter's pen.
void DrawProgressBar(QPainter& painter, const QRect& bar, const QColor& colour, const CStr& caption, int percent);
