#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimeEdit>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <optional>

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/wizard_frame_base.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "degas/loopback_degas_unit.h"
#include "degas/script/script_dsg.h"
#include "degas/steps/record_steps.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "eventlog_security/log/event.h"
#include "eventlog_security/log/inst_log.h"
#include "eventlog_security/log/log_data.h"
#include "foundation/byte_stream.h"
#include "foundation/format.h"
#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/subset_store.h"
#include "foundation/storage/subset_types.h"
#include "link/channels/scr_notify.h"
#include "link/layers/crc16.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_states.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/script_test_run.h"
#include "texts/analysis.h"
#include "texts/diagnostics.h"
#include "texts/messages.h"
#include "texts/report_views.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "texts/shell.h"
#include "ui_framework/files/file_status.h"

constexpr int kDegas = 1;
const QStringList kServiceTest{"Degas", "Unit 1", "Run Service Test..."};
const QStringList kDiagnostics{"Degas", "Unit 1", "Run Diagnostic Test..."};

/// The status of a script test's file and the rows of its first recording, as another reader finds them on the disk.
inline std::pair<std::uint16_t, std::uint32_t> StatusAndRowsOnDisk(const CFileSpec& data) {
  CFileManager manager(L"5917", true);
  const CScrSample test(kDegas, &manager, data, EAccessMode::Read, false);
  return std::pair(test.GetTypeWord(), test.GetScrCollectedData().GetTable(0).GetEntryCount());
}

/// The texts that reach a unit's event log while it lives.
struct EventTexts final : NInstLog::CObserver {
  explicit EventTexts(CInstLog& log) : log_(&log) { log.AddObserver(this); }
  ~EventTexts() override { Stop(); }
  /// Before the program ends, which deletes the log.
  void Stop() {
    if (log_) log_->RemoveObserver(this);
    log_ = nullptr;
  }
  void OnEvent(const NInstLog::CEvent& event) override { texts.push_back(event.Text); }
  int Count(const CStr& text) const { return static_cast<int>(std::ranges::count(texts, text)); }

  CInstLog* log_;
  std::vector<CStr> texts;
};

/// What a sink of the unit's scripts last heard of the running script.
struct ScriptTextSink final : CScrStateNotify {
  explicit ScriptTextSink(CScrCommTransport* transport) : CScrStateNotify(transport) { Register(); }
  void OnScriptText(const CStr& /*name*/, CScrAnlScript* told) override { script = told; }

  CScrAnlScript* script = nullptr;
};

class ServiceTestJourney : public Journey {
 protected:
  /// Lets a scheduled run go on until its second test has taken the unit from the first; the window of the run, or
  /// none when it does not come to that.
  QWidget* RunUntilTheSecondTest(CServiceTestWizard& wizard) {
    const CServiceTestAnalysisState* first = nullptr;
    if (!AdvanceUntil([&] { return (first = wizard.GetRunState()) != nullptr; }, 60'000)) return nullptr;
    const auto second = [&] {
      const CServiceTestAnalysisState* run = wizard.GetRunState();
      return run && run != first;
    };
    if (!AdvanceUntil(second, 600'000)) return nullptr;
    Settle();
    return FindWindow("Diagnostics - Degas");
  }

  static CFileSpec InFolder(EDirectoryKind kind, const CStr& name) {
    return CFileSpec(GetFileSubsystem()->GetDirectory(kind).GetFolderText() + name);
  }
  static CFileSpec Example() { return InFolder(EDirectoryKind::Script, L"Example Readings.DAV-529"); }
  /// A copy of the example among the templates, saved with what `change` makes of it; empty when it cannot be made.
  static CFileSpec SavedCopyOfTheExample(const CStr& name, const std::function<void(CScrSample&)>& change) {
    const CFileSpec copy = InFolder(EDirectoryKind::ScriptTemplate, name);
    if (!QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString())) return {};
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), copy, EAccessMode::Edit);
    change(test);
    return test.Save() ? copy : CFileSpec();
  }

  static CInstrumentSystem529& Unit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }
  static CServiceTestController& Controller(EServiceTestKind kind) {
    for (const auto& controller : Unit().GetControllers()) {
      auto* service = dynamic_cast<CServiceTestController*>(controller.get());
      if (service && service->GetKind() == kind) return *service;
    }
    throw std::runtime_error("no such service test");
  }
  static CServiceTestWizard& Wizard(EServiceTestKind kind) { return Controller(kind).GetServiceWizard(); }
  /// Whether the run of the service test has ended.
  static bool IsComplete() { return test::HasRunEnded(Wizard(EServiceTestKind::Analysis)); }

  /// Runs until the run page has its buttons again.
  bool RunToTheEnd(EServiceTestKind kind) {
    return AdvanceUntil([&] { return test::HasRunEnded(Wizard(kind)); }, 240'000);
  }

  static constexpr std::int64_t kSunday1March2026 = 1772323200;  // 00:00, and journeys run in UTC.
  static inline const QStringList kEditSchedule{"Degas", "Unit 1", "Edit Diagnostic Schedule..."};

  /// Gives one entry of the schedule a window and tests in the editor, which `more` may go on with, and confirms it.
  void ScheduleEntry(const QString& frequency, QTime from, QTime to, const QStringList& tests,
                     const std::function<void()>& more = {}) {
    OnDialog(2333, [&] {
      Press(frequency);
      qobject_cast<QTimeEdit*>(Control(2340))->setTime(from);
      qobject_cast<QTimeEdit*>(Control(2341))->setTime(to);
      for (const QString& test : tests) {
        Choose(2342, test);
        Press("Add");
      }
      if (more) more();
      Press("OK");
    });
    Menu(kEditSchedule);
    EXPECT_FALSE(ForgetExpectedDialogs());
    Settle();
  }

  /// The texts of the modal message box that stands.
  static QString MessageText() {
    QStringList texts;
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) texts << label->text();
    return texts.join('\n');
  }

  static inline const QStringList kProblemPackage{"Degas", "Unit 1", "Create Problem Package..."};

  /// Restarts the program and ends it again once the problem package's dialog has shown the name of its contacts.
  void ExpectContactNameAfterRestart(const QString& name) {
    Restart();
    OnDialog(2511, [&] {
      EXPECT_EQ(Text(2500), name);
      Press("Cancel");
    });
    Menu(kProblemPackage);
    EXPECT_FALSE(ForgetExpectedDialogs());
    EXPECT_TRUE(Exit());
  }

  /// How many notices that show `text` stand open.
  static int CountNotices(TextId text) {
    const auto shows = [text](const QLabel* label) { return test::MatchesText(label->text(), text); };
    return static_cast<int>(std::ranges::count_if(MainFrame().findChildren<QDialog*>(), [&](const QDialog* notice) {
      return notice->isVisible() && std::ranges::any_of(notice->findChildren<QLabel*>(), shows);
    }));
  }

  /// A copy of the example in the template folder, described as "Asks first", that wants to be asked about when it is
  /// scheduled.
  static bool AddTestThatAsksFirst() {
    const CFileSpec asks = InFolder(EDirectoryKind::Script, L"asks.DAV-529");
    if (!QFile::copy(Example().GetPath().ToQString(), asks.GetPath().ToQString())) return false;
    CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), asks, EAccessMode::Edit);
    test.GetScrSampleInfo().askBeforeRun = true;
    test.GetScrSampleInfo().SetFieldValue(1, L"Asks first");
    return test.Save();
  }

  /// Starts the program and runs a copy of the example as a service test, in service mode; the test's window once it
  /// runs, or null.
  QWidget* RunCopyOfTheExample() {
    Start();
    SetOption(EOption::ServiceMode);
    const CFileSpec copy = InFolder(EDirectoryKind::Script, L"copy.DAV-529");
    if (!QFile::copy(Example().GetPath().ToQString(), copy.GetPath().ToQString())) return nullptr;
    Menu(kServiceTest);
    OnDialog([&] { ChooseFile("copy.DAV-529"); });
    In(FindView(1060)).Press(port_control::FirstBrowse);
    Press("Start");
    const auto& samples = Wizard(EServiceTestKind::Analysis).GetSamples();
    if (!AdvanceUntil([&] { return samples->GetPortRunState(0) == EPortActivity::Running; }, 60'000)) return nullptr;
    return FindWindow("Service Test");
  }

  /// Starts a diagnostic of the example readings, without its reports, in a program that runs.
  void StartTheExampleDiagnostic() {
    Menu(kDiagnostics);
    In(FindView(2126)).Choose(1668, "Example readings");
    In(FindView(2126)).SetChecked(1460, false);
    Press("Start");
  }

  /// Starts the program at 10:00 with a daily entry from 9:00 to 12:00 for the example, and lets the scheduled run go
  /// on until its test has saved its first row; the test's file, or none.
  CFileSpec RunAScheduledTestToItsFirstRow() {
    test::Clock().SetNow(kSunday1March2026 + 10 * 3600);
    Start();
    ScheduleEntry("Daily", QTime(9, 0), QTime(12, 0), {"Example readings"});
    CServiceTestWizard& wizard = Wizard(EServiceTestKind::Scheduled);
    Advance(60'000);
    Settle();
    if (!AdvanceUntil([&] { return wizard.GetSamples()->GetScriptTestSample(0) != nullptr; }, 60'000)) return {};
    const CFileSpec data = wizard.GetSamples()->GetScriptTestSample(0)->GetFileSpec();
    if (!AdvanceUntil([&] { return StatusAndRowsOnDisk(data).second == 1; }, 120'000)) return {};
    return data;
  }

  /// How many lines of the unit's log read so.
  static int Logged(const CStr& text) { return CountIn(*Unit().GetEventLog(), text); }
  /// The same, of what the unit's log file holds: a line that waits for the file is not yet there.
  static int LoggedOnDisk(const CStr& text) { return CountIn(*MakeFileLog(Unit().GetConfig()), text); }
  static int CountIn(const CInstLog& log, const CStr& text) {
    int count = 0;
    const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}};
    for (auto entry = log.CreateIterator(NInstLog::kNoLimit, query); !entry.AtEnd(); entry.Next())
      count += entry.Current().Text == text;
    return count;
  }

  static int CountEntries(const CScrSample& test, TextId text) {
    const CStr expected = LoadFormat(text) % test.GetFileSpec().GetPath();
    int count = 0;
    for (int index = 0; index < test.GetSampleLog()->GetEntryCount(); ++index)
      count += test.GetSampleLog()->GetEntry(index).text == expected ? 1 : 0;
    return count;
  }
};

/// A test of the script folder with `count` steps that each store every reading, under one recording or one each.
inline CFileSpec WriteStoringTest(const CFileSpec& path, int count, bool recordingEach) {
  CScrSample test(kDegas, &GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
  CScrAnlScript& script = test.GetAnalysisCond().GetScript();
  std::array<bool, CScrDSGStoreRecording::kChannels> channels{};
  std::fill_n(channels.begin(), CScrDSGStoreRecording::kEnteredPressure, true);
  for (int step = 0; step < count; ++step) {
    auto store = std::make_unique<CScrDSGStoreRecording>();
    store->Data().SetSelection(recordingEach ? L"R" + CStr::FromInt(step) : CStr(L"R"), channels);
    store->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(store), script.GetStepCount());
  }
  EXPECT_TRUE(test.Save());
  return path;
}
