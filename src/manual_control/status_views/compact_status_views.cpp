#include "manual_control/status_views/compact_status_views.h"

#include "foundation/format.h"
#include "texts/status_views.h"

int CGasAdsLastPointStatusView::DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const {
  constexpr int kTitleChars = 5;
  QRect title(area.x(), area.y(), kTitleChars * CharWidth(), LineHeight());
  QRect row(title.right() + 1, area.y(), area.width() - title.width(), LineHeight());
  const std::vector<SCell> allCells = GetCells(port);
  const auto cells = std::span(allCells).subspan(1);  // The sample stands in place of the stage.
  const bool started = AnyPortStarted();

  if (IsFirstActivePort(port)) {
    DrawLabel(painter, title, CStr(text::StatusLastPointLabel));
    DrawLabel(painter, CellRect(row, 0, 1), CStr(text::StatusSampleHeading));
    if (started) {
      DrawColumnHeaders(painter, row, cells, 1);
    } else {
      DrawLabel(painter, CellRect(row, 1, kRowWidths - 1), CStr(text::StatusDetailsHeading), Qt::AlignLeft);
    }
    title.translate(0, LineHeight());
    row.translate(0, LineHeight());
  }

  DrawLabel(painter, title, MakeFormat(L"%d") % (port.portNumber + 1));
  DrawValue(painter, CellRect(row, 0, 1), port.sample);
  if (started) {
    DrawPortValues(painter, row, cells, 1);
  } else {
    DrawValue(painter, CellRect(row, 1, kRowWidths - 1), port.message, Qt::AlignLeft);
  }
  return row.bottom() + 1 - area.y();
}

int CGasAdsLiveGraphStatusView::DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const {
  constexpr int kTitleChars = 9;
  const QRect title(area.x(), area.y(), kTitleChars * CharWidth(), LineHeight());
  DrawLabel(painter, title, LoadFormat(text::StatusPortTitle) % (port.portNumber + 1));
  DrawValue(painter, {title.right() + 1, area.y(), area.width() - title.width(), LineHeight()}, MessageText(port),
            Qt::AlignLeft);
  return LineHeight();
}
