#include "support/analysis_journey.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "analysis/ui/frame/analysis_state_prompt.h"
#include "analysis/ui/sample_analysis_controller.h"
#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "eventlog_security/log/inst_log.h"
#include "instrument/unit/instrument_system_5917.h"
#include "samples/sample_log.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/loopback_analyzer.h"
#include "texts/file_selector.h"

namespace {

std::unique_ptr<COrdaneSample> Open(const CFileSpec& file, EAccessMode mode) {
  auto sample = std::make_unique<COrdaneSample>(&GetFileSubsystem()->GetFileManager(), file, mode);
  if (!sample->IsValid()) throw std::runtime_error(file.GetPath().ToUtf8() + " does not open");
  return sample;
}

}  // namespace

CInstrumentSystem5917& AnalysisJourney::Unit() { return *GetAnalyzerUnitSystem(0); }

CSampleAnalysisWizard& AnalysisJourney::GetWizard(bool sequence) {
  for (const auto& controller : Unit().GetControllers()) {
    auto* wizard = dynamic_cast<Wizard*>(controller->GetWizard());
    if (wizard && wizard->IsSequenceMode() == sequence) return *wizard;
  }
  throw std::runtime_error("The unit has no analyses");
}

QWidget* AnalysisJourney::AnalysisWindow() {
  for (const auto& controller : Unit().GetControllers()) {
    if (dynamic_cast<CSampleAnalysisController*>(controller.get()) && controller->GetFrame())
      return controller->GetFrame();
  }
  return nullptr;
}

int AnalysisJourney::State() { return GetWizard(GetWizard(true).HasStoredState()).GetCurrentIndex(); }

CFileSpec AnalysisJourney::SampleFile(const CStr& name) {
  return CFileSpec(FolderOf(EFileCategory::Sample).GetFolderText() + name + L".SMP");
}

void AnalysisJourney::MakeSample(const CStr& name, const std::function<void(COrdaneSample&)>& change) {
  const auto sample = Open(SampleFile(name), EAccessMode::Edit);
  if (change) change(*sample);
  if (!sample->Save()) throw std::runtime_error("The sample was not saved");
}

std::unique_ptr<COrdaneSample> AnalysisJourney::ReadSample(const CStr& name) {
  return Open(SampleFile(name), EAccessMode::Read);
}

int AnalysisJourney::CountLogged(const CStr& name, TextId text) {
  const auto sample = ReadSample(name);
  const CSampleLog& log = *sample->GetSampleLog();
  int count = 0;
  for (int line = 0; line < log.GetEntryCount(); ++line) count += test::MatchesText(log.GetEntry(line).text, text);
  return count;
}

int AnalysisJourney::CountEvents(TextId text) {
  const NInstLog::SQuery query{.MessageNums = {NInstLog::message::Analysis}};
  int count = 0;
  for (auto event = Unit().GetEventLog()->CreateIterator(NInstLog::kNoLimit, query); !event.AtEnd(); event.Next())
    count += test::MatchesText(event.Current().Text, text);
  return count;
}

void AnalysisJourney::Assign(int port, const CStr& name) {
  OnDialog([this, name] { ChooseFile(SampleFile(name).GetPath().ToQString()); });
  if (!SampleFile(name).Exists()) OnMessage(text::SelectorConfirmCreate);
  Window().Press(port_control::FirstBrowse + port);
}

void AnalysisJourney::StartRun() {
  Window().Press("Start");
  if (State() != Wizard::SetUpElevators) throw std::runtime_error("The samples were refused");
  Window().Press("Next >");
}

void AnalysisJourney::ExpectRefusal(TextId reason, const QString& button) {
  Window().Press(button);
  EXPECT_EQ(State(), Wizard::SelectSamples);
  for (QDialog* dialog : MainFrame().findChildren<QDialog*>()) {
    const auto* lines = dialog->findChild<QPlainTextEdit*>();
    if (!lines || !dialog->isVisible()) continue;
    EXPECT_TRUE(test::MatchesText(lines->toPlainText(), reason)) << CStr(lines->toPlainText());
    Close(dialog);
    return;
  }
  ADD_FAILURE() << "No reason was given";
}

void AnalysisJourney::StartSamples(const std::vector<CStr>& names) {
  Menu({"Unit 1", "Sample Analysis"});
  for (int port = 0; port < std::ssize(names); ++port) Assign(port, names[port]);
  StartRun();
}

void AnalysisJourney::Operate(const QString& button, const std::vector<int>& ports) {
  Window().Press(button);
  const Hands prompt = In(FindView(kPromptForm));
  for (int port = 0; std::cmp_less(port, kAnalyzerPorts); ++port) {
    const int box = CAnalysisStatePromptBase::FirstPort + port;
    const bool wanted = std::ranges::count(ports, port) > 0;
    if (prompt.IsChecked(box) != wanted) prompt.Press(box);
  }
  prompt.Press("OK");
}

bool AnalysisJourney::RunUntil(const std::function<bool()>& done, int limitSeconds) {
  return AdvanceUntil([&] { return test::WaitUntil(done, 1); }, limitSeconds * 1000);
}
