#include <QMdiArea>
#include <QMenu>

#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "link/layers/comm_data_link.h"
#include "platform/file_system.h"
#include "platform/instance_lock.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/shell.h"
#include "ui_framework/menus/menu.h"
#include "units/base_units.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// The program without an analyzer.
class MainWindow : public Journey {
 protected:
  MainWindow() { Setting(L"private", L"Units", L"0"); }

  static bool IsMarkedInMenu(const QStringList& path) { return FindMenuItem(path)->isChecked(); }
};

TEST_F(MainWindow, OpensOnANewHomeFolderWithoutAWord) {
  Start();
  EXPECT_TRUE(MainFrame().isVisible());
  EXPECT_TRUE(MainFrame().windowTitle().startsWith("Tarvex 5917"));
  EXPECT_EQ(GetFileSubsystem()->GetFileTypeText(EFileCategory::Sample), test::HomeFile(L"samples/").GetPath());
  EXPECT_EQ(GetFileSubsystem()->GetFileTypeText(EFileCategory::Adsorptive), test::HomeFile(L"params/").GetPath());
  EXPECT_EQ(CCommDataLink::GetResendTimeout(), 10'000U);
  EXPECT_EQ(test::ReadFile(test::HomeFile(L"tarvex.LOG")), test::Hex("FFFE")) << "something was logged";
  for (const char* item : {"Save", "Save As", "Save All", "Close", "Close All"})
    EXPECT_FALSE(IsMenuEnabled({"File", item})) << item;
  EXPECT_TRUE(Exit());
}

}  // namespace
