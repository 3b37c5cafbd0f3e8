#include "texts/analysis.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <filesystem>
#include <map>

#include "analysis/ui/frame/analysis_state_prompt.h"
#include "analysis/ui/frame/wizard_frame_base.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "analysis/ui/setup/sequence_analysis_view.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "foundation/auto_restart.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "instrument/config/inst_gas_config.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "link/layers/crc16.h"
#include "link/layers/packet.h"
#include "manual_control/status_views/inst_schematic_status_view.h"
#include "manual_control/status_views/status_view.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/live_graph_base.h"
#include "report_views/report_frame.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/analysis_journey.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/loopback_analyzer.h"
#include "support/program_process.h"
#include "support/report_text.h"
#include "texts/analysis_setup.h"
#include "texts/fields.h"
#include "texts/instrument.h"
#include "texts/report_views.h"
#include "texts/samples.h"
#include "texts/shell.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/frames/container.h"

// Running analyses: from the first one on the demo unit to a program that is killed while a real analyzer goes on.

namespace {

class Analysis : public AnalysisJourney {
 protected:
  static const SPortStatus& PortStatus(int port) {
    return Unit().GetInstrument().GetStatusSource().GetPortRecord(port);
  }

  [[nodiscard]] static bool RunToPoints(const CStr& name, int points) {
    return RunUntil([&] { return CountPoints(name) >= points; });
  }

  /// The simulator measures each target at its pressure plus the port's index, and 0.1 mmHg higher in the repeat.
  static void ExpectComplete(const CStr& name, int port) {
    SCOPED_TRACE(name.ToUtf8());
    const auto sample = ReadSample(name);
    const CollectedData& data = sample->GetCollectedData();
    EXPECT_EQ(sample->GetTypeWord(), sample_status::Complete);
    EXPECT_EQ(data.GetSourceIndex(), port + 1);
    ASSERT_EQ(data.GetFirstSeries().GetCount(), kTargets);
    ASSERT_EQ(data.GetSecondSeries().GetCount(), kTargets);
    for (int point = 0; point < kTargets; ++point) {
      EXPECT_NEAR(data.GetFirstSeries()[point][CPressureData::AbsolutePressure], 100 + 40 * point + port, 1e-3);
      EXPECT_NEAR(data.GetSecondSeries()[point][CPressureData::AbsolutePressure], 100.1 + 40 * point + port, 1e-3);
    }
    EXPECT_EQ(CountLogged(name, text::LogAnalysisStarted), 1);
    EXPECT_EQ(CountLogged(name, text::LogAnalysisFinished), 1);
    EXPECT_EQ(CountLogged(name, text::AnalysisLost), 0);
  }

  /// Each inner list is one step, from port 1 on.
  void BuildSequence(const std::vector<std::vector<CStr>>& steps) {
    for (const auto& step : steps) {
      Window().Press(CSequenceAnalysisView::AddStep);
      for (int port = 0; port < std::ssize(step); ++port) Assign(port, step[port]);
      Window().Press("OK");
    }
  }

  void StartSequence(const std::vector<std::vector<CStr>>& steps) {
    Menu({"Unit 1", "Sequence Analysis"});
    BuildSequence(steps);
    StartRun();
  }

  static const CRSGraphCurveData& FirstCurve() {
    return *FindIn<CLiveGraphBase>(AnalysisWindow())->GetGraph().GetCurve(0);
  }

  static void ShowPage(const QString& page) { Window().Choose(CWizardHeader::kPageSelector, page); }
};

TEST_F(Analysis, TheFirstOneNeedsOnlyAMass) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  EXPECT_FALSE(IsMenuEnabled({"Unit 1", "Sequence Analysis"}));
  Assign(0, L"first");
  Window().Enter(port_control::FirstSampleMass, "0.5");
  OnDialog([&] {
    SetChecked(destination_control::kReport.onSwitch, true);
    Press("OK");
  });
  Window().Press(CAnalysisSelectSamplesView::kReportButton);
  Screenshot("samples", &MainFrame());
  StartRun();

  ASSERT_TRUE(RunToPoints(L"first", 13));
  EXPECT_EQ(ReadSample(L"first")->GetTypeWord(), sample_status::Analyzing);
  EXPECT_EQ(FirstCurve().GetPointCount(), kTargets);
  EXPECT_EQ(FindIn<CInstSchematicStatusView>(AnalysisWindow())->GetPortTexts(0).detail, L"Repeat");
  Screenshot("running", &MainFrame());
  for (const char* page : {"Instrument Activity", "Instrument Schematic", "All Readings", "Status"}) {
    ShowPage(page);
    Screenshot(page, &MainFrame());
  }

  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"first", 0);
  {
    const auto sample = ReadSample(L"first");
    const CollectedData& data = sample->GetCollectedData();
    EXPECT_EQ(data.GetMassDivisor(), 0.5);
    EXPECT_EQ(data.GetFreeSpace().GetWarm().GetValue(), 25);
    COrdanePressureTable first = data.GetFirstSeries();
    COrdanePressureTable repeat = data.GetSecondSeries();
    ASSERT_EQ(sample->GetCollectedData().RecalculateSeries(first, repeat, false), ECalculationStatus::Ok);
    // Strong sites of 0.30 cm3/g, half full at 2 mmHg, and weak ones that take 1.5e-4 cm3/g for each mmHg.
    EXPECT_NEAR(first[7][CPressureData::QuantityAdsorbed], 0.30 * 190 / 191 + 1.5e-4 * 380, 1e-4) << "at 380 mmHg";
    EXPECT_NEAR(repeat[7][CPressureData::QuantityAdsorbed], 1.5e-4 * 380.1, 1e-4);
    EXPECT_GT(data.GetEventCount(), 0);
    EXPECT_EQ(data.GetCollectionMethod(), L"DEMO1");
    EXPECT_GT(data.GetEndStamp().GetTime(), data.GetStartStamp().GetTime());
  }
  EXPECT_EQ(CountEvents(text::LogAnalysisStarted) + CountEvents(text::LogAnalysisFinished), 2);
  auto* report = FindIn<CReportFrame>(&MainFrame());
  ASSERT_TRUE(report);
  EXPECT_GT(test::PageNames(report->GetModel()).size(), 2U);
  Screenshot("report", &MainFrame());
  Close(report);

  ShowPage("Operation");
  Screenshot("review", &MainFrame());
  Window().Press(CWizardHeader::FirstPortButton);
  EXPECT_TRUE(Close(FindIn<CReportFrame>(&MainFrame())));
  Window().Press("Next >");
  EXPECT_EQ(Window().Text(port_control::FirstFile), "");
  Window().Press("Close");
  EXPECT_FALSE(AnalysisWindow());
  EXPECT_TRUE(Unit().GetAnalyzerConfig()->IsIdle());
  EXPECT_FALSE(IsAutoRestartActive());
  EXPECT_FALSE(FindView(kNoticeForm));
}

TEST_F(Analysis, ASampleWithoutAMassIsNamedAtStartWhileItsMassCanStillBeEntered) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"weighed");
  Window().Enter(port_control::FirstSampleMass, "0.5");
  Assign(1, L"zero");
  Window().Enter(port_control::FirstSampleMass + 1, "0");
  const auto* view = FindIn<CAnalysisSelectSamplesView>(AnalysisWindow());
  ASSERT_TRUE(view);
  const CStr hint = view->FindField(port_control::FirstSampleMass + 1)->GetErrorText();
  EXPECT_TRUE(test::MatchesText(hint, text::FieldRangeHint)) << hint;
  EXPECT_THAT(hint.ToUtf8(), testing::EndsWith(CStr(text::WholeSampleMassHint).ToUtf8()));

  // Asked at Start, with port and sample named; No stays where the mass is entered.
  const auto answer = [&](const QString& button) {
    OnDialog([&, button] {
      QStringList texts;
      for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) texts << label->text();
      const QString shown = texts.join(u'\n');
      EXPECT_TRUE(test::MatchesText(shown, text::StartWithoutMass)) << shown.toStdString();
      EXPECT_TRUE(shown.contains("Port 2: the sample mass of zero.SMP is 0 g")) << shown.toStdString();
      EXPECT_FALSE(shown.contains("weighed")) << shown.toStdString();
      Screenshot("asked", QApplication::activeModalWidget());
      Press(button);
    });
  };
  answer("No");
  Window().Press("Start");
  EXPECT_EQ(State(), Wizard::SelectSamples);
  EXPECT_TRUE(Window().IsEnabled(port_control::FirstSampleMass + 1));
  EXPECT_EQ(Window().Text(port_control::FirstSampleMass + 1), "0.0000");

  // Yes starts the run, which does not say it once more.
  answer("Yes");
  StartRun();
  for (const QDialog* dialog : MainFrame().findChildren<QDialog*>()) {
    const auto* lines = dialog->findChild<QPlainTextEdit*>();
    EXPECT_FALSE(lines && dialog->isVisible() && test::MatchesText(lines->toPlainText(), text::StartWithoutMass));
  }
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(ReadSample(L"zero")->GetTypeWord(), sample_status::Complete);
  EXPECT_EQ(ReadSample(L"zero")->GetCollectedData().GetMassDivisor(), 1);
}

TEST_F(Analysis, ASampleWhoseMassIsEnteredAfterTheQuestionStartsWithoutOne) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"zero");
  Window().Enter(port_control::FirstSampleMass, "0");
  OnMessage(text::StartWithoutMass, "No");
  Window().Press("Start");
  Window().Enter(port_control::FirstSampleMass, "0.25");
  StartRun();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(ReadSample(L"zero")->GetCollectedData().GetMassDivisor(), 0.25);
}

// The demo's strong sites hold 0.30 cm3/g and are half full at 2 mmHg: a line through the default targets, 100 to 460
// mmHg, meets P = 0 at 0.98092 of that, 0.2943 cm3/g (fitted once with NumPy; port 2 measures 1 mmHg higher, which
// changes the fourth digit by less than 1). Its weak sites hold gas in proportion to the pressure, and add nothing
// there.
TEST_F(Analysis, TheDemoSampleGivesTheSameUptakeByTheGramWhateverItsMass) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"light");
  Window().Enter(port_control::FirstSampleMass, "0.25");
  Assign(1, L"heavy");
  Window().Enter(port_control::FirstSampleMass + 1, "1");
  StartRun();
  ASSERT_TRUE(RunToEnd());

  std::map<std::wstring, std::pair<double, double>> uptakes;
  for (const CStr name : {L"light", L"heavy"}) {
    CReportModel model;
    ReadSample(name)->FillReport(model);
    const QStringList rows = test::PageRows(model, "Difference Results");
    const auto value = [&](const QString& label) {
      const QString row = rows.filter(label).value(0);
      return row.mid(label.size()).section(u' ', 1, 1).toDouble();
    };
    uptakes[name.GetString()] = {value("Total uptake:"), value("Strongly bound uptake:")};
  }
  const auto [lightTotal, lightStrong] = uptakes[L"light"];
  const auto [heavyTotal, heavyStrong] = uptakes[L"heavy"];
  EXPECT_NEAR(lightStrong, 0.2943, 0.0005);
  EXPECT_NEAR(heavyStrong, 0.2943, 0.0005);
  EXPECT_NEAR(lightStrong, heavyStrong, 0.01 * heavyStrong);
  EXPECT_NEAR(lightTotal, heavyTotal, 0.01 * heavyTotal);
  EXPECT_NEAR(heavyTotal, 0.2943, 0.0005);
}

TEST_F(Analysis, TheFreeSpaceStepShowsAsTheAnalysisUnderWay) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"first");
  Window().Enter(port_control::FirstSampleMass, "0.5");
  StartRun();
  ASSERT_TRUE(RunUntil([] { return PortStatus(0).phase == port_phase::kFreeSpace; }));
  ShowPage("Status");
  const auto* table = FindIn<CStatusView>(AnalysisWindow());
  ASSERT_TRUE(table);
  EXPECT_EQ(table->GetPortData(0)->status.ToQString().trimmed(), "Analysis");
  // None of the analysis is done yet, and its bar still shows that it is the one under way.
  const QImage picture = const_cast<CStatusView*>(table)->grab().toImage();
  const QColor analysisBar = picture.pixelColor(static_cast<int>(picture.width() * 0.72), 9);
  EXPECT_NE(analysisBar, QColor(Qt::white));
  Screenshot("free_space", &MainFrame());
  ASSERT_TRUE(RunToEnd());
}

TEST_F(Analysis, AFinishedPortsBarsStayFullInTheStatusWindowUntilItsNextRun) {
  Start();
  StartSamples({L"first"});
  ASSERT_TRUE(RunToEnd());
  ASSERT_TRUE(RunUntil([] { return PortStatus(0).state == EPortRunState::Idle; }));
  Menu({"Unit 1", "Show Status"});
  const auto* table = FindIn<CStatusView>(FindWindow("Status"));
  ASSERT_TRUE(table);
  const CStatusView::SPortData& port = *table->GetPortData(0);
  const auto percents = [&] {
    return std::array{port.GetPhasePercent(EAnalysisPhase::Preparation), port.GetPhasePercent(EAnalysisPhase::Analysis),
                      port.GetPhasePercent(EAnalysisPhase::Termination)};
  };
  EXPECT_EQ(port.status.ToQString().trimmed(), "Idle");
  EXPECT_EQ(percents(), (std::array{100, 100, 100}));
  EXPECT_EQ(port.pressure.text.ToQString().trimmed(), "");

  Window().Press("Next >");
  Assign(0, L"second");
  StartRun();
  ASSERT_TRUE(RunUntil([] { return PortStatus(0).state == EPortRunState::Running; }));
  // The preparation may have begun by the time the status is polled.
  EXPECT_LT(percents()[0], 100);
  EXPECT_EQ(percents()[1], 0);
  EXPECT_EQ(percents()[2], 0);
  ASSERT_TRUE(RunToEnd());
}

TEST_F(Analysis, TheOptionsMenuForbidsTheLiveGraphsTranspirationCorrection) {
  Setting(L"Unit 1", L"LiveGraphThermTrans", L"1");
  Start();
  StartSamples({L"a"});
  ASSERT_TRUE(RunToPoints(L"a", 2));
  const auto firstPressure = [] { return FirstCurve().GetXDataSet()->GetDoubles()[0]; };
  const double corrected = firstPressure();
  Menu({"Options", "Allow Transpiration Correction in Live Graphs"});
  EXPECT_NE(firstPressure(), corrected);
  EXPECT_EQ(firstPressure(), ReadSample(L"a")->GetCollectedData().GetFirstSeries()[0][CPressureData::AbsolutePressure]);
}

TEST_F(Analysis, SixPortsAreSuspendedSkippedAndCancelledOneByOne) {
  Start();
  StartSamples({L"a", L"b", L"c", L"d", L"e", L"f"});
  ASSERT_TRUE(RunToPoints(L"f", 3));
  EXPECT_FALSE(In(FindIn<CWizardHeader>(AnalysisWindow())).IsEnabled(CWizardHeader::ResumeButton));

  EXPECT_FALSE(Close(AnalysisWindow())) << "closing the window only asks which ports to cancel";
  In(FindView(kPromptForm)).Press("Cancel");

  Operate("Suspend", {1});
  Operate("Cancel", {2});
  Operate("Skip", {3});
  Advance(1000);
  const int frozen = CountPoints(L"b");
  ASSERT_TRUE(RunToPoints(L"a", 2 * kTargets));
  Advance(5000);
  Screenshot("six", &MainFrame());
  EXPECT_EQ(CountPoints(L"b"), frozen);
  EXPECT_EQ(State(), Wizard::Running);

  Operate("Resume", {1});
  ASSERT_TRUE(RunToEnd());
  for (const auto& [name, port] : {std::pair{L"a", 0}, {L"b", 1}, {L"e", 4}, {L"f", 5}}) ExpectComplete(name, port);
  EXPECT_EQ(CountLogged(L"b", text::LogAnalysisSuspended) + CountLogged(L"b", text::LogAnalysisResumed), 2);

  EXPECT_EQ(CountPoints(L"c"), 3);
  EXPECT_EQ(ReadSample(L"c")->GetTypeWord(), sample_status::Cancelled);
  EXPECT_EQ(GetStatusText(ReadSample(L"c")->GetTypeWord()), L"Cancelled") << "as File > List Files shows it";
  EXPECT_EQ(CountLogged(L"c", text::LogAnalysisCancelled), 1);
  EXPECT_EQ(CountLogged(L"c", text::LogAnalysisAborted), 1);
  EXPECT_EQ(CountPoints(L"d"), 3) << "its last task, the analysis, was skipped";
  EXPECT_EQ(CountLogged(L"d", text::LogAnalysisFinished), 1);
  EXPECT_FALSE(FindIn<CReportFrame>(&MainFrame()));
}

// The operator asks to cancel port 1 as the first isotherm ends, and has not answered when the repeat has ended too.
TEST_F(Analysis, AQuestionThatTheEndOfTheRunOvertakesClosesWithANotice) {
  Start();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"a", kTargets));
  Window().Press("Cancel");
  In(FindView(kPromptForm)).Press(CAnalysisStatePromptBase::FirstPort + 1);
  ASSERT_TRUE(RunToEnd());
  EXPECT_FALSE(FindView(kPromptForm));
  Screenshot("overtaken", FindView(kNoticeForm));
  EXPECT_TRUE(TakeNotice(text::RunEndedMeanwhile));
  ExpectComplete(L"a", 0);
  EXPECT_EQ(CountLogged(L"a", text::LogAnalysisCancelled), 0);
}

// The link has no room for the request at the moment of OK; the cancel goes as soon as it has.
TEST_F(Analysis, ACancelThatTheLinkCannotTakeAtOnceGoesWhenItCan) {
  Start();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"a", 3));
  Window().Press("Cancel");
  const Hands prompt = In(FindView(kPromptForm));
  prompt.Press(CAnalysisStatePromptBase::FirstPort + 1);
  CComOperFE& link = Unit().GetInstrument().GetOperFE();
  constexpr std::uint32_t kIdlePort = 5;
  while (link.ResetPort(kIdlePort)) {
  }
  dynamic_cast<CKQFormDialog&>(*FindView(kPromptForm)).OnOK();  // Before the link may send anything.
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(ReadSample(L"a")->GetTypeWord(), sample_status::Cancelled);
  EXPECT_EQ(CountLogged(L"a", text::LogAnalysisAborted), 1);
  EXPECT_LT(CountPoints(L"a"), 2 * kTargets);
  ExpectComplete(L"b", 1);
}

TEST_F(Analysis, AMassCorrectedDuringTheRunCountsAndCostsNoPoint) {
  Start();
  StartSamples({L"a"});
  ASSERT_TRUE(RunToPoints(L"a", 4));
  OpenFile(SampleFile(L"a"));
  CContainer& editor = *MainFrame().FindActiveChild();
  ASSERT_TRUE(RunToPoints(L"a", 8));
  auto& edited = dynamic_cast<COrdaneSample&>(*editor.GetSubset());
  const double perGram = FirstCurve().GetYDataSet()->GetDouble(0);
  edited.GetSampleInformation().Mass.SetSampleMass(0.25);
  ASSERT_TRUE(edited.Save());
  EXPECT_NEAR(FirstCurve().GetYDataSet()->GetDouble(0), 4 * perGram, 1e-9);

  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  EXPECT_EQ(ReadSample(L"a")->GetCollectedData().GetMassDivisor(), 0.25);
}

TEST_F(Analysis, AnEditorThatSavesAfterItsPortHasEndedCostsNoPoint) {
  Start();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"b", 2));
  Operate("Suspend", {1});
  OpenFile(SampleFile(L"a"));
  CContainer* editor = MainFrame().FindActiveChild();
  ASSERT_TRUE(RunUntil([] { return CountLogged(L"a", text::LogAnalysisFinished) == 1; }));
  ASSERT_TRUE(editor->GetSubset()->Save());
  ASSERT_TRUE(Close(editor));
  Stop();
  Start();
  ExpectComplete(L"a", 0);
}

TEST_F(Analysis, ACancelledPortSitsOutItsSequenceButNotTheNext) {
  Start();
  StartSequence({{L"a1", L"b1"}, {L"a2", L"b2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 2));
  Operate("Cancel", {1});
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a2", 0);
  EXPECT_EQ(ReadSample(L"b2")->GetTypeWord(), sample_status::NoAnalysis);

  BuildSequence({{L"a3", L"b2"}});
  StartRun();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"b2", 1);
}

TEST_F(Analysis, AStepOfCancelledPortsIsPassedOverAndTheLastOneStillRuns) {
  Start();
  Menu({"Unit 1", "Sequence Analysis"});
  BuildSequence({{L"a1", L"b1"}, {L"a2"}, {L"a3", L"b3"}, {L"a4"}});
  StartRun();
  ASSERT_TRUE(RunToPoints(L"a1", 2));
  Operate("Cancel", {0});
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"b3", 1);
  for (const wchar_t* name : {L"a2", L"a3", L"a4"}) EXPECT_EQ(CountLogged(name, text::LogAnalysisStarted), 0);
}

TEST_F(Analysis, AHeaderInIconModeShowsItsCaptionsAsTips) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  CAnalysisStateInterface state;
  CWizardHeader header(dynamic_cast<CWizardFrameBase&>(*AnalysisWindow()), Unit().GetInstConfig(), Unit().GetEventLog(),
                       /*iconMode=*/true);
  header.SetState(&state, std::make_shared<CAnalysisStepData>());
  header.setParent(nullptr);
  Show(&header);
  Screenshot("icons", &header);
  for (const auto& [id, tip] : {std::pair<int, QString>{CWizardHeader::SkipButton, "Skip..."},
                                {CWizardHeader::FirstPortButton + 5, "Port 6"},
                                {CWizardHeader::ReviewButton, "Graph..."}}) {
    const auto* button = static_cast<QAbstractButton*>(header.GetControl(id));
    EXPECT_TRUE(button->text().isEmpty() && !button->icon().isNull());
    EXPECT_EQ(button->toolTip(), tip);
  }
  EXPECT_GT(header.GetControl(CWizardHeader::SkipButton)->x(), header.GetControl(CWizardHeader::ResumeButton)->x());
}

TEST_F(Analysis, AFullDiskHoldsTheRunUntilThereIsRoom) {
  // The whole disk, and a disk that has room for the unit's log but not for the samples.
  for (const bool samplesOnly : {false, true}) {
    SCOPED_TRACE(samplesOnly ? "samples only" : "whole disk");
    test::FaultyFiles disk;
    Start();
    const CStr first = samplesOnly ? L"c" : L"a";
    const CStr second = samplesOnly ? L"d" : L"b";
    const int told = CountEvents(text::LogAnalysisFinished);
    StartSamples({first, second});
    ASSERT_TRUE(RunToPoints(second, 5));

    if (samplesOnly) disk.RestrictTo(L".SMP");
    disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    Advance(2000);
    if (!samplesOnly) Screenshot("full", FindView(kNoticeForm));
    EXPECT_TRUE(TakeNotice(text::RunDataNotSaved));
    Advance(60'000);
    EXPECT_FALSE(TakeNotice(text::RunDataNotSaved)) << "the operator was told twice";
    EXPECT_EQ(State(), Wizard::Running);
    EXPECT_EQ(PortStatus(0).state, EPortRunState::Finished) << "the port was reset";
    // The unit's log tells an end once the sample holds it, so that a program killed now leaves no end in the one
    // that the other does not have; one that the full disk kept from the unit's log is told once there is room.
    EXPECT_EQ(CountEvents(text::LogAnalysisFinished), told);

    disk.Heal();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(CountEvents(text::LogAnalysisFinished), told + 2);
    Stop();
    Start();
    ExpectComplete(first, 0);
    ExpectComplete(second, 1);
    EXPECT_EQ(CountEvents(text::LogAnalysisFinished), told + 2);
    Stop();
  }
}

/// A program that ends after a port's sample has been saved as ended, and before the unit's log says so, tells it there
/// at its next start, and only once.
TEST_F(Analysis, AnEndThatTheUnitsLogMissedIsToldThereOnceAtTheNextStart) {
  test::FaultyFiles disk;
  Start();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"b", 5));
  ASSERT_EQ(ReadSample(L"a")->GetTypeWord(), sample_status::Analyzing);
  // The disk as the program leaves it when it ends as it writes the first end to the unit's log.
  disk.CrashAt(Unit().GetAnalyzerConfig()->GetUnitId().Str() + L".log");
  ASSERT_TRUE(RunUntil([&] { return disk.HasStruck(); }));
  Stop();
  disk.Heal();

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Start();
    ASSERT_TRUE(RunUntil([] { return State() != Wizard::Running; }));
    Advance(1000);
    ExpectComplete(L"a", 0);
    EXPECT_EQ(CountEvents(text::LogAnalysisFinished), 1);
    // The demo unit has forgotten the run of port 2.
    EXPECT_EQ(ReadSample(L"b")->GetTypeWord(), sample_status::Interrupted);
    TakeNotice(text::AnalysisLost);
    Stop();
  }
}

TEST_F(Analysis, NothingStartsThatCouldNotBeResumed) {
  test::FaultyFiles disk;
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Window().Press("Start");
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Window().Press("Next >");
  Advance(10'000);
  EXPECT_TRUE(TakeNotice(text::RunDataNotSaved));
  EXPECT_EQ(PortStatus(0).state, EPortRunState::Idle);

  disk.Heal();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
}

/// A run of two ports whose reports go to files, in a program that ends as it begins the report of port 2: the disk is
/// left as a kill at that moment leaves it.
class OwedReports : public Analysis {
 protected:
  void RunUntilTheLastReport() {
    Start();
    Menu({"Unit 1", "Sample Analysis"});
    Assign(0, L"a");
    Assign(1, L"b");
    OnDialog([&] {
      for (const SDestinationControls& destination : {destination_control::kReport, destination_control::kExport}) {
        SetChecked(destination.onSwitch, true);
        Press(destination.firstDestination + static_cast<int>(EReportDestinationEnum::File));
      }
      Choose(destination_control::kReport.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
      reports = Text(destination_control::kReport.directory).toStdWString();
      Press("OK");
    });
    Window().Press(CAnalysisSelectSamplesView::kReportButton);
    disk.CrashAt(ReportOf(L"b").wstring());
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return disk.HasStruck(); }));
    // The program does not know that it has ended, and tries the reports and the data list.
    ASSERT_TRUE(RunUntil([] { return !OpenNotices(text::OwedReportsNotMade).empty(); }));
    EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
    ExpectComplete(L"a", 0);
    ExpectComplete(L"b", 1);
    sampleB = SampleFile(L"b").GetPath().Str();
    Stop();
    disk.Heal();
    for (const bool list : {false, true}) {
      ASSERT_TRUE(std::filesystem::exists(ReportOf(L"a", list)));
      ASSERT_FALSE(std::filesystem::exists(ReportOf(L"b", list)));
    }
  }

  /// The sample's reports, or its data list.
  std::filesystem::path ReportOf(const CStr& sample, bool list = false) const {
    return reports / (sample.Str() + (list ? L".xls" : L".txt"));
  }

  /// Starts the program again, and lets it settle with the analysis ended.
  void StartAgain() {
    Start();
    ASSERT_TRUE(RunUntil([] { return State() != Wizard::Running; }));
    Advance(1000);
  }

  /// The notice that stands names what was not made, as the unit's log does once; named, they are owed no more.
  void ExpectNamedOnce() {
    EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
    EXPECT_EQ(CountEvents(text::OwedReportsNotMade), 1);
    Stop();
    StartAgain();
    EXPECT_FALSE(FindView(kNoticeForm));
    EXPECT_EQ(CountEvents(text::OwedReportsNotMade), 1);
  }

  test::FaultyFiles disk;
  std::filesystem::path reports;
  std::filesystem::path sampleB;
};

TEST_F(OwedReports, AreMadeAtTheNextStartAndOnlyThen) {
  RunUntilTheLastReport();
  for (const bool list : {false, true}) std::filesystem::remove(ReportOf(L"a", list));
  StartAgain();
  for (const bool list : {false, true}) {
    EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", list)));
    EXPECT_FALSE(std::filesystem::exists(ReportOf(L"a", list)));  // Made before the program ended.
  }
  EXPECT_FALSE(FindView(kNoticeForm));
  Screenshot("restarted", &MainFrame());

  // Once made, a report is owed no more.
  Stop();
  for (const bool list : {false, true}) std::filesystem::remove(ReportOf(L"b", list));
  StartAgain();
  for (const bool list : {false, true}) EXPECT_FALSE(std::filesystem::exists(ReportOf(L"b", list)));
}

TEST_F(OwedReports, ThatCannotBeMadeAreNamedOnce) {
  RunUntilTheLastReport();
  ASSERT_TRUE(std::filesystem::remove(sampleB));
  StartAgain();
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("Port 2: the reports of " + sampleB.string()));
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("Port 2: the data list of " + sampleB.string()));
  EXPECT_THAT(notices[0].toStdString(), testing::Not(testing::HasSubstr("a.SMP")));
  Screenshot("missing", &MainFrame());
  ExpectNamedOnce();
}

TEST_F(OwedReports, OfAPortWhoseEndWasBeingSavedAreMadeAtTheNextStart) {
  RunUntilTheLastReport();
  // A kill a moment sooner leaves the line and the time of the end in the file, which still says that it is being
  // analysed; the demo unit has forgotten the run by the next start.
  CStr ended;
  {
    CFileManager manager(L"5917");
    const CFileSpec file(sampleB.wstring());
    {
      CSubsetFile sample(manager, file, CSubsetKey(subset_type::File, file), EOpenType::Existing);
      sample.SetStatusAttribute(sample_status::Analyzing);
      ASSERT_TRUE(sample.WriteAttributes());
    }
    ended = COrdaneSample(&manager, file, EAccessMode::Read).GetCollectedData().GetEndText();
  }
  StartAgain();
  EXPECT_FALSE(FindView(kNoticeForm));
  ExpectComplete(L"b", 1);
  EXPECT_EQ(CountLogged(L"b", text::LogAnalysisInterrupted), 0);
  EXPECT_EQ(CountEvents(text::LogAnalysisFinished), 2) << "the unit's log, which said so, was told again";
  EXPECT_EQ(ReadSample(L"b")->GetCollectedData().GetEndText(), ended) << "the time of the end, not of the next start";
  for (const bool list : {false, true}) EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", list)));
}

TEST_F(OwedReports, ThatCannotBeSavedAreNamedOnceWithTheirCause) {
  RunUntilTheLastReport();
  const std::filesystem::path folder = reports.has_filename() ? reports : reports.parent_path();
  std::filesystem::remove_all(folder);
  test::WriteFile(CFileSpec(folder.wstring()), "in the way");
  StartAgain();
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  Screenshot("unsaved", &MainFrame());
  const std::string notice = notices[0].toStdString();
  for (const bool list : {false, true}) {
    EXPECT_THAT(notice, testing::HasSubstr("could not be saved as " + ReportOf(L"b", list).string() + ": "));
  }
  // A folder that is a file is no full disk: the advice is that of the folder.
  EXPECT_THAT(notice, testing::HasSubstr(CStr(text::OwedReportsHowFolder).ToUtf8()));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr(CStr(text::OwedReportsHowSave).ToUtf8())));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr(CStr(text::OwedReportsHow).ToUtf8())));
  EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
}

TEST_F(OwedReports, ThatFailAsTheProgramEndsAreNamedAtTheNextStart) {
  RunUntilTheLastReport();
  // At the next start a folder stands where port 2's reports go, and the program ends as it makes its data list,
  // before the notice of the reports has reached the unit's log.
  std::filesystem::create_directory(ReportOf(L"b"));
  disk.CrashAt(ReportOf(L"b", true).wstring());
  StartAgain();
  ASSERT_TRUE(RunUntil([] { return !OpenNotices(text::OwedReportsNotMade).empty(); }));
  EXPECT_TRUE(disk.HasStruck());
  EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
  Stop();
  disk.Heal();

  // Both are owed still: the data list is made, and the reports are named, in the notice and the unit's log.
  StartAgain();
  EXPECT_TRUE(std::filesystem::exists(ReportOf(L"b", true)));
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr("could not be saved as " + ReportOf(L"b").string() + ": "));
  EXPECT_THAT(notices[0].toStdString(), testing::Not(testing::HasSubstr(ReportOf(L"b", true).string())));
  ExpectNamedOnce();
}

/// Unit 1 is reached over TCP, and outlives the program.
class RealAnalysis : public Analysis {
 protected:
  RealAnalysis() {
    const Bytes image(1000, 0x5A);
    Setting(L"Unit 1", L"Serial", L"AB12");
    Setting(L"Unit 1", L"TCPAddr", L"127.0.0.1");
    test::WriteFile(test::HomeFile(L"Hardware/tarvex.BIN"), image);
    SShortStatus& firmware = peer.Analyzer().Startup().Status().status;
    firmware.runsApplication = true;
    firmware.imageCrc = Crc16Update(0, image);
  }

  void Connect() {
    Start();
    if (!RunUntil([] { return GetAnalyzerUnitSystem(0) != nullptr; })) throw std::runtime_error("No analyzer");
    TakeNotice(text::CalibrationTakenFromAnalyzer);
    TakeNotice(text::UnitNotCalibrated);
    EXPECT_TRUE(Unit().GetGasConfig().SetGasNames({L"N2", L"H2", L"He", L"O2"}));
  }

  CSimulatedPort& Port(int port) { return analyzer.Port(port); }

  /// The analyzer works on while nobody asks.
  void MeasureAlone(int steps) {
    for (int step = 0; step < steps; ++step) {
      for (int port = 0; std::cmp_less(port, kAnalyzerPorts); ++port) Port(port).Step(100);
    }
  }

  test::LoopbackAnalyzer peer{"AB12"};
  CSimulateOperation& analyzer = peer.Analyzer().Operation();
};

TEST_F(RealAnalysis, AKilledProgramResumesTheSameStep) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2", L"b2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 2));
  Stop();

  // The executable itself takes the run over, and is killed in the middle of it.
  QProcess program;
  test::StartProgram(program, QApplication::applicationDirPath() + "/tarvex");
  const bool measured = test::WaitUntil([&] { return Port(0).Status().firstSeriesCount >= 6; }, 60'000);
  program.kill();
  program.waitForFinished();
  ASSERT_TRUE(measured);
  MeasureAlone(6);

  Connect();
  ASSERT_TRUE(AnalysisWindow());
  ASSERT_TRUE(RunToPoints(L"a1", 13));
  EXPECT_EQ(CountPoints(L"a2"), 0);

  // Once more in the last step, which the analyzer then ends alone.
  ASSERT_TRUE(RunToPoints(L"a2", 2));
  Stop();
  MeasureAlone(40);
  Connect();
  ASSERT_TRUE(RunToEnd());
  for (const auto& [name, port] : {std::pair{L"a1", 0}, {L"b1", 1}, {L"a2", 0}, {L"b2", 1}}) ExpectComplete(name, port);
  EXPECT_FALSE(FindView(kNoticeForm));
}

TEST_F(RealAnalysis, ARestartResumesAfterTheConnectionWasLost) {
  Connect();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"a", 2));
  Operate("Suspend", {0});
  ASSERT_TRUE(RunUntil([] { return CountLogged(L"b", text::LogAnalysisFinished) == 1; }));
  Operate("Resume", {0});
  ASSERT_TRUE(RunToPoints(L"a", 6));

  peer.SwitchOff(true);
  peer.HangUp();
  ASSERT_TRUE(RunUntil([] { return TakeNotice(text::AnalyzerSilent); }));
  Stop();
  MeasureAlone(5);
  Start();
  MakeSample(L"a");  // Saved by an editor while the unit is out of reach.
  Stop();
  peer.SwitchOff(false);

  Connect();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  ExpectComplete(L"b", 1);  // Its port is idle because it had finished, not because it was lost.
}

TEST_F(RealAnalysis, ASampleThatIsMissingAtARestartCostsItsResultsOnlyWithConsent) {
  Connect();
  StartSamples({L"a", L"b"});
  ASSERT_TRUE(RunToPoints(L"b", 2));
  const std::filesystem::path a = SampleFile(L"a").GetPath().Str(), b = SampleFile(L"b").GetPath().Str();
  const std::filesystem::path away = a.parent_path() / "away";
  Stop();
  MeasureAlone(40);
  std::filesystem::rename(a, away);
  std::filesystem::remove(b);

  OnMessage(text::AskRetryRunSample, "No");
  OnMessage(text::ConfirmDropResults, "No");
  OnDialog([&] {
    EXPECT_EQ(Port(0).Status().state, EPortRunState::Finished);
    std::filesystem::rename(away, a);
    Press("Yes");
  });
  OnMessage(text::AskRetryRunSample, "No");
  OnMessage(text::ConfirmDropResults, "Yes");
  Connect();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  EXPECT_EQ(Port(1).Status().state, EPortRunState::Idle);
}

TEST_F(RealAnalysis, ARunThatTheAnalyzerHasLostIsNotedAndKeepsItsPoints) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 4));
  Stop();
  Port(0).Reset();
  Port(1).Reset();
  Advance(60'000);
  const std::int64_t restartTime = CDateTimeValue::Now().GetTime();

  Connect();
  EXPECT_TRUE(TakeNotice(text::AnalysisLost));
  EXPECT_FALSE(FindView(kNoticeForm));
  EXPECT_EQ(CountEvents(text::AnalysisLost), 1);
  // Each sample of the lost step says how many points it holds, and keeps the time of the last one as its end.
  for (const wchar_t* name : {L"a1", L"b1"}) EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), 1);
  EXPECT_EQ(CountLogged(L"a2", text::AnalysisLost), 1);
  EXPECT_EQ(CountLogged(L"b1", text::LogAnalysisFinished), 0);
  EXPECT_GE(CountPoints(L"b1"), 4);
  {
    const auto b1 = ReadSample(L"b1");
    EXPECT_EQ(b1->GetTypeWord(), sample_status::Interrupted);
    EXPECT_LT(b1->GetEndStamp().GetTime(), restartTime);
    EXPECT_GE(b1->GetEndStamp().GetTime(), b1->GetStartStamp().GetTime());
    EXPECT_EQ(GetStatusText(b1->GetTypeWord()), L"Interrupted");
  }

  // The step that waited starts only when the operator says so.
  Advance(5000);
  ASSERT_EQ(State(), Wizard::SelectSamples);
  StartRun();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(CountPoints(L"a2"), 2 * kTargets);
}

TEST_F(RealAnalysis, ARunThatIsLostWhileTheProgramWatchesEndsToo) {
  Connect();
  StartSequence({{L"a1", L"b1"}, {L"a2"}});
  ASSERT_TRUE(RunToPoints(L"b1", 4));
  Port(1).Reset();
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(TakeNotice(text::AnalysisLost));
  ExpectComplete(L"a1", 0);
  EXPECT_EQ(CountLogged(L"b1", text::LogAnalysisInterrupted), 1);
  EXPECT_EQ(ReadSample(L"b1")->GetTypeWord(), sample_status::Interrupted);
  EXPECT_EQ(CountPoints(L"a2"), 0);
}

TEST_F(RealAnalysis, ASetUpIsNotResumed) {
  Connect();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Window().Press("Start");
  Stop();
  Connect();
  EXPECT_FALSE(AnalysisWindow());
  EXPECT_TRUE(Unit().GetAnalyzerConfig()->IsIdle());
  EXPECT_FALSE(FindView(kNoticeForm));
}

TEST_F(RealAnalysis, BackAndNextKeepTheBackfillsAtBothEndsOfASequence) {
  Connect();
  Menu({"Unit 1", "Sequence Analysis"});
  BuildSequence({{L"a1"}, {L"a2"}});
  Window().Press("Start");
  Window().Press("< Back");
  StartRun();

  const auto backfills = [&] {
    const SPortDefinition& port = analyzer.Definition().ports[0];
    return std::pair{port.backfillAtStart, port.backfillAtEnd};
  };
  ASSERT_TRUE(RunToPoints(L"a1", 1));
  EXPECT_EQ(backfills(), std::pair(true, false));

  // A step that is added meanwhile becomes the last one.
  ShowPage("Sequence");
  BuildSequence({{L"a3"}});
  Screenshot("sequence", &MainFrame());
  EXPECT_TRUE(FindIn<CInstSchematicStatusView>(AnalysisWindow())->GetProgressText().ToQString().endsWith("1 of 3"));
  ASSERT_TRUE(RunToPoints(L"a2", 1));
  EXPECT_EQ(backfills(), std::pair(false, false));
  ASSERT_TRUE(RunToPoints(L"a3", 1));
  EXPECT_EQ(backfills(), std::pair(false, true));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(Window().Text(CWizardHeader::kPageSelector), "Operation");
}

TEST_F(RealAnalysis, ARefusedStartSendsNothingButStatusPolls) {
  Connect();
  std::vector<MessageId> sent;
  peer.onFrame = [&](ByteSpan frame) {
    ByteReader in(frame.subspan(sizeof(std::uint16_t)));  // Behind the place of the CRC.
    if (SControlWord::Unpack(in.U16()).channel != static_cast<std::uint8_t>(EChannel::Operation)) return;
    if (const MessageId id = in.U8(); id != operation_message::ReqStatus) sent.push_back(id);
  };
  const auto expectSilence = [&] {
    EXPECT_FALSE(RunUntil([&] { return !sent.empty(); }, 5));
    EXPECT_EQ(State(), Wizard::SelectSamples);
  };
  MakeSample(L"argon", [](COrdaneSample& sample) { sample.GetAnalysisConditions().adsorptive.Formula = L"Ar"; });
  MakeSample(L"empty", [](COrdaneSample& sample) { sample.GetAnalysisConditions().pressureTable.RemoveAll(); });
  Menu({"Unit 1", "Sample Analysis"});
  for (const auto& [name, reason] : {std::pair{L"argon", text::GasNotOnInlet}, {L"empty", text::NoTargetPressures}}) {
    Assign(0, name);
    ExpectRefusal(reason);
    expectSilence();
  }

  // What happens to a sample after the check is noticed too: another run holds it, or has left points in it.
  Assign(0, L"held");
  Window().Press("Start");
  {
    const COrdaneSample held(&GetFileSubsystem()->GetFileManager(), SampleFile(L"held"), EAccessMode::Run);
    OnMessage(text::SampleBusyForAnalysis);
    Window().Press("Next >");
    expectSilence();
    EXPECT_TRUE(TakeNotice(text::SampleNotOpenForAnalysis));
  }
  Assign(0, L"used");
  Window().Press("Start");
  {
    COrdaneSample used(&GetFileSubsystem()->GetFileManager(), SampleFile(L"used"), EAccessMode::Run);
    used.GetCollectedData().AppendFirstSeriesPoint(100, 1, 0, 300, 300);
    ASSERT_TRUE(used.Save());
  }
  ExpectRefusal(text::SampleHoldsData, "Next >");
  ExpectRefusal(text::SampleHoldsData);
  expectSilence();
  EXPECT_EQ(CountPoints(L"used"), 1);

  Assign(0, L"good");
  StartRun();
  ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
  EXPECT_EQ(sent.front(), operation_message::AnalysisDefinition);
  peer.onFrame = nullptr;
}

TEST_F(RealAnalysis, ASampleThatDoesNotOpenStopsTheStartBeforeAnyIsTouched) {
  Connect();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Assign(4, L"e");
  Window().Press("Start");
  SampleFile(L"e").Delete();
  Window().Press("Next >");
  Advance(2000);

  EXPECT_TRUE(TakeNotice(text::SampleNotOpenForAnalysis));
  EXPECT_EQ(State(), Wizard::SelectSamples);
  EXPECT_TRUE(Window().Text(port_control::FirstFile).endsWith("a.SMP"));
  EXPECT_EQ(ReadSample(L"a")->GetTypeWord(), sample_status::NoAnalysis);
  EXPECT_EQ(CountLogged(L"a", text::LogAnalysisStarted), 0);
  EXPECT_FALSE(analyzer.Definition().ports[0].inUse);
}

TEST_F(RealAnalysis, CountsThatTheResultsDoNotBearOutEndTheRunAllTheSame) {
  Connect();
  StartSamples({L"a"});
  ASSERT_TRUE(RunToPoints(L"a", 3));
  SPortStatus& status = Port(0).Status();
  status.state = EPortRunState::Finished;
  status.secondSeriesCount = status.taskEventCount = status.leakTestCount = 70'000;
  ASSERT_TRUE(RunToEnd());
  const auto sample = ReadSample(L"a");
  EXPECT_EQ(sample->GetCollectedData().GetSecondSeries().GetCount(), 1000);
  EXPECT_EQ(sample->GetCollectedData().GetEventCount(), 32);
  EXPECT_EQ(sample->GetCollectedData().GetLeakTestCount(), 32);
}

}  // namespace
