#include "report_views/layout/typeface.h"

#include <QPainter>

namespace {

struct DefaultStyle {
  int size;
  bool bold;
};

// In the order of EReportStyle.
constexpr std::array<DefaultStyle, kReportStyleCount> kDefaultStyles{{
    {12, false},  // Plain
    {13, false},  // Text
    {15, true},   // TableTitle
    {12, true},   // TableHeading
    {12, false},  // TableCell
    {16, true},   // GraphTitle
    {13, false},  // AxisTitle
    {12, false},  // AxisLabel
    {11, false},  // CurveLabel
    {12, false},  // Legend
}};

constexpr int kSmallestSize = 5;
constexpr int kLargestSize = 72;
constexpr double kLineSpacing = 1.36;
constexpr double kTolerance = 0.01;

QFont MakeFont(const SReportFontSpec& spec) {
  QFont font(spec.face.ToQString());
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(std::clamp<int>(spec.size, kSmallestSize, kLargestSize));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  // Without these a line is as wide as the sum of its characters, at any magnification.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
  return font;
}

}  // namespace

QColor ToQColor(ReportColor color) { return {RedOf(color), GreenOf(color), BlueOf(color)}; }

ReportColor ToReportColor(const QColor& color) { return MakeReportColor(color.red(), color.green(), color.blue()); }

SReportFontSpec ResolveFont(const SReportFontSpec& spec) {
  if (!spec.useDefaultStyle) return spec;
  const auto index = static_cast<size_t>(spec.style);
  const DefaultStyle& style = kDefaultStyles[index < kDefaultStyles.size() ? index : 0];
  SReportFontSpec resolved = spec;
  resolved.SetFace(SReportFontSpec().face, style.size);
  resolved.bold |= style.bold;
  resolved.color = 0;
  return resolved;
}

Typeface::Typeface(const SReportFontSpec& spec)
    : font_(MakeFont(ResolveFont(spec))),
      metrics_(font_),
      color_(ToQColor(ResolveFont(spec).color)),
      lineHeight_(std::round(font_.pixelSize() * kLineSpacing)) {}

Typeface& Typeface::Tint(const QColor& color) {
  if (color_ == Qt::black) color_ = color;
  return *this;
}

double Typeface::Advance(QChar character) const {
  if (character.unicode() >= advances_.size()) return metrics_.horizontalAdvance(QString(character));
  float& advance = advances_[character.unicode()];
  if (advance == 0) advance = static_cast<float>(metrics_.horizontalAdvance(QString(character)));
  return advance;
}

double Typeface::Widest(QStringView text, bool ofWords) const {
  double widest = 0;
  double width = 0;
  int brackets = 0;  // A unit in brackets counts as one word, as Wrap keeps it together.
  for (const QChar character : text) {
    if (character == u'(') ++brackets;
    if (character == u')' && brackets > 0) --brackets;
    const bool wordEnds = ofWords && character == u' ' && brackets == 0;
    width = character == u'\n' || wordEnds ? 0 : width + Advance(character);
    if (character == u'\n') brackets = 0;
    widest = std::max(widest, width);
  }
  return widest;
}

void Typeface::WrapParagraph(QStringView text, double width, QStringList& lines) const {
  qsizetype start = 0;
  qsizetype breakAt = 0;
  // A unit in brackets, such as "(cm³/g STP)", stays on one line wherever it fits on one.
  qsizetype keptUntil = -1;
  double used = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'(' && i > keptUntil) {
      const qsizetype close = text.indexOf(u')', i);
      if (close > i && Width(text.sliced(i, close + 1 - i)) <= width + kTolerance) keptUntil = close;
    }
    used += Advance(text[i]);
    if (used > width + kTolerance && i > start && text[i] != u' ' && !text[i].isLowSurrogate()) {
      const qsizetype end = breakAt > start ? breakAt : i;
      QStringView line = text.sliced(start, end - start);
      while (line.endsWith(u' ')) line.chop(1);
      lines.append(line.toString());
      start = end;
      used = Width(text.sliced(start, i + 1 - start));
    }
    // A long path breaks between its folders, but a unit such as cm³/g stays whole.
    constexpr qsizetype kLongWord = 12;
    if (i > keptUntil && (text[i] == u' ' || (text[i] == u'/' && i - breakAt > kLongWord))) breakAt = i + 1;
  }
  lines.append(text.sliced(start).toString());
}

QStringList Typeface::Wrap(const QString& text, double width) const {
  if (!text.contains(u'\n') && Width(text) <= width + kTolerance) return {text};
  QStringList lines;
  for (const QStringView paragraph : QStringView(text).split(u'\n')) WrapParagraph(paragraph, width, lines);
  return lines;
}

void Typeface::Draw(QPainter& painter, const QRectF& box, const QString& line, EReportAlignment alignment) const {
  if (line.isEmpty()) return;
  double x = box.left();
  if (alignment == EReportAlignment::Center) x += (box.width() - Width(line)) / 2;
  if (alignment == EReportAlignment::Right) x += box.width() - Width(line);
  painter.setFont(font_);
  painter.setPen(color_);
  painter.drawText(QPointF(x, box.center().y() + (metrics_.ascent() - metrics_.descent()) / 2), line);
}

void Typeface::Draw(QPainter& painter, const QRectF& box, const QStringList& lines, EReportAlignment alignment) const {
  QRectF lineBox(box.topLeft(), QSizeF(box.width(), lineHeight_));
  for (const QString& line : lines) {
    Draw(painter, lineBox, line, alignment);
    lineBox.translate(0, lineHeight_);
  }
}

QString PrintableText(const CStr& text) {
  QString printable = text.ToQString();
  if (std::ranges::none_of(text, [](wchar_t character) { return character < L' '; })) return printable;
  return printable.replace(QLatin1String("\r\n"), QLatin1String("\n"))
      .replace(u'\r', u'\n')
      .replace(u'\b', u'\n')
      .replace(u'\t', QLatin1String("    "));
}
