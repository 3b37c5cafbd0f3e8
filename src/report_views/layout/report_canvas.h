#pragma once

#include <QColor>
#include <memory>

class QPaintDevice;
class QPainter;

/// The colours of a report's furniture. All of them still read when printed in grey.
namespace ink {
inline constexpr QColor kAccent{0x1F, 0x3A, 0x5F};
inline constexpr QColor kMuted{0x4F, 0x58, 0x63};
inline constexpr QColor kRule{0xB4, 0xBC, 0xC6};
inline constexpr QColor kHeadingBand{0xE6, 0xEC, 0xF3};
inline constexpr QColor kStripe{0xF5, 0xF7, 0xFA};
}  // namespace ink

/// A painter that its maker also ends: the plotting module's, which Qt's painter cannot delete.
using ReportPainter = std::unique_ptr<QPainter, void (*)(QPainter*)>;

/// The one painter of reports, open on a window, a picture, a PDF file or a printer for as long as it lives. It is the
/// plotting library's, so that graphs draw on it too.
class ReportCanvas {
 public:
  explicit ReportCanvas(QPaintDevice* device);
  ~ReportCanvas();

  QPainter& Painter() { return *painter_; }

  /// A sharp horizontal line.
  void DrawRule(double left, double right, double y, const QColor& color, double thickness = 0.7);

 private:
  ReportPainter painter_;
};
