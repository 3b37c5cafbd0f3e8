// Preloaded into a program, this library prints a line for each stage of its start, so that the program itself needs to
// know nothing of benchmarks.

#include <QActionEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>

#include "start_stages.h"

namespace {

void Report(const char* stage) {
  std::puts(stage);
  std::fflush(stdout);
}

class Probe final : public QObject {
 public:
  using QObject::QObject;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_ && qobject_cast<QMainWindow*>(watched)) {
      painted_ = true;
      Later([] { Report(start_stage::kWindowShown); });
    } else if (event->type() == QEvent::ActionAdded) {
      // The analyzer's menu stands in the menu bar; a degas unit's of the same name, in the Degas menu, and is a
      // submenu once the unit has started.
      const QAction* item = static_cast<QActionEvent*>(event)->action();
      const bool unit1 = item->text().remove(u'&') == "Unit 1";
      if (unit1 && !unitMenu_ && qobject_cast<QMenuBar*>(watched)) {
        unitMenu_ = item->menu();
      } else if (const auto* menu = qobject_cast<QMenu*>(watched);
                 unit1 && !degasUnitReady_ && item->menu() && menu && menu->title().remove(u'&') == "Degas") {
        degasUnitReady_ = true;
        Later([] { Report(start_stage::kDegasUnitReady); });
      }
    }
    if (painted_ && unitMenu_ && !unitReported_) {
      unitReported_ = true;
      Later([this] { OnUnitReady(); });
    }
    if (unitReported_ && degasUnitReady_) qApp->removeEventFilter(this);
    return false;
  }

  void OnUnitReady() {
    if (qEnvironmentVariableIsSet(start_stage::kOpenWindowsVariable)) {
      // A menu makes its items as it opens.
      Q_EMIT unitMenu_->aboutToShow();
      for (QAction* item : unitMenu_->actions()) {
        if (item->text().startsWith("Show ")) item->trigger();
      }
    }
    Report(start_stage::kUnitReady);
  }

  /// Once the work that the present event belongs to is done.
  void Later(const std::function<void()>& call) { QTimer::singleShot(0, this, call); }

  bool painted_ = false;
  QMenu* unitMenu_ = nullptr;
  bool unitReported_ = false;
  bool degasUnitReady_ = false;
};

void InstallProbe() { qApp->installEventFilter(new Probe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
