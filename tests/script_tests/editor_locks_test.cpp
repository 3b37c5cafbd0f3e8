#include <gtest/gtest.h>

#include "foundation/option_flags.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "test_library.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/document_host.h"
#include "ui_framework/views/editor.h"

// Which controls of the full editors of a script test the test's status and audit mode lock.

namespace {

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

enum Control {
  Prefix = 504,
  ConditionsTitle = 1500,
  ReportOptionsTitle = 1512,
  Load = 1661,
  AddReportsOfFile = 1662,
  SaveAs = 1663,
};

struct Expected {
  int view;  ///< 0 the information, 1 the conditions, 2 the report options.
  int control;
  bool enabled;
};

/// A host that opens samples in their full editor, as the main window does when the operator asks for it.
class FullEditorHost final : public DocumentHost {
 public:
  FullEditorHost() { Install(this); }
  ~FullEditorHost() override { Install(nullptr); }
  bool PrefersFullEditor() const override { return true; }
  bool IsSample(const CCoordSubset&) const override { return true; }
};

class ScriptEditorLocks : public testing::Test {
 protected:
  /// The full editor of a test in that status.
  void Show(std::uint16_t status) {
    window.reset();
    document.reset();
    document =
        std::make_unique<CScrSample>(kDegas, &folders.manager, test::HomeFile(L"lock.DAV-529"), EAccessMode::Edit);
    document->SetTypeWord(status);
    window = std::make_unique<CContainer>(document.get(), false);
    ASSERT_TRUE(window->CreateAndShow());
    ASSERT_EQ(window->GetViewCount(), 3);
  }

  void Check(std::initializer_list<Expected> expected) const {
    for (const Expected& e : expected) {
      window->SelectView(e.view, false);
      EXPECT_EQ(Driver::In(window->GetView(e.view)).IsEnabled(e.control), e.enabled)
          << "view " << e.view << ", control " << e.control;
    }
  }

  FullEditorHost host;
  test::ScriptLibrary library;
  test::DataFolders folders;
  test::CapturedMessages messages;
  std::unique_ptr<CScrSample> document;
  std::unique_ptr<CContainer> window;
};

TEST_F(ScriptEditorLocks, ATestThatHasRunKeepsItsTitlesButItsReportsCanStillChange) {
  Show(sample_status::Complete);
  Check({{0, Prefix, false},
         {0, Load, false},
         {0, SaveAs, true},
         {1, ConditionsTitle, false},
         {1, Load, false},
         {1, SaveAs, true},
         {2, ReportOptionsTitle, false},
         {2, Load, true},
         {2, AddReportsOfFile, true},
         {2, SaveAs, true}});
  window.reset();
}

TEST_F(ScriptEditorLocks, EnteredDataLockTheReportsOfOtherFilesAndANewTestLocksNothing) {
  Show(sample_status::Entered);
  Check({{0, Load, false},
         {1, ConditionsTitle, true},
         {2, ReportOptionsTitle, true},
         {2, Load, false},
         {2, AddReportsOfFile, false}});
  Show(sample_status::NoAnalysis);
  Check({{0, Prefix, true},
         {0, Load, true},
         {1, ConditionsTitle, true},
         {1, Load, true},
         {2, ReportOptionsTitle, true},
         {2, Load, true},
         {2, AddReportsOfFile, true}});
  window.reset();
}

TEST_F(ScriptEditorLocks, InAuditModeAnOperatorCannotChangeTheTitlesNorLoadATest) {
  SetOption(EOption::LogonAndAudit);
  Show(sample_status::NoAnalysis);
  // The levels that hold the complete status lock for an operator; the report options' own buttons do not.
  Check({{0, Prefix, false},
         {0, Load, false},
         {1, ConditionsTitle, false},
         {1, Load, false},
         {2, ReportOptionsTitle, false},
         {2, Load, true},
         {2, AddReportsOfFile, true},
         {2, SaveAs, true}});
  window.reset();
  ClearOption(EOption::LogonAndAudit);
}

}  // namespace
