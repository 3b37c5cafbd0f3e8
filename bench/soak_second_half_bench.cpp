#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <fstream>

#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "degas/system/drystage_chain.h"
#include "degas/system/instrument_system_529.h"
#include "degas/unit/inst_config_529.h"
#include "foundation/option_flags.h"
#include "report_views/report_frame.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/service/service_test_samples.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "script_tests/ui/service/service_test_states.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/figure.h"
#include "support/journey.h"
#include "texts/degas_units.h"

namespace {

constexpr int kSettlingRounds = 20;
constexpr int kRounds = 120;  // 100 of each kind after the settling ones.

double ResidentPages() {
  double size = 0;
  double resident = 0;
  if (!(std::ifstream("/proc/self/statm") >> size >> resident)) qFatal("The memory in use cannot be read");
  return resident;
}

/// A service engineer who, on the demo degas unit, degasses a new sample and then runs a fresh copy of the shipped
/// script test, again and again.
class Soak final : public Journey {
 public:
  double MeasureGrowth() {
    Start();
    SetOption(EOption::ServiceMode);
    double settled = 0;
    for (int round = 1; round <= kRounds; ++round) {
      Degas();
      RunScriptTest(round);
      if (round == kSettlingRounds) settled = ResidentPages();
    }
    const double growth = ResidentPages() / settled;
    ClearOption(EOption::ServiceMode);
    Stop();
    return growth;
  }

 private:
  void TestBody() override {}

  static CInstrumentSystem529& Unit() { return *CDrystageChain::GetChain()->GetUnitSystem(0); }
  static CFileSpec InFolder(EDirectoryKind kind, const CStr& name) {
    return CFileSpec(GetFileSubsystem()->GetDirectory(kind).GetFolderText() + name);
  }

  /// Through the degas wizard, on port 1, to the port's end, and the notice that the port is free read and closed. The
  /// sample's own conditions backfill by themselves.
  void Degas() {
    const CFileSpec path = InFolder(EDirectoryKind::Sample, L"degassed.SMP");
    {
      COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Edit);
      if (!sample.Save()) qFatal("The sample cannot be saved");
    }
    Menu({"Degas", "Unit 1", "Degas..."});
    OnDialog([&] { ChooseFile(path.GetPath().ToQString()); });
    In(FindView(7031)).Press(130);
    Press("Start");
    Settle();
    const bool ended = AdvanceUntil([] { return !Unit().GetConfig()->IsPortActive(0); }, 600'000, 500);
    if (!ended) qFatal("The degas did not end");
    {
      const COrdaneSample sample(&GetFileSubsystem()->GetFileManager(), path, EAccessMode::Read);
      if (sample.GetTypeWord() != sample_status::Degassed) qFatal("The sample is not degassed");
    }
    const auto told = [](const QLabel* label) { return test::MatchesText(label->text(), text::PortFreed); };
    QDialog* notice = nullptr;
    for (QDialog* dialog : MainFrame().findChildren<QDialog*>()) {
      if (dialog->isVisible() && std::ranges::any_of(dialog->findChildren<QLabel*>(), told)) notice = dialog;
    }
    if (!notice || !Close(notice)) qFatal("The port's end was not told");
    path.Delete();
  }

  /// Through Run Service Test, to the end of the run, whose report is looked at and closed with the test's window. Each
  /// copy has a name of its own, as the folder's list may know a file by its name and time to the second.
  void RunScriptTest(int round) {
    const CStr name = CStr(L"soak ") + CStr::FromInt(round) + L".DAV-529";
    const CFileSpec copy = InFolder(EDirectoryKind::Script, name);
    const CFileSpec example = InFolder(EDirectoryKind::Script, L"Example Readings.DAV-529");
    if (!QFile::copy(example.GetPath().ToQString(), copy.GetPath().ToQString())) qFatal("The test cannot be copied");
    Menu({"Degas", "Unit 1", "Run Service Test..."});
    OnDialog([&] { ChooseFile(name.ToQString()); });
    In(FindView(1060)).Press(port_control::FirstBrowse);
    Press("Start");
    CServiceTestWizard& wizard = Wizard();
    const bool ended = AdvanceUntil(
        [&] {
          const CServiceTestAnalysisState* run = wizard.GetRunState();
          return run && run->IsComplete();
        },
        600'000);
    if (!ended) qFatal("The script test did not end");
    {
      const auto test = wizard.GetSamples()->GetScriptTestSample(0);
      if (!test || test->GetScrCollectedData().GetTable(0).GetEntryCount() != 3) qFatal("The test's rows are missing");
    }
    auto* report = FindIn<CReportFrame>(&MainFrame());
    if (!report || !Close(report)) qFatal("The test's report did not open");
    In(FindWindow("Service Test")).Press("Close");
    Settle();
    if (wizard.IsActive()) qFatal("The service test did not close");
    copy.Delete();
    copy.WithExtension(L".ECD").Delete();
  }

  static CServiceTestWizard& Wizard() {
    for (const auto& controller : Unit().GetControllers()) {
      auto* service = dynamic_cast<CServiceTestController*>(controller.get());
      if (service && service->GetKind() == EServiceTestKind::Analysis) return service->GetServiceWizard();
    }
    qFatal("The unit has no service test");
  }
};

}  // namespace

BENCH_FIGURE(soak_second_half) {
  QLoggingCategory::setFilterRules("default.warning=false");  // The offscreen platform complains about every dialog.
  return Soak().MeasureGrowth();
}
