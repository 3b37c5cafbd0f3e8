#include "app/guarded_application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

#include "app/base_app.h"
#include "foundation/msg_box.h"
#include "platform/user_locale.h"
#include "shell/main_frame.h"
#include "shell/ui/log_ui.h"
#include "texts/shell.h"

namespace {

/// A signal handler may do little more than write to a pipe, which the event loop watches.
int signalPipe[2];

void OnRequestToEnd(int) {
  const int error = errno;
  [[maybe_unused]] const auto written = write(signalPipe[1], "", 1);
  errno = error;
}

}  // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {
  KeepPortableNumbersInTheCLibrary();
  setQuitOnLastWindowClosed(false);
}

int GuardedApplication::Run(CBaseApp& program) {
  program_ = &program;
  int exitCode = EXIT_FAILURE;
  CloseOnRequestToEnd();
  try {
    if (program.InitInstance()) {
      GetMainFrame()->Subscribe(EEventKind::WindowClosing, this, [] { exit(EXIT_SUCCESS); });
      exitCode = GetMainFrame()->IsClosing() ? EXIT_SUCCESS : exec();
    }
  } catch (const std::exception& failure) {
    Abandon(failure.what());
  }
  program.ExitInstance();
  return exitCode;
}

void GuardedApplication::CloseOnRequestToEnd() {
  connect(this, &QGuiApplication::commitDataRequest, this, [](QSessionManager& desktop) {
    if (!GetMainFrame() || !desktop.allowsInteraction()) return;
    GetMainFrame()->QueryClose() ? desktop.release() : desktop.cancel();
  });

  if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  connect(new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this), &QSocketNotifier::activated, this, [] {
    char request = 0;
    if (read(signalPipe[0], &request, 1) != 1) return;
    if (CMainFrameBase* frame = GetMainFrame(); frame && frame->isVisible()) {
      frame->EndOnRequest();
    } else if (QWidget* whyStartFailed = activeModalWidget()) {
      whyStartFailed->close();
    }
  });
  std::signal(SIGINT, OnRequestToEnd);
  std::signal(SIGTERM, OnRequestToEnd);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    Abandon(failure.what());
  } catch (...) {
    Abandon("unknown exception");
  }
}

// Nothing is shut down in order: the objects are in no known state, and must not write it to the disk.
void GuardedApplication::Abandon(const char* reason) {
  if (CBaseApp* program = std::exchange(program_, nullptr)) {
    CMsgBox::LogOnly(CStr(text::UnexpectedError) + L": " + CStr::FromUtf8(reason));
    program->ReleaseInstanceLock();
    RunMessageBox(text::UnexpectedError, EMessageType::Error);
  }
  std::_Exit(EXIT_FAILURE);
}
