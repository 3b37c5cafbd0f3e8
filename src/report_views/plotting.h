#pragma once

#include <memory>
#include <string>

#include "report_views/graph/graph_plot.h"
#include "report_views/layout/report_canvas.h"

class CReportModel;
class CReportTypeData;
class QPrinter;
class QWidget;

/// A printer that the operator has chosen and set up.
class ChosenPrinter {
 public:
  virtual ~ChosenPrinter() = default;
  /// Whether the operator asked for the page on show alone.
  virtual bool CurrentPageOnly() const = 0;
  /// Prints the report, or its page `onlyPage`, as the operator asked. False when that failed; the operator has been
  /// told.
  virtual bool Print(const CReportModel& model, const CReportTypeData* onlyPage) = 0;
};

/// The drawing of graphs and the printing of reports stand in a library of their own, `lib/tarvex/plotting.so` beside
/// the program's folder, which the program opens when it first draws a report or prints: at every start the loader
/// would otherwise spend time on the plotting library and on Qt's printing, which a start does not use. Its code
/// (`report_views/module/`) is reached only through this interface; the program gives it the functions of its own
/// that it calls (`cmake/module-exports`).
class PlottingModule {
 public:
  virtual std::unique_ptr<GraphPlot::Drawing> NewGraphPlot() const = 0;
  /// The painter of a `ReportCanvas`, begun on `device`.
  virtual ReportPainter NewReportPainter(QPaintDevice* device) const = 0;
  /// See `PrintReport` in report_printing.h.
  virtual bool PrintReport(const CReportModel& model, QPrinter& printer, int copies,
                           const CReportTypeData* onlyPage) const = 0;
  /// Asks the operator for a printer, for sheets 1 to `sheetCount`, to a file too where `mayWriteFiles`; printing to a
  /// file proposes `file`, whose base name also names the job. Null when the operator cancelled.
  virtual std::unique_ptr<ChosenPrinter> ChoosePrinter(const CReportModel& model, QWidget* parent, int sheetCount,
                                                       bool mayWriteFiles, const QString& file) const = 0;
  /// Prints that many copies on the system's printer without asking. False when that failed; the operator has been
  /// told.
  virtual bool PrintUnattended(const CReportModel& model, int copies) const = 0;

 protected:
  ~PlottingModule() = default;
};

/// Opens the library at the first call. Where it cannot be opened, a stand-in serves: report pages keep their text and
/// tables and lose their graphs, nothing is printed, and the operator is told why, once, as soon as the event in which
/// it was first needed is done. From any thread.
const PlottingModule& Plotting();

/// The module in the library at `path`, or the stand-in where that cannot be opened. For the first of `Plotting`, and
/// for tests. Each call opens the library anew.
const PlottingModule& OpenPlotting(const std::string& path);

/// The function by which the library gives its module.
inline constexpr char kPlottingModuleEntry[] = "TarvexPlottingModule";
using PlottingModuleEntry = const PlottingModule* (*)();
