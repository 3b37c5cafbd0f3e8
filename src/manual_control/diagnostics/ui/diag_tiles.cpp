// What each kind of diagnostic item paints on its tile.

#include <QPainter>

#include "foundation/format.h"
#include "manual_control/diagnostics/analysis_count_diag.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/diagnostics/pump_svc_diag.h"
#include "manual_control/diagnostics/statistic_diag.h"
#include "texts/diagnostics.h"
#include "ui_framework/frames/draw_view.h"

namespace {

constexpr QColor kValueBlue(0, 0, 179);
constexpr QColor kOverdueRed(179, 0, 0);
constexpr int kSideMargin = 5;

/// Where a line of text stands on a tile, and its font size; in pixels.
struct SLine {
  int top, height, fontSize;
};

constexpr SLine kBigNumber{15, 30, 28};
constexpr SLine kMean{5, 30, 26};
constexpr SLine kExtremes{35, 24, 18};
constexpr SLine kFirstLabel{59, 15, 11};
constexpr SLine kSecondLabel{72, 15, 11};

/// Centred, and in a smaller font when it would not fit.
void DrawLine(QPainter& painter, const QRect& tile, const SLine& line, const CStr& text, QColor colour = Qt::black) {
  const QRect box(tile.x() + kSideMargin, tile.y() + line.top, tile.width() - 2 * kSideMargin, line.height);
  QFont font = GetSmallDialogFont();
  font.setPixelSize(line.fontSize);
  while (font.pixelSize() > 1 && QFontMetrics(font).horizontalAdvance(text.ToQString()) > box.width())
    font.setPixelSize(font.pixelSize() - 1);
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text.ToQString());
}

}  // namespace

void CPumpSvcDiag::Draw(const QRect& tile, QPainter& painter) const {
  const bool overdue = remainingDays_ < 0;
  DrawLine(painter, tile, kBigNumber, MakeFormat(L"%d") % std::abs(remainingDays_), overdue ? kOverdueRed : kValueBlue);
  DrawLine(painter, tile, kFirstLabel, CStr(overdue ? text::DiagDaysThat : text::DiagDaysUntil));
  DrawLine(painter, tile, kSecondLabel, CStr(overdue ? text::DiagServiceOverdue : text::DiagServiceDue));
}

void CAnalysisCountDiag::Draw(const QRect& tile, QPainter& painter) const {
  DrawLine(painter, tile, kBigNumber, MakeFormat(L"%d/%d") % counts_[Completed] % counts_[Started], kValueBlue);
  DrawLine(painter, tile, kFirstLabel, CStr(text::DiagAnalysisCount));
}

void CManifoldOutgasRateDiag::Draw(const QRect& tile, QPainter& painter) const {
  constexpr QColor kGreen(0, 170, 0), kAmber(255, 176, 0), kRed(220, 0, 0);
  constexpr std::array<QColor, kLampCount> kColours{kGreen, kGreen, kGreen, kAmber, kRed};
  constexpr QRect kFirstLamp(12, 24, 20, 20);
  constexpr int kLampPitch = 24;

  const Lamps lit = GetLitLamps();
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    // A dark lamp is hollow, so that it can be told without telling colours.
    painter.setPen(QPen(kColours[lamp].darker(130), 1.5));
    painter.setBrush(lit[lamp] ? QBrush(kColours[lamp]) : Qt::NoBrush);
    painter.drawEllipse(kFirstLamp.translated(tile.x() + lamp * kLampPitch, tile.y()));
  }
  DrawLine(painter, tile, kFirstLabel, CStr(text::DiagOutgasRate));
}

void CStatisticDiag::Draw(const QRect& tile, QPainter& painter) const {
  const SSummary summary = GetSummary();
  const auto value = [this](double number) { return valueFormat_.GetEditText(number); };
  DrawLine(painter, tile, kMean, value(summary.mean) + L" ± " + spreadFormat_.GetEditText(summary.spread), kValueBlue);
  DrawLine(painter, tile, kExtremes, value(summary.minimum) + L"/" + value(summary.maximum), kValueBlue);
  DrawLine(painter, tile, kFirstLabel, GetTitle());
  DrawLine(painter, tile, kSecondLabel, CStr(text::DiagStatisticLegend));
}
