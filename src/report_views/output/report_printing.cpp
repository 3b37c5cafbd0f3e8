#include "report_views/output/report_printing.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/layout/page_layout.h"
#include "report_views/layout/report_canvas.h"
#include "report_views/plotting.h"
#include "texts/report_views.h"

bool PaintReport(const CReportModel& model, QPagedPaintDevice& device, int copies, const SheetFilter& wanted) {
  const QSizeF paper = device.pageLayout().fullRectPixels(device.logicalDpiX()).size();
  const QSizeF sheetSize = GetSheetSize(paper);
  std::deque<PageLayout> layouts;
  int sheetCount = 0;
  for (const auto& page : model.GetPages()) sheetCount += layouts.emplace_back(*page, sheetSize).GetSheetCount();

  ReportCanvas canvas(&device);
  QPainter& painter = canvas.Painter();
  if (!painter.isActive()) return false;
  const double scale = std::min(paper.width() / sheetSize.width(), paper.height() / sheetSize.height());
  painter.translate((paper.width() - scale * sheetSize.width()) / 2, 0);
  painter.scale(scale, scale);

  bool blank = true;
  for (int copy = 0; copy < copies; ++copy) {
    int number = 1;
    for (size_t page = 0; page < layouts.size(); ++page) {
      layouts[page].SetNumbering({number, sheetCount});
      for (int sheet = 0; sheet < layouts[page].GetSheetCount(); ++sheet, ++number) {
        if (!wanted(*model.GetPages()[page], number)) continue;
        if (!std::exchange(blank, false) && !device.newPage()) return false;
        layouts[page].PaintSheet(canvas, sheet);
      }
    }
  }
  return painter.end();
}

bool PrintReport(const CReportModel& model, QPrinter& printer, int copies, const CReportTypeData* onlyPage) {
  return Plotting().PrintReport(model, printer, copies, onlyPage);
}

std::optional<Bytes> MakePdfFile(const CReportModel& model) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(model.GetTitle().ToQString());
  writer.setCreator(GetReportHeadingLine().ToQString());
  writer.setPageLayout(QPageLayout(GetDefaultPaper(), QPageLayout::Portrait, QMarginsF()));
  if (!PaintReport(model, writer, 1, [](const CReportTypeData&, int) { return true; })) return std::nullopt;
  return Bytes(buffer.data().begin(), buffer.data().end());
}
