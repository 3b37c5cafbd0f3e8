#include <algorithm>
#include <cmath>

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "foundation/option_flags.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_views/report_frame.h"
#include "samples/sample_status.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_states.h"
#include "script_tests/ui/step_editor.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "support/script_test_run.h"
#include "texts/report_model.h"
#include "texts/script_tests.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/views/form_view.h"

// A service engineer writes a script test of a degas unit from nothing, gives it a report with a table, a graph and
// statistics, runs it on the unit, and finds the same report when the saved test is opened again.

namespace {

constexpr int kTestWindowPage = 1050;
constexpr int kStepKinds = 1053;
constexpr int kReportOptionsPage = 1054;
constexpr int kDataReportForm = 1055;
constexpr int kServiceTestPage = 1060;
constexpr int kSaveTestAs = 1663;
// The statistics' switches on the form of 1-D statistics.
constexpr int kMean = 1820;
constexpr int kStandardDeviation = 1821;
constexpr int kMinimum = 1823;
constexpr int kMaximum = 1824;

class AuthoredScriptTest : public Journey {
 protected:
  static CInstrumentSystem529& Unit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }
  static CServiceTestWizard& ServiceWizard() {
    for (const auto& controller : Unit().GetControllers()) {
      auto* service = dynamic_cast<CServiceTestController*>(controller.get());
      if (service && service->GetKind() == EServiceTestKind::Analysis) return service->GetServiceWizard();
    }
    throw std::runtime_error("no service test");
  }

  /// Opens the shipped example in the test window and saves it as `path`; the window's page.
  QWidget* SaveExampleAs(const CFileSpec& path) {
    OnDialog([&] { ChooseFile("Example Readings.DAV-529"); });
    Menu({"Degas", "Unit 1", "Open Script Tests..."});
    QWidget* page = FindView(kTestWindowPage);
    if (!page) throw std::runtime_error("no test window");
    OnDialog([&] { ChooseFile(path.GetPath().ToQString()); });
    In(page).Press(kSaveTestAs);
    return page;
  }

  /// Runs the test of the script folder as a service test on the unit, to its end.
  CServiceTestWizard& RunAsServiceTest(const QString& file) {
    Menu({"Degas", "Unit 1", "Run Service Test..."});
    QWidget* choice = FindView(kServiceTestPage);
    if (!choice) throw std::runtime_error("no choice of a service test");
    OnDialog([&] { ChooseFile(file); });
    In(choice).Press(port_control::FirstBrowse);
    EXPECT_FALSE(ForgetExpectedDialogs());
    Press("Start");
    CServiceTestWizard& wizard = ServiceWizard();
    EXPECT_TRUE(AdvanceUntil([&] { return test::HasRunEnded(wizard); }, 240'000));
    return wizard;
  }

  /// Inserts a step of this kind at the selected line of the steps, filling in its own form with `fill`.
  void InsertStep(QWidget* page, const QString& kind, int form, const std::function<void()>& fill) {
    OnDialog(kStepKinds, [&] {
      Choose(1510, kind);
      Press("OK");
    });
    OnDialog(form, [&] {
      fill();
      Press("OK");
    });
    In(page).Press(step_control::StepInsert);
    EXPECT_FALSE(ForgetExpectedDialogs()) << kind.toStdString();
  }

  /// The pages of the report that the report window shows, each as its title and rows, and what else each holds.
  static QStringList Shown(const CReportModel& model) {
    QStringList shown;
    for (const auto& page : model.GetPages()) {
      shown << page->GetName().ToQString();
      shown << test::PageRows(*page);
      for (const auto& item : page->GetItems()) {
        if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get()))
          shown << QString("graph %1 with %2 points")
                       .arg(graph->GetTitleItem().GetText().ToQString())
                       .arg(graph->GetCurve(0) ? graph->GetCurve(0)->GetPointCount() : -1);
      }
    }
    return shown;
  }
};

TEST_F(AuthoredScriptTest, IsWrittenRunWithATableAGraphAndStatisticsAndReopenedWithTheSameReport) {
  Start();
  OnDialog([&] {
    Type(1014, "qor.lab");
    Press("OK");
  });
  Menu({"Options", "Service Mode"});
  ASSERT_TRUE(IsOptionSet(EOption::ServiceMode));

  // The new test starts as a copy of the shipped example, saved under its own name, without its steps.
  const CFileSpec path(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText() + L"leak.DAV-529");
  QWidget* page = SaveExampleAs(path);
  EXPECT_FALSE(ForgetExpectedDialogs());
  ASSERT_NE(FindWindow("leak.DAV-529"), nullptr);
  OnMessage(text::ConfirmClearAllSteps, "Yes");
  In(page).Press(step_control::StepClearAll);
  EXPECT_EQ(In(page).Items(step_control::StepList), QStringList{""});

  // Four readings of the pressure and heater 1.
  using namespace step_control;
  InsertStep(page, "Repeat", 7043, [&] { Enter(154, "4"); });
  In(page).Choose(StepList, 1);
  InsertStep(page, "Store values", 7045, [&] {
    Enter(179, "Readings");
    SetChecked(181, true);
    SetChecked(186, true);
  });
  const QStringList steps = In(page).Items(StepList);
  ASSERT_EQ(steps.size(), 4) << steps.join(u'\n').toStdString();
  EXPECT_TRUE(steps[1].startsWith("  2    Store values in Readings")) << steps[1].toStdString();
  Screenshot("authored steps", &MainFrame());

  // Its report: a table, a graph and the statistics of the pressure.
  Choose(ContainerBar::ModeSelector, "Advanced");
  Settle();
  SelectTab("Script Test Report Options");
  QWidget* options = FindView(kReportOptionsPage);
  ASSERT_NE(options, nullptr);
  OnMessage(text::ConfirmDeleteAllReports, "Yes");
  In(options).Press(report_list_control::DeleteAll);
  EXPECT_EQ(In(options).Items(report_list_control::Reports), QStringList{""});
  OnDialog(kDataReportForm, [&] {
    Enter(1551, "Leak check");
    Choose(1550, "Readings");
    OnDialog(1056, [&] { Press("OK"); });
    Press(1552);
    OnDialog(1057, [&] { Press("OK"); });
    Press(1553);
    OnDialog(1064, [&] {
      EXPECT_EQ(Text(1570), "Pressure");
      for (const int shown : {kMean, kStandardDeviation, kMinimum, kMaximum}) SetChecked(shown, true);
      Press("OK");
    });
    Press(1554);
    EXPECT_EQ(Items(1560), (QStringList{"Table", "Graph", "1-D Statistics", ""}));
    Screenshot("authored data report");
    Press("OK");
  });
  In(options).Press(report_list_control::AddData);
  EXPECT_FALSE(ForgetExpectedDialogs());
  Press(ContainerBar::SaveButton);
  Settle();
  ASSERT_TRUE(path.Exists());
  Menu({"File", "Close All"});

  // It runs as a service test on the unit.
  CServiceTestWizard& wizard = RunAsServiceTest("leak.DAV-529");
  Settle();
  Screenshot("authored test run", &MainFrame());
  const CScrSample* ran = wizard.GetSamples()->GetScriptTestSample(0).get();
  ASSERT_NE(ran, nullptr);
  EXPECT_EQ(ran->GetTypeWord(), sample_status::Complete);
  ASSERT_EQ(ran->GetScrCollectedData().GetTable(0).GetEntryCount(), 4U);
  CReportModel atTheEnd;
  const_cast<CScrSample*>(ran)->FillReport(atTheEnd);
  const QStringList reported = Shown(atTheEnd);
  In(FindWindow("Service Test")).Press("Close");
  Settle();

  // The report tables the four readings and draws them; its statistics are those of the tabled pressures, with the
  // standard deviation of divisor n.
  const auto table = reported.indexOf("Table");
  ASSERT_GE(table, 0) << reported.join(u'\n').toStdString();
  std::vector<double> pressures;
  for (const QString& row : reported.mid(table + 1, 4)) pressures.push_back(row.section(u' ', 1, 1).toDouble());
  ASSERT_EQ(pressures.size(), 4U);
  double sum = 0;
  double squares = 0;
  for (const double p : pressures) {
    sum += p;
    squares += p * p;
  }
  const double mean = sum / 4;
  const auto stat = [](const char* name, double value) {
    return QString("%1: %2 mmHg").arg(name).arg(value, 0, 'f', 4);
  };
  EXPECT_THAT(reported, testing::IsSupersetOf(
                            {stat("Mean", mean), stat("Standard deviation", std::sqrt(squares / 4 - mean * mean)),
                             stat("Minimum", std::ranges::min(pressures)), stat("Maximum", std::ranges::max(pressures)),
                             QString("graph Graph with 4 points")}))
      << reported.join(u'\n').toStdString();

  // Opened again after a restart, the saved test gives the same report.
  ClearOption(EOption::ServiceMode);
  Restart();
  SetOption(EOption::ServiceMode);
  OnDialog([&] { ChooseFile("leak.DAV-529"); });
  OnDialog(2232, [&] { Press("OK"); });
  Menu({"Degas", "Unit 1", "Run Script Test Reports..."});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  Screenshot("authored test report", &MainFrame());
  EXPECT_EQ(Shown(frame->GetModel()), reported);
  ClearOption(EOption::ServiceMode);
}

TEST_F(AuthoredScriptTest, AContinuousRecordingWrittenInTheEditorRecordsARowAtEachOfItsIntervals) {
  Start();
  SetOption(EOption::ServiceMode);
  const CFileSpec path(GetFileSubsystem()->GetDirectory(EDirectoryKind::Script).GetFolderText() +
                       L"continuous.DAV-529");
  QWidget* page = SaveExampleAs(path);
  OnMessage(text::ConfirmClearAllSteps, "Yes");
  In(page).Press(step_control::StepClearAll);

  // Start recording the pressure and heater 1 every 5 s under the recording's own name, wait 42 s, end the recording.
  using namespace step_control;
  InsertStep(page, "Start recording", 7044, [&] {
    EXPECT_EQ(Text(179), "Continuous");
    Enter(180, "5");
    SetChecked(181, true);
    SetChecked(186, true);
  });
  In(page).Choose(StepList, 1);
  InsertStep(page, "Wait", 7041, [&] {
    Press(237);
    Enter(249, "42");
  });
  const QStringList steps = In(page).Items(StepList);
  ASSERT_EQ(steps.size(), 4) << steps.join(u'\n').toStdString();
  Screenshot("continuous steps", &MainFrame());
  Press(ContainerBar::SaveButton);
  Settle();
  Menu({"File", "Close All"});

  CServiceTestWizard& wizard = RunAsServiceTest("continuous.DAV-529");
  auto* ran = const_cast<CScrSample*>(wizard.GetSamples()->GetScriptTestSample(0).get());
  ASSERT_NE(ran, nullptr);
  CScrCollTableData& table = ran->GetScrCollectedData().GetTable(0);
  // From its start through the 42 s wait and the unit's steps on either side: a row at 0, 5, ... 40 s, and one at
  // 45 s when the end comes after it.
  ASSERT_GE(table.GetEntryCount(), 9U);
  ASSERT_LE(table.GetEntryCount(), 10U);
  EXPECT_EQ(table.GetValuesPerRow(), 2U);
  const auto time = [&](std::uint32_t row) {
    const std::span<const std::uint8_t> entry = table.GetEntry(row);
    return entry.size() < 4 ? 0U : entry[0] | entry[1] << 8U | entry[2] << 16U | static_cast<unsigned>(entry[3]) << 24U;
  };
  for (std::uint32_t row = 1; row < table.GetEntryCount(); ++row) EXPECT_EQ(time(row) - time(row - 1), 5000U) << row;
  Screenshot("continuous run", FindWindow("Service Test"));
  In(FindWindow("Service Test")).Press("Close");
  ClearOption(EOption::ServiceMode);
}

}  // namespace
