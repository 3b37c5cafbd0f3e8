#pragma once

#include <QActionEvent>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>

#include "chemisorption_method/sample/ordane_sample.h"
#include "degas/loopback_degas_unit.h"
#include "degas/ports/evac_backfill_cond.h"
#include "degas/status/diag_data_dsg.h"
#include "degas/status/oper_dsg_src.h"
#include "degas/system/degas_system_529.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/ui/diag_view_dsg.h"
#include "degas/ui/dsg_status_view.h"
#include "degas/ui/schematic/dsg_valves.h"
#include "degas/ui/schematic/manual_control_view_dsg.h"
#include "degas/ui/schematic/mc_ctrl_dsg_heater.h"
#include "degas/ui/unit_config_dialog.h"
#include "degas/unit/inst_config_529.h"
#include "eventlog_security/log/inst_log.h"
#include "foundation/format.h"
#include "foundation/profile.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/product_features.h"
#include "instrument/startup/init_startup_type.h"
#include "instrument/ui/comm_inst_init_dialog.h"
#include "link/layers/crc16.h"
#include "link/records/unit_log_record.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/schematic_hands.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "samples/ui/sample_forms.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_wizard.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/faulty_files.h"
#include "support/journey.h"
#include "support/script_test_run.h"
#include "texts/degas_conditions.h"
#include "texts/degas_units.h"
#include "texts/file_selector.h"
#include "texts/instrument.h"
#include "texts/messages.h"
#include "texts/shell.h"
#include "texts/windows.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/frames/container_bar.h"

/// Writes down each step that a port goes through.
struct StepRecorder final : COperDSGSnk {
  explicit StepRecorder(std::uint32_t watched) : port(watched) {}
  void OnPortStatus(std::uint32_t reported, EDSGStep step, const CStr&) override {
    if (reported == port && (steps.empty() || steps.back() != static_cast<int>(step)))
      steps.push_back(static_cast<int>(step));
  }
  std::uint32_t port;
  std::vector<int> steps;
};

/// Notes, as the analyzer's menu joins the menu bar, whether a degas unit has started or is starting.
class AnalyzerMenuWatch final : public QObject {
 public:
  AnalyzerMenuWatch() { qApp->installEventFilter(this); }
  ~AnalyzerMenuWatch() override { qApp->removeEventFilter(this); }

  bool seen = false;
  bool degasUnitBusy = false;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ActionAdded || !qobject_cast<QMenuBar*>(watched)) return false;
    if (static_cast<QActionEvent*>(event)->action()->text().remove(u'&') != "Unit 1") return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto progress = std::ranges::count_if(windows, [](const QWidget* window) {
      return window->isVisible() && dynamic_cast<const CCommInstInitDialog*>(window);
    });
    seen = true;
    degasUnitBusy = CInitStartupType::GetKind(EUnitKind::Degas).HasUnits() || progress > 1;
    return false;
  }
};

/// The program with its simulated degas unit, and the steps that an operator takes on it.
class DegasJourney : public Journey {
 protected:
  static CInstrumentSystem529& Unit() {
    CInstrumentSystem529* unit = CDrystageChain::GetChain()->GetUnitSystem(0);
    if (!unit) throw std::runtime_error("The degas unit has not started");
    return *unit;
  }

  static CDSGStatusView* StatusView() {
    QWidget* window = FindWindow("Degas Ports");
    return window ? FindIn<CDSGStatusView>(window) : nullptr;
  }

  /// Lets time pass, slowly enough for the sockets to keep up.
  [[nodiscard]] static bool RunUntil(const std::function<bool()>& done, int limitSeconds = 60) {
    return test::Clock().AdvanceUntil([&] { return test::WaitUntil(done, 1); }, std::chrono::seconds(limitSeconds));
  }

  static std::unique_ptr<COrdaneSample> Open(const CFileSpec& path) {
    return std::make_unique<COrdaneSample>(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
  }

  /// A new sample, made through File > New Sample and saved, whose degas conditions, those of the default method, wait
  /// for the operator before the backfill.
  CFileSpec NewSample(const CStr& name) {
    Menu({"File", "New Sample"});
    Enter(sample_control::SampleMass, "0.2500");
    Choose(ContainerBar::ModeSelector, "Advanced");
    SelectTab("Degas Conditions");
    SetChecked(kBackfill, true);
    SetChecked(kWaitForTheOperator, true);
    Screenshot("new sample degas conditions", &MainFrame());
    const CFileSpec path = test::HomeFile(L"samples/" + name);
    OnDialog([&] { ChooseFile(path.GetPath().ToQString()); });
    Press(ContainerBar::SaveButton);  // "Save As" while it has no file.
    EXPECT_FALSE(ForgetExpectedDialogs());
    Menu({"File", "Close"});
    return path;
  }

  /// Starts to note the steps of port 1 afresh.
  void Follow() {
    recorder_ = std::make_unique<StepRecorder>(0);
    recorder_->Register(Unit().GetStatusSource());
  }
  bool Reached(int step) const { return !recorder_->steps.empty() && recorder_->steps.back() == step; }

  /// Puts the sample on port 1 in the degas wizard and starts it.
  void Degas(const CFileSpec& sample) {
    Menu({"Degas", "Unit 1", "Degas..."});
    const Hands page = In(FindView(7031));
    OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
    page.Press(130);
    EXPECT_FALSE(ForgetExpectedDialogs());
    Press("Start");
    Settle();
  }

  /// Answers the wait before the backfill of port 1; false when the port does not become idle.
  bool Backfill() {
    EXPECT_EQ(Text(CDSGStatusView::FirstCheck), CStr(text::DegasBackfillSection).ToQString());
    Press(CDSGStatusView::FirstCheck);
    return AdvanceUntil([&] { return Reached(0); }, 20'000, 500);
  }

  static CStr LastLogLine(const CFileSpec& path) {
    const auto sample = Open(path);
    const CSampleLog& log = *sample->GetSampleLog();
    return log.GetEntryCount() > 0 ? log.GetEntry(log.GetEntryCount() - 1).text : CStr();
  }

  static constexpr int kBackfill = 230;
  static constexpr int kWaitForTheOperator = 232;
  std::unique_ptr<StepRecorder> recorder_;

  /// A sample that has not been analyzed, degassed in two steps, whose backfill waits for the operator.
  static CFileSpec MakeSample(const CStr& name) {
    const CFileSpec path = test::HomeFile(L"samples/" + name);
    COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
    CDegasCond& degas = sample.GetDegasConditions();
    degas.backfill = true;
    degas.backfillType = SDegasValues::EBackfillType::Wait;
    CDegasTableEntry second;
    second.soakTemp.SetValue(300);
    second.soakTime.SetValue(120);
    EXPECT_TRUE(degas.steps.InsertAt(second, 1));
    EXPECT_TRUE(sample.Save());
    return path;
  }
};
