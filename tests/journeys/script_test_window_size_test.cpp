#include <QScrollArea>
#include <QScrollBar>

#include "foundation/option_flags.h"
#include "shell/main_frame.h"
#include "support/journey.h"

namespace {

class ScriptTestWindowSize : public Journey, public testing::WithParamInterface<QSize> {};

// A service engineer opens the shipped example on the screens of smaller computers.
TEST_P(ScriptTestWindowSize, OpensWideEnoughForItsPage) {
  const QSize screen = GetParam();
  Setting(L"private", L"MainWinPos",
          L"1 0 1 -1 -1 -1 -1 0 0 " + CStr::FromInt(screen.width()) + L" " + CStr::FromInt(screen.height()));
  Start();
  SetOption(EOption::ServiceMode);
  OnDialog([&] { ChooseFile("Example Readings.DAV-529"); });
  Menu({"Degas", "Unit 1", "Open Script Tests..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  QWidget* window = FindWindow("Example Readings.DAV-529");
  ASSERT_NE(window, nullptr);
  Screenshot(QString("script-test-editor-%1x%2").arg(screen.width()).arg(screen.height()), &MainFrame());
  // The page is taller than these screens and scrolls up and down, but its whole width shows.
  const QList<QScrollArea*> pages = window->findChildren<QScrollArea*>();
  ASSERT_FALSE(pages.isEmpty());
  for (const QScrollArea* page : pages) {
    if (!page->isVisible()) continue;
    EXPECT_TRUE(page->verticalScrollBar()->isVisible());
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible()) << page->horizontalScrollBar()->maximum();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScriptTestWindowSize, testing::Values(QSize(1280, 800), QSize(1024, 768)));

}  // namespace
