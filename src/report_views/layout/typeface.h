#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QStringList>
#include <array>

#include "report_model/items/report_font_spec.h"

class QPainter;

QColor ToQColor(ReportColor color);
ReportColor ToReportColor(const QColor& color);

/// The description itself, or the default style that it stands for.
SReportFontSpec ResolveFont(const SReportFontSpec& spec);

/// A report font that measures, wraps and draws in page units, alike on every device.
class Typeface {
 public:
  explicit Typeface(const SReportFontSpec& spec);
  explicit Typeface(EReportStyle style) : Typeface(SReportFontSpec::OfStyle(style)) {}

  const QFont& Font() const { return font_; }
  const QColor& Color() const { return color_; }
  /// Replaces black, and leaves a colour that somebody has chosen.
  Typeface& Tint(const QColor& color);
  double LineHeight() const { return lineHeight_; }

  /// Of the widest line, and of the widest word; a unit in brackets, such as "(cm³/g STP)", is one word.
  double Width(QStringView text) const { return Widest(text, false); }
  double WordWidth(QStringView text) const { return Widest(text, true); }
  /// Breaks at line ends, then between words, and at last inside a word; a unit in brackets stays on one line where it
  /// fits on one. An empty text is one empty line.
  QStringList Wrap(const QString& text, double width) const;

  /// Draws one line, centred in the height of `box`.
  void Draw(QPainter& painter, const QRectF& box, const QString& line, EReportAlignment alignment) const;
  /// Draws lines downwards from the top of `box`.
  void Draw(QPainter& painter, const QRectF& box, const QStringList& lines, EReportAlignment alignment) const;

 private:
  double Advance(QChar character) const;
  double Widest(QStringView text, bool ofWords) const;
  void WrapParagraph(QStringView text, double width, QStringList& lines) const;

  QFont font_;
  QFontMetricsF metrics_;
  QColor color_;
  double lineHeight_;
  /// Long tables are measured cell by cell, for which asking Qt each time is too slow.
  mutable std::array<float, 256> advances_{};
};

/// A text of the model with one kind of line end, and blanks for tabs.
QString PrintableText(const CStr& text);
