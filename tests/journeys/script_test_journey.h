#pragma once

#include <QStringList>

#include "degas/steps/dsg_step.h"
#include "foundation/file_spec.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/scr_rpt_base.h"
#include "script_tests/step_library.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

constexpr int kDegas = 1;
// Controls of the simple page of a test.
constexpr int kConditionsChoice = 1501;
constexpr int kReportOptionsChoice = 1513;
constexpr int kLoadTest = 1661;
constexpr int kSaveTestAs = 1663;
constexpr int kAddReportsOfFile = 1662;
const QStringList kOpenTests{"Degas", "Unit 1", "Open Script Tests..."};

/// The program with tests of the degas unit in its script folder, and the commands that open and show them.
class ScriptTestJourney : public Journey {
 protected:
  static CFileSpec ScriptFolderFile(const CStr& name) {
    return CFileSpec(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText() + name);
  }

  /// Repeat { store }, and a comment after it, in the script folder.
  static CFileSpec MakeTest(const CStr& name, std::uint16_t status = sample_status::NoAnalysis,
                            bool withLogReport = false) {
    const CFileSpec path = ScriptFolderFile(name);
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CScrAnlScript& script = test.GetAnalysisCond().GetScript();
    const CScrStepLibrary& library = GetScrStepLibrary(kDegas);
    for (const auto type : {dsg_step::Repeat, dsg_step::Store, dsg_step::RepeatStop, dsg_step::Comment}) {
      auto step = library.CreateStep(type);
      step->RegisterBlocks(script.GetBlockList());
      script.InsertStep(std::move(step), script.GetStepCount());
    }
    test.GetScrSampleInfo().SetFieldValue(1, L"Leak check");
    if (withLogReport) test.GetReportOptions().GetReportList().Insert(NewScrRptOfKind(EScrRptKind::Log, kDegas), 0);
    test.SetTypeWord(status);
    EXPECT_TRUE(test.Save());
    return path;
  }

  QWidget* OpenTest(const QString& name) {
    OnDialog([&] { ChooseFile(name); });
    Menu(kOpenTests);
    Settle();
    EXPECT_FALSE(ForgetExpectedDialogs());
    return FindView(1050);
  }

  /// The test that a window shows, or none.
  CScrSample* OpenDocument(const CFileSpec& path) {
    CContainer* window = MainFrame().FindDocWindowForFile(path);
    return window ? dynamic_cast<CScrSample*>(window->GetSubset()) : nullptr;
  }

  /// The page of the conditions in the full editor.
  QWidget* ShowConditions() {
    Choose(ContainerBar::ModeSelector, "Advanced");
    Settle();
    SelectTab("Script Test Conditions");
    return FindView(1052);
  }
};
