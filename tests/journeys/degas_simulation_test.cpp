// The simulated degas unit as an operator meets it: its schematic through a degas run, the status window's questions
// about a run that ends while they are asked, and a script test that records continuously and is cancelled in a wait.

#include <QFile>

#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/wait_step.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/dsg_status_view.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"
#include "degas/unit/instrument_dsg.h"
#include "foundation/option_flags.h"
#include "foundation/storage/file_manager.h"
#include "manual_control/schematic_hands.h"
#include "samples/degas/degas_cond.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_table.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_states.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/script_test_run.h"
#include "texts/degas_units.h"
#include "texts/service_tests.h"

namespace {

constexpr int kDegas = 1;

/// Notes each step that port 1 goes through.
struct FirstPortSteps final : COperDSGSnk {
  void OnPortStatus(std::uint32_t port, EDSGStep step, const CStr&) override {
    if (port == 0 && (steps.empty() || steps.back() != step)) steps.push_back(step);
  }
  bool Reached(EDSGStep step) const { return !steps.empty() && steps.back() == step; }
  std::vector<EDSGStep> steps;
};

class DegasSimulationJourney : public Journey {
 protected:
  static CInstrumentSystem529& Unit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }

  /// A sample degassed at 150 °C at 10 °C a minute, which waits for the operator before its backfill; on port 1.
  void StartDegasRun() {
    const CFileSpec path = test::HomeFile(L"samples/tube.SMP");
    {
      COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
      CDegasCond& degas = sample.GetDegasConditions();
      degas.backfill = true;
      degas.backfillType = SDegasValues::EBackfillType::Wait;
      degas.steps.GetAt(0).soakTemp.SetValue(150);
      degas.steps.GetAt(0).qwRampRate.SetValue(10);
      ASSERT_TRUE(sample.Save());
    }
    if (!following_) steps_.Register(Unit().GetStatusSource());
    following_ = true;
    SDegasRunRequest request;
    request.conditions[0] = CreateDegasCond(path, EAccessMode::Read);
    Unit().GetRunControl()->StartDegasRun(request);
  }
  bool RunUntilStep(EDSGStep step) {
    return AdvanceUntil([&] { return steps_.Reached(step); }, 60'000, 100);
  }

  /// A test that records the pressure and heater 1 every 5 s while it waits 42 s, with a table of its rows, in the
  /// script folder.
  static CFileSpec WriteContinuousTest() {
    const CFileSpec path(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText() +
                         L"continuous.DAV-529");
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CScrAnlScript& script = test.GetAnalysisCond().GetScript();
    const auto append = [&](std::unique_ptr<CScrAnlStep> step) {
      step->RegisterBlocks(script.GetBlockList());
      script.InsertStep(std::move(step), script.GetStepCount());
    };
    auto start = std::make_unique<CScrDSGRecordStart>();
    std::array<bool, CScrDSGRecordStart::kChannels> channels{};
    channels[0] = channels[5] = true;
    start->Data().SetSelection(L"Continuous", channels);
    start->interval = 5;
    append(std::move(start));
    auto wait = std::make_unique<CScrDSGWait>();
    wait->type = CScrDSGWait::EType::Seconds;
    wait->seconds.SetValue(42);
    append(std::move(wait));
    append(GetScrStepLibrary(kDegas).CreateStep(dsg_step::RecordStop));

    auto report = std::make_unique<CScrRptData>(kDegas);
    report->title = L"Continuous";
    report->recording = L"Continuous";
    auto table = std::make_unique<CScrRptTable>(kDegas);
    table->name = L"Pressure and heater 1";
    table->kinds.fill(CScrRptTable::None);
    table->columns.fill(CScrRptTable::kNoColumn);
    table->kinds[0] = CScrRptTable::SinceStart;
    table->kinds[1] = table->kinds[2] = CScrRptTable::Value;
    table->columns[1] = 0;
    table->columns[2] = 5;
    report->InsertItem(std::move(table), 0);
    test.GetReportOptions().GetReportList().Insert(std::move(report), 0);
    EXPECT_TRUE(test.Save());
    return path;
  }

  FirstPortSteps steps_;
  bool following_ = false;
};

TEST_F(DegasSimulationJourney, TheSchematicFollowsADegasRunAsItPumpsDownHeatsAndBackfills) {
  Start();
  Show(&MainFrame());
  QWidget* window = FindWindow("Instrument Schematic - Degas unit 1");
  ASSERT_NE(window, nullptr);
  auto& view = *FindIn<CManualControlViewDSG>(window);
  const SchematicHands hands(view);
  const auto pressure = [&] {
    return view.GetText(CManualControlViewDSG::Readout, CManualControlViewDSG::kPressureReadout);
  };
  StartDegasRun();

  // Valve 1 joins the tube on port 1 to the manifold, valve 7 the pump, valve 9 the backfill.
  ASSERT_TRUE(RunUntilStep(EDSGStep::Evacuating));
  Advance(1000);
  EXPECT_TRUE(hands.Valve(L"1").IsOpen() && hands.Valve(L"7").IsOpen());
  EXPECT_FALSE(hands.Valve(L"9").IsOpen() || hands.Valve(L"2").IsOpen());
  EXPECT_NE(pressure(), L"760.00 mmHg");
  Screenshot("degas-run-evacuating", window);

  ASSERT_TRUE(RunUntilStep(EDSGStep::Ramping));
  Advance(1000);
  // Heated towards its 423 K, from the room's 295 K.
  EXPECT_EQ(view.GetHeater(0).GetLineText(1), L"423");
  EXPECT_EQ(view.GetHeater(1).GetLineText(1), L"") << "the other mantles stay off";
  Screenshot("degas-run-heating", window);

  ASSERT_TRUE(RunUntilStep(EDSGStep::AwaitingBackfill));
  Advance(1000);
  EXPECT_EQ(view.GetHeater(0).GetLineText(1), L"") << "off as it cools";
  EXPECT_TRUE(hands.Valve(L"1").IsOpen() && hands.Valve(L"7").IsOpen()) << "held at its vacuum";
  Unit().GetInstrument()->GetOperFE().SendPortSkip(0);
  ASSERT_TRUE(RunUntilStep(EDSGStep::Completed));
  Advance(1000);
  EXPECT_FALSE(hands.Valve(L"1").IsOpen());
  EXPECT_TRUE(hands.Valve(L"9").IsOpen());
  EXPECT_EQ(pressure(), L"760.00 mmHg") << "backfilled";
}

TEST_F(DegasSimulationJourney, AQuestionAboutAPortWhoseRunEndsWhileItIsAskedClosesAndSendsNothing) {
  Start();
  StartDegasRun();
  ASSERT_TRUE(RunUntilStep(EDSGStep::AwaitingBackfill));
  QWidget* status = FindWindow("Degas Ports");
  ASSERT_NE(status, nullptr);

  // The run goes on to its end while the question stands.
  OnDialog(CDSGStatusView::kQuestionForm, [&] {
    QWidget* question = FindView(CDSGStatusView::kQuestionForm);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(In(question).Text(2017), "Cancel the run on port 1?");
    Screenshot("degas-cancel-question", question);
    Unit().GetInstrument()->GetOperFE().SendPortSkip(0);
    ASSERT_TRUE(RunUntilStep(EDSGStep::Completed));
  });
  In(status).Press(CDSGStatusView::FirstCancel);
  EXPECT_FALSE(ForgetExpectedDialogs());
  Settle();
  Screenshot("degas-cancel-question-closed", &MainFrame());
  EXPECT_TRUE(TakeNotice(text::PortRunEndedMeanwhile));
  Advance(6000);
  EXPECT_EQ(std::ranges::count(steps_.steps, EDSGStep::Cancelled), 0) << "nothing was sent to the port";
}

TEST_F(DegasSimulationJourney, AContinuousRecordingFillsItsTableAndACancelInItsWaitEndsTheTestAtOnce) {
  Start();
  SetOption(EOption::ServiceMode);
  WriteContinuousTest();
  CServiceTestWizard* wizard = nullptr;
  for (const auto& controller : Unit().GetControllers()) {
    auto* service = dynamic_cast<CServiceTestController*>(controller.get());
    if (service && service->GetKind() == EServiceTestKind::Analysis) wizard = &service->GetServiceWizard();
  }
  ASSERT_NE(wizard, nullptr);
  Menu({"Degas", "Unit 1", "Run Service Test..."});
  OnDialog([&] { ChooseFile("continuous.DAV-529"); });
  In(FindView(1060)).Press(port_control::FirstBrowse);
  CScrWndStatus strip(wizard->GetServiceUnit().transport);  // As the window's own strip hears it.
  Press("Start");
  QWidget* window = FindWindow("Service Test");
  ASSERT_NE(window, nullptr);

  // A row at the start and one every 5 s.
  Advance(23'000);
  const CScrSample* test = wizard->GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(test, nullptr);
  const std::uint32_t rows = test->GetScrCollectedData().GetTable(0).GetEntryCount();
  EXPECT_GE(rows, 4U);
  EXPECT_LE(rows, 5U);
  EXPECT_EQ(In(FindView(2250)).Text(2253), "Pressure and heater 1");
  Screenshot("continuous-recording-rows", window);

  // Cancelled in its wait, the strip says so, and the test ends within moments.
  In(window).Press("Cancel");
  Settle();
  QWidget* question = FindView(1062);
  ASSERT_NE(question, nullptr);
  In(question).Press("Cancel Test");
  Advance(500);
  EXPECT_EQ(strip.GetValue(1), CStr(text::TestCancelling));
  EXPECT_TRUE(strip.GetProgressText().StartsWith(L"Cancelling at ")) << strip.GetProgressText().ToUtf8();
  Screenshot("continuous-recording-cancelling", window);
  ASSERT_TRUE(AdvanceUntil([&] { return test::HasRunEnded(*wizard); }, 8'000));
  Settle();
  Screenshot("continuous-recording-cancelled", window);
  EXPECT_EQ(test->GetScrCollectedData().GetTable(0).GetEntryCount(), rows) << "no row after the cancel";
  In(window).Press("Close");
  ClearOption(EOption::ServiceMode);
}

}  // namespace
