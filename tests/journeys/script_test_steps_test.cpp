#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QPointer>

#include "analysis/samples/analysis_samples_data.h"
#include "degas/steps/dsg_step.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/wait_step.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/option_flags.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/subset_file.h"
#include "platform/home_folder.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_views/output/report_file.h"
#include "script_reports/scr_rpt_data.h"
#include "script_test_journey.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/record_block_list.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "script_tests/scr_rpt_base.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "script_tests/ui/step_editor.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "support/script_test_run.h"
#include "texts/messages.h"
#include "texts/script_tests.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

namespace {

TEST_F(ScriptTestJourney, InsertingABlockStartInsertsItsStopAndSelectsIt) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"blocks.DAV-529");
  QWidget* page = OpenTest("blocks.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 4);  // The empty row: the new step goes to the end.
  OnDialog(1053, [&] {
    Screenshot("script-step-kinds");
    Choose(1510, "Repeat");
    Press("OK");
  });
  OnDialog(7043, [&] { Press("OK"); });
  In(page).Press(StepInsert);
  EXPECT_FALSE(ForgetExpectedDialogs());
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_TRUE(rows[4].startsWith("  5  Repeat")) << rows[4].toStdString();
  EXPECT_TRUE(rows[5].startsWith("  6  End of repeat")) << rows[5].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), In(page).Items(StepList)[5].mid(5));
  Screenshot("script-step-inserted");
  // Moving the stop up onto the start of its block is refused; a step moves past a block end.
  In(page).Press(StepMoveUp);
  EXPECT_TRUE(In(page).Items(StepList)[5].startsWith("  6  End of repeat"));
  In(page).Choose(StepList, 3);
  In(page).Press(StepMoveDown);
  EXPECT_TRUE(In(page).Items(StepList)[3].startsWith("  4  Repeat")) << In(page).Items(StepList)[3].toStdString();
  EXPECT_TRUE(In(page).Items(StepList)[4].startsWith("  5    REM")) << In(page).Items(StepList)[4].toStdString();
  // The arrow keys move the selected step under the same rule: back out of the block, but no block end onto its start.
  In(page).Key(StepList, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(In(page).Items(StepList)[3].startsWith("  4  REM")) << In(page).Items(StepList)[3].toStdString();
  EXPECT_TRUE(In(page).Items(StepList)[4].startsWith("  5  Repeat")) << In(page).Items(StepList)[4].toStdString();
  In(page).Choose(StepList, 5);
  In(page).Key(StepList, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_TRUE(In(page).Items(StepList)[5].startsWith("  6  End of repeat"));
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  Press(ContainerBar::SaveButton);
  Settle();
  {
    const CScrSample saved(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(L"blocks.DAV-529"),
                           EAccessMode::Read);
    EXPECT_EQ(saved.GetAnalysisCond().GetScript().GetStepCount(), 6);
  }
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

// After a step goes in, the line after it is selected, so that steps inserted one after another stand in that order.
TEST_F(ScriptTestJourney, StepsInsertedOneAfterAnotherFollowInThatOrder) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"order.DAV-529");
  QWidget* page = OpenTest("order.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 0);
  for (const char* comment : {"first", "second"}) {
    OnDialog(1053, [&] {
      Choose(1510, "Comment");
      Press("OK");
    });
    OnDialog(7030, [&] {
      Enter(163, comment);
      Press("OK");
    });
    In(page).Press(StepInsert);
    EXPECT_FALSE(ForgetExpectedDialogs());
  }
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(rows[0], "  1  first");
  EXPECT_EQ(rows[1], "  2  second");
  // The repeat that stood first is selected beneath them.
  EXPECT_TRUE(rows[2].startsWith("  3  Repeat")) << rows[2].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), rows[2].mid(5));
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

// The import offers conditions files first and tests after them, and takes the steps of either kind of file.
TEST_F(ScriptTestJourney, StepsAreImportedFromAConditionsFile) {
  Start();
  SetOption(EOption::ServiceMode);
  MakeTest(L"target.DAV-529");
  const CFileSpec source = ScriptFolderFile(L"wait.SAC-529");
  {
    CScrAnalysisCond conditions(kDegas, &GetFileSubsystem()->GetFileManager(), source, EAccessMode::Edit);
    CScrAnlScript& script = conditions.GetScript();
    for (const auto type : {dsg_step::Wait, dsg_step::Comment})
      script.InsertStep(GetScrStepLibrary(kDegas).CreateStep(type), script.GetStepCount());
    ASSERT_TRUE(conditions.Save());
  }
  QWidget* page = OpenTest("target.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 4);
  OnDialog([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QStringList filters = dialog->nameFilters();
    ASSERT_EQ(filters.size(), 2) << filters.join(", ").toStdString();
    EXPECT_TRUE(filters[0].contains("(*.SAC-529)")) << filters[0].toStdString();
    EXPECT_TRUE(filters[1].contains("(*.DAV-529)")) << filters[1].toStdString();
    // It opens on the tests of the script folder.
    EXPECT_EQ(dialog->selectedNameFilter(), filters[1]);
    Screenshot("import steps");
    ChooseFileType("*.SAC-529");
    ChooseFile(source.GetPath().ToQString());
  });
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 7) << rows.join(u'\n').toStdString();
  EXPECT_TRUE(rows[4].startsWith("  5  Wait")) << rows[4].toStdString();
  EXPECT_TRUE(rows[5].startsWith("  6  REM")) << rows[5].toStdString();

  // A file of that name that holds no conditions gives no steps and says so, where it passed for one without steps.
  const CFileSpec reports = ScriptFolderFile(L"notes.SRO-529");
  {
    CScrReportOpt options(kDegas, &GetFileSubsystem()->GetFileManager(), reports, EAccessMode::Edit);
    ASSERT_TRUE(options.Save());
  }
  const CFileSpec misnamed = ScriptFolderFile(L"notes.SAC-529");
  ASSERT_TRUE(QFile::copy(reports.GetPath().ToQString(), misnamed.GetPath().ToQString()));
  OnDialog([&] {
    ChooseFileType("*.SAC-529");
    ChooseFile(misnamed.GetPath().ToQString());
  });
  OnMessage(text::ScriptConditionsOpenFailed);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(In(page).Items(StepList), rows);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, AnInsertedStepUsesItsRecordingOnceAndGivesItUpWhenDeleted) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = MakeTest(L"stores.DAV-529");
  QWidget* page = OpenTest("stores.DAV-529");
  ASSERT_NE(page, nullptr);
  CScrSample* test = OpenDocument(path);
  ASSERT_NE(test, nullptr);
  const CScrRecordBlockList& blocks = test->GetAnalysisCond().GetScript().GetBlockList();
  using namespace step_control;
  In(page).Choose(StepList, 4);
  OnDialog(1053, [&] {
    Choose(1510, "Store values");
    Press("OK");
  });
  OnDialog(7045, [&] {
    Enter(179, "Second");
    SetChecked(181, true);
    Press("OK");
  });
  In(page).Press(StepInsert);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_EQ(In(page).Items(StepList).size(), 6);
  const CScrRecordBlock* second = blocks.Find(L"Second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetUseCount(), 1);
  // Deleted, the step leaves no recording behind that would refuse another of that name.
  In(page).Choose(StepList, 4);
  In(page).Press(StepDelete);
  EXPECT_EQ(In(page).Items(StepList).size(), 5);
  EXPECT_EQ(blocks.Find(L"Second"), nullptr);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, StepsAreCopiedImportedOutsideBlocksAndClearedOnlyWhenConfirmed) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = MakeTest(L"target.DAV-529");
  // Two tests to import from: one whose recording "Store" keeps other values than the target's, and one that records
  // under a name of its own.
  const auto makeSource = [](const CStr& name, const CStr& recording) {
    CScrSample source(kDegas, &GetFileSubsystem()->GetFileManager(), ScriptFolderFile(name), EAccessMode::Edit);
    CScrAnlScript& script = source.GetAnalysisCond().GetScript();
    auto store = std::make_unique<CScrDSGStoreRecording>();
    std::array<bool, CScrDSGStoreRecording::kChannels> channels{};
    channels[0] = true;
    store->Data().SetSelection(recording, channels);
    store->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(store), 0);
    auto comment = GetScrStepLibrary(kDegas).CreateStep(dsg_step::Comment);
    script.InsertStep(std::move(comment), 1);
    EXPECT_TRUE(source.Save());
  };
  makeSource(L"clash.DAV-529", L"Store");
  makeSource(L"other.DAV-529", L"Second");
  QWidget* page = OpenTest("target.DAV-529");
  ASSERT_NE(page, nullptr);
  CScrSample* test = OpenDocument(path);
  ASSERT_NE(test, nullptr);
  const CScrRecordBlockList& blocks = test->GetAnalysisCond().GetScript().GetBlockList();
  using namespace step_control;
  const auto rows = [&] { return In(page).Items(StepList); };

  // A copy goes before its original, which stays selected.
  In(page).Choose(StepList, 3);
  In(page).Press(StepCopy);
  ASSERT_EQ(rows().size(), 6);
  EXPECT_TRUE(rows()[3].startsWith("  4  REM")) << rows()[3].toStdString();
  EXPECT_TRUE(rows()[4].startsWith("  5  REM")) << rows()[4].toStdString();
  EXPECT_EQ(In(page).Text(StepDescription), rows()[4].mid(5));

  // Inside the repeat nothing is imported; nor are steps whose recording does not fit this test's of that name.
  In(page).Choose(StepList, 1);
  OnMessage(text::ImportInsideBlock);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  In(page).Choose(StepList, 3);
  OnDialog([&] { ChooseFile("clash.DAV-529"); });
  OnMessage(text::ImportBlockClash);
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(rows().size(), 6);

  // Outside every block the steps of the other test go in at the selected line, with their recording.
  OnDialog([&] { ChooseFile("other.DAV-529"); });
  In(page).Press(StepImport);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_EQ(rows().size(), 8);
  EXPECT_TRUE(rows()[3].startsWith("  4  Store values in Second")) << rows()[3].toStdString();
  EXPECT_TRUE(rows()[4].startsWith("  5  REM")) << rows()[4].toStdString();
  ASSERT_NE(blocks.Find(L"Second"), nullptr);
  EXPECT_EQ(blocks.Find(L"Second")->GetUseCount(), 1);

  OnMessage(text::ConfirmClearAllSteps, "No");
  In(page).Press(StepClearAll);
  EXPECT_EQ(rows().size(), 8);
  OnMessage(text::ConfirmClearAllSteps, "Yes");
  In(page).Press(StepClearAll);
  EXPECT_FALSE(ForgetExpectedDialogs());
  EXPECT_EQ(rows(), QStringList{""});
  EXPECT_EQ(blocks.GetCount(), 0);
  ClearOption(EOption::ServiceMode);
  Press(ContainerBar::SaveButton);
  EXPECT_TRUE(Exit());
}

TEST_F(ScriptTestJourney, DeletingTheStartOfAnOuterBlockDeletesItsOwnEnd) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path = ScriptFolderFile(L"nested.DAV-529");
  {
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CScrAnlScript& script = test.GetAnalysisCond().GetScript();
    for (const auto type :
         {dsg_step::Repeat, dsg_step::Comment, dsg_step::Repeat, dsg_step::RepeatStop, dsg_step::RepeatStop}) {
      auto step = GetScrStepLibrary(kDegas).CreateStep(type);
      step->RegisterBlocks(script.GetBlockList());
      script.InsertStep(std::move(step), script.GetStepCount());
    }
    ASSERT_TRUE(test.Save());
  }
  QWidget* page = OpenTest("nested.DAV-529");
  ASSERT_NE(page, nullptr);
  using namespace step_control;
  In(page).Choose(StepList, 0);
  In(page).Press(StepDelete);
  const QStringList rows = In(page).Items(StepList);
  ASSERT_EQ(rows.size(), 4);
  // The comment leaves the outer block, and the inner block keeps both its ends.
  EXPECT_TRUE(rows[0].startsWith("  1  REM")) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith("  2  Repeat")) << rows[1].toStdString();
  EXPECT_TRUE(rows[2].startsWith("  3  End of repeat")) << rows[2].toStdString();
  Press(ContainerBar::SaveButton);
  ClearOption(EOption::ServiceMode);
  EXPECT_TRUE(Exit());
}

// Save As goes on in a new window, which takes the maximised editor's place and keeps the whole work area.
}  // namespace
