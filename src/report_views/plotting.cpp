#include "report_views/plotting.h"

#include <QPainter>
#include <QTimer>
#include <deque>
#include <filesystem>

#include "foundation/msg_box.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "platform/lazy_library.h"
#include "texts/report_views.h"

namespace {

/// A graph that has its size and draws nothing.
class NoDrawing final : public GraphPlot::Drawing {
 public:
  void Load(const CReportGraphData&, const QSize& size) override { size_ = size; }
  QSize GetSize() const override { return size_; }
  void Paint(ReportCanvas&) override {}
  QRectF GetPlotArea() override { return {}; }
  QPointF ToPosition(double, double, std::uint32_t) override { return {}; }
  QString GetAxisTitle(std::uint32_t) override { return {}; }
  QPointF ToValues(const QPointF&, std::uint32_t) override { return {}; }

 private:
  QSize size_;
};

/// Stands in for a module that cannot be opened.
class MissingModule final : public PlottingModule {
 public:
  explicit MissingModule(const std::string& reason)
      : message_(LoadFormat(text::PlottingMissing) % CStr::FromUtf8(reason)) {
    // Not inside the paint event or the layout that first needs the module.
    QTimer::singleShot(0, qApp, [message = message_] { CMsgBox::Error(message); });
  }

  std::unique_ptr<GraphPlot::Drawing> NewGraphPlot() const override { return std::make_unique<NoDrawing>(); }

  ReportPainter NewReportPainter(QPaintDevice* device) const override {
    ReportPainter painter(new QPainter, [](QPainter* made) { delete made; });
    if (painter->begin(device)) {
      painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                              QPainter::LosslessImageRendering);
    }
    return painter;
  }

  bool PrintReport(const CReportModel&, QPrinter&, int, const CReportTypeData*) const override { return Refuse(); }

  std::unique_ptr<ChosenPrinter> ChoosePrinter(const CReportModel&, QWidget*, int, bool,
                                               const QString&) const override {
    Refuse();
    return nullptr;
  }

  bool PrintUnattended(const CReportModel&, int) const override { return Refuse(); }

 private:
  bool Refuse() const {
    CMsgBox::Error(message_);
    return false;
  }

  CStr message_;
};

/// A library opened, with the name that it keeps.
struct SOpened {
  explicit SOpened(std::string name) : path(std::move(name)), library(path.c_str(), LazyLibrary::EScope::Own) {}

  const std::string path;
  LazyLibrary library;
};

}  // namespace

const PlottingModule& OpenPlotting(const std::string& path) {
  // Libraries and stand-ins live as long as the process: what they made may still be in use.
  static std::deque<SOpened> opened;
  static std::deque<MissingModule> missing;
  LazyLibrary& library = opened.emplace_back(path).library;
  if (!library.Open()) return missing.emplace_back(library.Failure());
  return *reinterpret_cast<PlottingModuleEntry>(library.Symbol(kPlottingModuleEntry))();
}

const PlottingModule& Plotting() {
  // Installed as the executable is: lib/tarvex/ under the folder that holds bin/.
  static const std::string path =
      (std::filesystem::path(ToUtf8(ExecutablePath())).parent_path().parent_path() / "lib/tarvex/plotting.so").native();
  static const PlottingModule& module = OpenPlotting(path);
  return module;
}
