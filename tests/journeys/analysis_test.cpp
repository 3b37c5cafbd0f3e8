#include "texts/analysis.h"

#include <cerrno>

#include "analysis_run_journey.h"
#include "texts/storage.h"

// Running analyses: from the first one on the demo unit to a disk that fills under a run.

namespace {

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
    // Each sample is named as it first fails.
    QString notices;
    for (const QString& notice : OpenNotices(text::RunDataNotSaved)) notices += notice;
    for (const CStr& name : {first, second}) {
      EXPECT_EQ(notices.count(SampleFile(name).GetPath().ToQString() + " could not be saved."), 1) << name.ToUtf8();
    }
    while (TakeNotice(text::RunDataNotSaved)) {
    }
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

/// The notice of a sample that the run cannot save names the cause that the system gave, and the advice for it.
TEST_F(Analysis, ASampleThatCannotBeSavedIsToldWithTheCauseOfTheFailure) {
  const struct {
    int cause;
    const wchar_t* sample;
    const char* said;
    const char* advice;
  } causes[] = {
      {ENOSPC, L"a", "No space left on device", "Make room on the disk"},
      {EPERM, L"b", "Operation not permitted", "may be written"},
      {EROFS, L"c", "Read-only file system", "can only be read"},
  };
  for (const auto& cause : causes) {
    SCOPED_TRACE(cause.said);
    test::FaultyFiles disk;
    disk.SetCause(cause.cause);
    Start();
    StartSamples({cause.sample});
    ASSERT_TRUE(RunToPoints(cause.sample, 3));
    disk.RestrictTo(L".SMP");
    disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    Advance(2000);
    const std::vector<QString> notices = OpenNotices(text::RunDataNotSaved);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].contains(cause.said)) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains(cause.advice)) << notices[0].toStdString();
    EXPECT_EQ(notices[0].contains("room"), cause.cause == ENOSPC) << notices[0].toStdString();
    TakeNotice(text::RunDataNotSaved);
    disk.Heal();
    ASSERT_TRUE(RunToEnd());
    Stop();
  }
}

/// Each sample that cannot be saved is named with its cause: those that fail together in one notice, one that fails
/// later in the next, and none twice while it waits.
TEST_F(Analysis, EverySampleThatCannotBeSavedIsNamed) {
  test::FaultyFiles disk;
  disk.SetCause(EPERM);
  Start();
  StartSamples({L"a", L"b", L"c"});
  // The demo unit measures about two points a second, twenty on each port.
  ASSERT_TRUE(RunToPoints(L"c", 3));
  const auto named = [] {
    std::vector<std::string> samples;
    for (const QString& notice : OpenNotices(text::RunDataNotSaved)) {
      for (const char* sample : {"a", "b", "c"}) {
        const QString line = QString::fromStdWString(SampleFile(CStr::FromUtf8(sample)).GetPath().Str()) +
                             " could not be saved. Operation not permitted.";
        if (notice.contains(line)) samples.emplace_back(sample);
      }
    }
    while (TakeNotice(text::RunDataNotSaved)) {
    }
    return samples;
  };
  disk.RestrictTo(L"/a.SMP");
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Advance(2000);
  EXPECT_THAT(named(), testing::ElementsAre("a"));
  disk.RestrictTo(L".SMP");
  Advance(2000);
  EXPECT_THAT(named(), testing::UnorderedElementsAre("b", "c"));
  // Those that were saved meanwhile are named again when they fail once more; one that still waits is not.
  disk.RestrictTo(L"/c.SMP");
  Advance(2000);
  disk.RestrictTo(L".SMP");
  Advance(2000);
  EXPECT_THAT(named(), testing::UnorderedElementsAre("a", "b"));
  Advance(60'000);
  EXPECT_THAT(named(), testing::IsEmpty());
  EXPECT_EQ(State(), Wizard::Running);

  disk.Heal();
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(CountEvents(text::RunDataSavedAgain), 1);
  for (const auto& [name, port] : {std::pair{L"a", 0}, {L"b", 1}, {L"c", 2}}) ExpectComplete(name, port);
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

/// A unit's log file that refuses the run's lines for a while, as a full disk or a file locked against changes does,
/// takes each of them once and in order when it can be written again; meanwhile the log shows them.
TEST_F(Analysis, TheUnitsLogTakesTheRunsLinesOnceItsFileCanBeWrittenAgain) {
  test::FaultyFiles disk;
  disk.SetCause(EPERM);
  Start();
  disk.RestrictTo(Unit().GetAnalyzerConfig()->GetUnitId().Str() + L".log");
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  StartSamples({L"a"});
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
  const auto onDisk = [] {
    std::vector<std::string> lines;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}, .NewestFirst = false};
    // A log of its own has nothing waiting, and reads the file alone.
    const auto file = MakeFileLog(Unit().GetAnalyzerConfig());
    for (auto event = file->CreateIterator(NInstLog::kNoLimit, query); !event.AtEnd(); event.Next()) {
      if (test::MatchesText(event.Current().Text, text::LogAnalysisStarted)) lines.emplace_back("started");
      if (test::MatchesText(event.Current().Text, text::LogAnalysisFinished)) lines.emplace_back("finished");
    }
    return lines;
  };
  EXPECT_EQ(CountEvents(text::LogAnalysisStarted) + CountEvents(text::LogAnalysisFinished), 2);
  EXPECT_THAT(onDisk(), testing::IsEmpty());

  disk.Heal();
  Advance(2000);
  EXPECT_THAT(onDisk(), testing::ElementsAre("started", "finished"));
  EXPECT_EQ(CountEvents(text::LogAnalysisStarted) + CountEvents(text::LogAnalysisFinished), 2);
}

TEST_F(Analysis, NothingStartsThatCouldNotBeResumed) {
  test::FaultyFiles disk;
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  Assign(0, L"a");
  Window().Press("Start");
  disk.SetCause(EROFS);
  disk.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  Window().Press("Next >");
  Advance(10'000);
  // Nothing has been measured yet, and the advice is that for the cause that the system gave.
  const std::vector<QString> notices = OpenNotices(text::RunStartNotSaved);
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_THAT(notices[0].toStdString(), testing::HasSubstr(CStr(text::WriteReadOnlyDisk).ToUtf8().substr(4)));
  EXPECT_TRUE(TakeNotice(text::RunStartNotSaved));
  EXPECT_FALSE(TakeNotice(text::RunDataNotSaved));
  EXPECT_EQ(PortStatus(0).state, EPortRunState::Idle);

  disk.Heal();
  ASSERT_TRUE(RunToEnd());
  ExpectComplete(L"a", 0);
}

}  // namespace
