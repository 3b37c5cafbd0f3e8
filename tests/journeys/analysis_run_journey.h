#pragma once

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
#include "eventlog_security/log/inst_log.h"
#include "foundation/auto_restart.h"
#include "foundation/format.h"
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
#include "texts/analysis.h"
#include "texts/analysis_setup.h"
#include "texts/fields.h"
#include "texts/instrument.h"
#include "texts/report_views.h"
#include "texts/samples.h"
#include "texts/shell.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/frames/container.h"

/// Running analyses on the demo unit, with what the operator sees of them.
class Analysis : public AnalysisJourney {
 protected:
  /// Report After Analysis: the reports to text files and the data list to spreadsheets, in the one folder that the
  /// dialog proposes, which it gives.
  std::filesystem::path SendReportsAndExportToFiles() {
    std::filesystem::path folder;
    OnDialog([&] {
      for (const SDestinationControls& destination : {destination_control::kReport, destination_control::kExport}) {
        SetChecked(destination.onSwitch, true);
        Press(destination.firstDestination + static_cast<int>(EReportDestinationEnum::File));
      }
      Choose(destination_control::kReport.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
      folder = Text(destination_control::kReport.directory).toStdWString();
      Press("OK");
    });
    Window().Press(CAnalysisSelectSamplesView::kReportButton);
    return folder;
  }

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

/// A run of two ports whose reports go to files, in a program that ends as it begins the report of port 2: the disk is
/// left as a kill at that moment leaves it.
class OwedReports : public Analysis {
 protected:
  void RunUntilTheLastReport() {
    Start();
    Menu({"Unit 1", "Sample Analysis"});
    Assign(0, L"a");
    Assign(1, L"b");
    reports = SendReportsAndExportToFiles();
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

/// A program that ends between two writes as it starts a run or takes one up: the disk is left as a kill at that
/// moment leaves it, and the next start must tell each interrupted port once.
class Interruptions : public Analysis {
 protected:
  /// How many lines of the unit's log have this text and name the sample.
  static int CountEventsOf(const CStr& name, TextId text) {
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}};
    const CStr file = name + L".SMP";
    int count = 0;
    for (auto event = Unit().GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !event.AtEnd(); event.Next()) {
      const CStr& line = event.Current().Text;
      count += test::MatchesText(line, text) && line.Str().find(file.Str()) != std::wstring::npos;
    }
    return count;
  }

  /// Whether the unit's log file holds the loss of a run, as the disk has it; for while the program does not run.
  bool UnitsLogTellsALoss() const {
    const Bytes bytes = test::ReadFile(unitsLog_);
    const std::wstring loss = CStr(LoadFormat(text::AnalysisLost) % L"Unit 1 (DEMO1)").Str();
    Bytes wanted;
    for (const wchar_t letter : loss) {
      wanted.push_back(static_cast<std::uint8_t>(letter & 0xFF));
      wanted.push_back(static_cast<std::uint8_t>(letter >> 8));
    }
    return std::ranges::search(bytes, wanted).begin() != bytes.end();
  }

  /// Keeps the home folder as it is, for `Restore`; the program must not run.
  void Keep() {
    unitsLog_ = test::HomeFile(L"Hardware/DEMO1.log");
    std::filesystem::remove_all(kept_);
    std::filesystem::copy(Home(), kept_, std::filesystem::copy_options::recursive);
  }
  void Restore() const {
    for (const auto& entry : std::filesystem::directory_iterator(Home())) std::filesystem::remove_all(entry);
    std::filesystem::copy(kept_, Home(), std::filesystem::copy_options::recursive);
  }

  /// Starts the program and lets it settle, for as long as a run that waits for room tries again.
  void StartAndSettle() {
    Start();
    std::ignore = RunUntil([] { return State() != Wizard::Running; }, 10);
    Advance(1000);
  }

  /// Starts the program, which is killed at that change of a file on the disk: the changes after it never reach the
  /// disk, and what it shows after it is never seen. False when the program made fewer changes.
  bool StartKilledAt(int changes) {
    disk.CrashAt(L"/", changes);
    // What a program killed there had shown: the test goes on running it in this process.
    noticedAtCrash = 0;
    disk.OnCrash([this] { noticedAtCrash = static_cast<int>(OpenNotices(text::AnalysisLost).size()); });
    for (int dialog = 0; dialog < 20; ++dialog) {
      OnDialog([] {
        if (QWidget* shown = QApplication::activeModalWidget()) Close(shown);
      });
    }
    StartAndSettle();
    const bool struck = disk.HasStruck();
    Stop();
    ForgetExpectedDialogs();
    disk.Heal();
    return struck;
  }

  /// Chooses samples "a" and "b" for ports 1 and 2, and presses Start.
  void SetUpAAndB() {
    Menu({"Unit 1", "Sample Analysis"});
    Assign(0, L"a");
    Assign(1, L"b");
    Window().Press("Start");
  }

  /// After a start of "a" and "b" was interrupted and the program started again: the start is told as lost once,
  /// in the unit's log and in `notices`, for both ports with the points that their samples hold, or not at all, when
  /// nothing keeps a word of it. Answers whether it was told.
  static bool ExpectToldOnceOrNotAtAll(const std::vector<QString>& notices) {
    const bool lost = CountEvents(text::AnalysisLost) > 0;
    EXPECT_EQ(CountEvents(text::AnalysisLost), lost ? 1 : 0);
    EXPECT_EQ(notices.size(), lost ? 1U : 0U);
    for (const auto& [name, port] : {std::pair{L"a", 0}, {L"b", 1}}) {
      SCOPED_TRACE(CStr(name).ToUtf8());
      const auto sample = ReadSample(name);
      const int points = sample->GetCollectedData().GetTotalPointCount();
      EXPECT_EQ(sample->GetTypeWord(), points > 0 ? sample_status::Interrupted : sample_status::NoAnalysis);
      EXPECT_EQ(CountLogged(name, text::LogAnalysisInterrupted), lost ? 1 : 0);
      // Neither log names a start that is not told as lost, and the unit's log names none that the sample's does not.
      const int started = CountLogged(name, text::LogAnalysisStarted);
      EXPECT_LE(started, lost ? 1 : 0);
      EXPECT_EQ(CountEventsOf(name, text::LogAnalysisStarted), started);
      const QString line = QString("Port %1: %2.SMP has been saved with the points measured, %3 in all.")
                               .arg(port + 1)
                               .arg(QString::fromWCharArray(name))
                               .arg(points);
      for (const QString& notice : notices) EXPECT_THAT(notice.toStdString(), testing::HasSubstr(line.toStdString()));
    }
    EXPECT_NE(State(), Wizard::Running);
    return lost;
  }

  /// The notices that tell of a lost run, each closed.
  static std::vector<QString> TakeLossNotices() {
    std::vector<QString> notices = OpenNotices(text::AnalysisLost);
    while (TakeNotice(text::AnalysisLost)) {
    }
    return notices;
  }

  test::FaultyFiles disk;
  /// The loss notices that stood as the start that `StartKilledAt` killed ended.
  int noticedAtCrash = 0;

 private:
  static std::filesystem::path Home() { return std::filesystem::path(qgetenv("TARVEX_HOME").toStdString()); }

  CFileSpec unitsLog_;
  std::filesystem::path kept_ = Home().parent_path() / "kept";
};
