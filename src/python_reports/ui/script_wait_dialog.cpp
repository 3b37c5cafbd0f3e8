#include "python_reports/ui/script_wait_dialog.h"

#include <QApplication>
#include <QEvent>

#include "shell/main_frame.h"
#include "texts/python_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;

enum Control { Activity = 1044 };

const Template kWaitForm{kScriptWaitForm, L"Running Script", [] {
                           return Column{Text{Activity}.Lines(3).Chars(50), Buttons{Button{CancelButton, L"Cancel"}}};
                         }};

bool IsOperatorInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

class CScriptWaitDialog final : public CKQFormDialog, public CJobWait {
 public:
  CScriptWaitDialog(const CStr& text, std::function<void()> cancel)
      // The main window outlives every wait, where the window that was active may close during it.
      : CKQFormDialog(GetMainFrame(), kWaitForm), cancel_(std::move(cancel)) {
    SetFieldText(Activity, text);
    qApp->installEventFilter(this);
    Create();
  }
  ~CScriptWaitDialog() override { qApp->removeEventFilter(this); }

  /// Enter must not close the window and leave the script running with no way to stop it.
  void OnOK() override {}

 private:
  bool CanCancel() override {
    if (const auto cancel = std::exchange(cancel_, nullptr)) cancel();
    return true;
  }

  // The report that waits has the rest of the program in the middle of its work.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!event->spontaneous() || !watched->isWidgetType() || !IsOperatorInput(event->type())) return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    return window != this;
  }

  std::function<void()> cancel_;
};

}  // namespace

std::unique_ptr<CJobWait> OpenScriptWait(const CStr& text, std::function<void()> cancel) {
  return std::make_unique<CScriptWaitDialog>(text, std::move(cancel));
}
