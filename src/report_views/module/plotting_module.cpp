// The plotting module's entry: the graphs, the painter of reports and the printing, for the program that opens it.

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "foundation/msg_box.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/layout/page_layout.h"
#include "report_views/module/graph_drawing.h"
#include "report_views/module/plot_library.h"
#include "report_views/output/report_printing.h"
#include "report_views/plotting.h"
#include "texts/report_views.h"

namespace {

/// Names the job. False when the system has no printer, so that it can only print to a file.
bool PreparePrinter(const CReportModel& model, QPrinter& printer) {
  printer.setDocName(model.GetTitle().ToQString());
  printer.setCreator(GetReportHeadingLine().ToQString());
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.isValid()) return true;
  printer.setPageSize(GetDefaultPaper());
  return false;
}

bool Print(const CReportModel& model, QPrinter& printer, int copies, const CReportTypeData* onlyPage) {
  printer.setFullPage(true);
  const QPageRanges ranges = printer.pageRanges();
  const bool printed = PaintReport(model, printer, copies, [&](const CReportTypeData& page, int number) {
    return (!onlyPage || &page == onlyPage) && (ranges.isEmpty() || ranges.contains(number));
  });
  if (printed && printer.printerState() != QPrinter::Error) return true;
  CMsgBox::Error(LoadFormat(text::ReportNotPrinted) % model.GetTitle());
  return false;
}

class DialogPrinter final : public ChosenPrinter {
 public:
  QPrinter& Printer() { return printer_; }

  bool CurrentPageOnly() const override { return printer_.printRange() == QPrinter::CurrentPage; }

  bool Print(const CReportModel& model, const CReportTypeData* onlyPage) override {
    return ::Print(model, printer_, printer_.supportsMultipleCopies() ? 1 : printer_.copyCount(), onlyPage);
  }

 private:
  QPrinter printer_{QPrinter::HighResolution};
};

class Module final : public PlottingModule {
 public:
  std::unique_ptr<GraphPlot::Drawing> NewGraphPlot() const override { return NewGraphDrawing(); }

  ReportPainter NewReportPainter(QPaintDevice* device) const override {
    ReportPainter painter(new QCPPainter, [](QPainter* made) { delete static_cast<QCPPainter*>(made); });
    auto& plotPainter = static_cast<QCPPainter&>(*painter);
    if (!plotPainter.begin(device)) return painter;
    // Everything is drawn in page units and scaled, so nothing may be tied to the device's pixels.
    plotPainter.setModes(QCPPainter::pmVectorized | QCPPainter::pmNoCaching | QCPPainter::pmNonCosmetic);
    plotPainter.setAntialiasing(true);
    plotPainter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    return painter;
  }

  bool PrintReport(const CReportModel& model, QPrinter& printer, int copies,
                   const CReportTypeData* onlyPage) const override {
    return Print(model, printer, copies, onlyPage);
  }

  std::unique_ptr<ChosenPrinter> ChoosePrinter(const CReportModel& model, QWidget* parent, int sheetCount,
                                               bool mayWriteFiles, const QString& file) const override {
    auto chosen = std::make_unique<DialogPrinter>();
    QPrinter& printer = chosen->Printer();
    // Without a printer the dialog still offers a file, and proposes the one it is given. The dialog would otherwise
    // make one of the job's name in the user's home folder, and the report's title, which holds a path, is no name.
    if (!PreparePrinter(model, printer) && mayWriteFiles && !file.isEmpty()) printer.setOutputFileName(file);
    if (!file.isEmpty()) printer.setDocName(QFileInfo(file).completeBaseName());
    QPrintDialog dialog(&chosen->Printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, mayWriteFiles);
    dialog.setMinMax(1, sheetCount);
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return chosen;
  }

  bool PrintUnattended(const CReportModel& model, int copies) const override {
    QPrinter printer(QPrinter::HighResolution);
    if (PreparePrinter(model, printer))
      return Print(model, printer, std::clamp(copies, 1, CReportDest::kMaxCopies), nullptr);
    CMsgBox::Error(LoadFormat(text::NoPrinter) % model.GetTitle());
    return false;
  }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] const PlottingModule* TarvexPlottingModule() {
  static_assert(std::is_same_v<decltype(&TarvexPlottingModule), PlottingModuleEntry>);
  static const Module module;
  return &module;
}
