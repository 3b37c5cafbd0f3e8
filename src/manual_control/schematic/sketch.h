#pragma once

#include <QColor>
#include <QFont>
#include <QPolygonF>

class QPainter;

/// The strokes and colours that all schematics share. Measures are in drawing units: pixels at a scale of 1. Pipes and
/// boxes are fitted to the pixels of the device, so they are crisp and seamless at any scale.
namespace sketch {

/// The side of one character of a layout.
inline constexpr int kCell = 8;

inline constexpr QColor kPaper(255, 255, 255);
inline constexpr QColor kInk(31, 42, 55);
inline constexpr QColor kMutedInk(100, 114, 130);
inline constexpr QColor kPipe(112, 131, 151);
inline constexpr QColor kOutline(51, 65, 82);
inline constexpr QColor kHairline(186, 197, 209);
inline constexpr QColor kFaintLine(217, 224, 232);
inline constexpr QColor kPanel(241, 245, 249);
inline constexpr QColor kFocus(29, 111, 219);

// What the fill of an element says.
inline constexpr QColor kActive(0, 192, 0);
inline constexpr QColor kOperable(255, 255, 128);
inline constexpr QColor kHot(255, 128, 0);

QFont PlainFont();
QFont BoldFont();
/// For labels and captions.
QFont SmallFont(bool bold = false);

/// Through the points, by horizontal and vertical runs. A dashed pipe is a connection that is made only at times.
void DrawPipe(QPainter& painter, const QPolygonF& points, bool dashed = false);
/// The dot where pipes join.
void DrawJunction(QPainter& painter, QPointF centre);
/// Ends a pipe that leaves the drawing. `direction` is a unit step along an axis.
void DrawArrowHead(QPainter& painter, QPointF base, QPointF direction);
/// A rounded rectangle; an invalid `outline` draws none.
void DrawBox(QPainter& painter, const QRectF& box, double radius, const QBrush& fill, const QColor& outline = {},
             double outlineWidth = 1);
/// Text that is too wide for its box is set smaller, and at last shortened.
void DrawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text, QFont font,
              const QColor& colour);

/// A valve in the middle of a pipe of `length`. A passage runs through an open valve; a bar blocks a closed one.
void DrawValve(QPainter& painter, QPointF centre, Qt::Orientation flow, double length, bool open, const QColor& fill);

/// Where the centre line of a pipe through `point` is drawn: symbols on pipes are centred there.
QPointF OnPipe(const QPainter& painter, QPointF point);
/// `colour`, lit from the top left of `box`.
QBrush Shaded(const QRectF& box, const QColor& colour);

}  // namespace sketch
