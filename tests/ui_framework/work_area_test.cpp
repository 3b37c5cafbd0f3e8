#include <gmock/gmock.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>

#include "support/driver.h"
#include "support/workspace_window.h"
#include "ui_framework/frames/view_frame.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

// How the windows of the work area share its maximised state as they open over each other and close.

namespace {

/// A document window, or, with `over`, a form that stands over the window that it was opened from.
class Window final : public CKQViewFrame {
 public:
  explicit Window(bool over = false) : over_(over) {}

  bool StandsOverMaximised() const override { return over_; }

 protected:
  bool InitFrame() override {
    resize(300, 200);
    ActivateFrame();
    return true;
  }

 private:
  bool over_;
};

class WorkWindows : public testing::Test, public test::WorkspaceWindow {
 protected:
  WorkWindows() { ShowWorkArea(); }

  static Window* Open(bool over = false) {
    auto* opened = new Window(over);
    EXPECT_TRUE(opened->CreateAndShow());
    Driver::Settle();
    return opened;
  }

  /// The maximised window, opened first, under the forms and windows that `open` lays over it.
  Window* Maximised() {
    Window* first = Open();
    first->showMaximized();
    Driver::Settle();
    EXPECT_TRUE(first->isMaximized());
    return first;
  }

  QWidget* Active() const { return area->activeSubWindow(); }
  QWidget* Top() const { return area->subWindowList(QMdiArea::StackingOrder).last(); }
};

TEST_F(WorkWindows, AWindowThatTookAMaximisedOnesPlaceGivesItBackAsItCloses) {
  Window* sample = Maximised();
  Window* report = Open();
  EXPECT_TRUE(report->isMaximized());
  EXPECT_FALSE(sample->isMaximized());
  EXPECT_TRUE(ui.Close(report));
  EXPECT_EQ(Active(), sample);
  EXPECT_TRUE(sample->isMaximized());

  // A form stands over the maximised window; a report opened from it takes the place, and gives it back beneath the
  // form.
  Window* form = Open(true);
  EXPECT_FALSE(form->isMaximized());
  EXPECT_TRUE(sample->isMaximized());
  report = Open();
  EXPECT_TRUE(report->isMaximized());
  EXPECT_FALSE(sample->isMaximized());
  EXPECT_TRUE(ui.Close(report));
  EXPECT_EQ(Active(), form);
  EXPECT_EQ(Top(), form);
  EXPECT_FALSE(form->isMaximized());
  EXPECT_TRUE(sample->isMaximized());

  EXPECT_TRUE(ui.Close(form));
  EXPECT_EQ(Active(), sample);
  EXPECT_TRUE(sample->isMaximized());
}

TEST_F(WorkWindows, WindowsOfNormalSizeStaySoAsOneCloses) {
  Window* sample = Open();
  Window* report = Open();
  EXPECT_TRUE(ui.Close(report));
  EXPECT_EQ(Active(), sample);
  EXPECT_FALSE(sample->isMaximized());
}

TEST_F(WorkWindows, TheLastMaximisedWindowLeavesAnEmptyWorkAreaAsItCloses) {
  const QPointer<Window> sample = Maximised();
  EXPECT_TRUE(ui.Close(sample));
  Driver::Settle();
  EXPECT_EQ(sample, nullptr);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_TRUE(area->subWindowList().isEmpty());
  const QWidget* corner = window.menuBar()->cornerWidget(Qt::TopRightCorner);
  EXPECT_TRUE(!corner || !corner->isVisible());
}

}  // namespace
