#include "report_model/items/report_color.h"

#include <algorithm>
#include <array>

ReportColor CurveColorForIndex(int index) {
  static constexpr std::array kPalette{
      MakeReportColor(224, 0, 0),   MakeReportColor(0, 128, 0),     MakeReportColor(0, 0, 225),
      MakeReportColor(0, 128, 128), MakeReportColor(128, 0, 128),   MakeReportColor(128, 128, 0),
      MakeReportColor(0, 0, 0),     MakeReportColor(128, 128, 128), MakeReportColor(0, 255, 255),
      MakeReportColor(255, 0, 255), MakeReportColor(0, 255, 255),   MakeReportColor(255, 255, 0),
      MakeReportColor(0, 128, 128), MakeReportColor(128, 0, 128),   MakeReportColor(0, 255, 0),
      MakeReportColor(0, 0, 128)};
  return kPalette[static_cast<unsigned>(index) % kPalette.size()];
}

ReportColor BlendColorTowardGray(ReportColor color, float factor) {
  const int gray = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3;
  const auto blend = [&](int channel) {
    return static_cast<int>(std::clamp(gray + (channel - gray) * static_cast<double>(factor), 0.0, 255.0));
  };
  return MakeReportColor(blend(RedOf(color)), blend(GreenOf(color)), blend(BlueOf(color)));
}
