#pragma once

#include <QColor>
#include <memory>

class QCPPainter;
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

/// The one painter of reports, open on a window, a picture, a PDF file or a printer for as long as it lives.
class ReportCanvas {
 public:
  explicit ReportCanvas(QPaintDevice* device);
  ~ReportCanvas();

  QPainter& Painter();
  /// The same painter, as the plotting library wants it.
  QCPPainter& PlotPainter() { return *painter_; }

  /// A sharp horizontal line.
  void DrawRule(double left, double right, double y, const QColor& color, double thickness = 0.7);

 private:
  std::unique_ptr<QCPPainter> painter_;
};
