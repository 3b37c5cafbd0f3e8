#include "analysis/ui/sample_analysis_controller.h"

#include "analysis/ui/frame/analysis_frame.h"
#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/wizard/sample_analysis_wizard.h"
#include "eventlog_security/log/inst_log.h"
#include "instrument/status/instrument.h"
#include "instrument/unit/instrument_system_5917.h"
#include "manual_control/schematic/manual_control_view_5917.h"
#include "manual_control/status_views/all_readings_view_5917.h"
#include "manual_control/status_views/status_view.h"
#include "ui_framework/frames/workspace.h"
#include "ui_framework/menus/menu.h"

CSampleAnalysisController::CSampleAnalysisController(CInstrumentSystem5917& unit, const SActivityDescriptor& activity)
    : CInstrumentControllerBase(unit.GetInstConfig(), activity), unit_(unit) {
  SetWizard(std::make_unique<CSampleAnalysisWizard>(*this, unit, activity.title != kSampleAnalysis.title));
  unit.AddInterruptedRunHandler([this] { return GetAnalysisWizard().StartAfterInitialisation(); });
  Start();
  if (GetAnalysisWizard().IsRunning()) ShowFrame();
  starting_ = false;
}

CSampleAnalysisWizard& CSampleAnalysisController::GetAnalysisWizard() const {
  return static_cast<CSampleAnalysisWizard&>(*GetWizard());
}

CAnalysisFrame* CSampleAnalysisController::GetAnalysisFrame() const { return static_cast<CAnalysisFrame*>(GetFrame()); }

CInstrumentSystemFrame* CSampleAnalysisController::CreateFrame() {
  CSampleAnalysisWizard& wizard = GetAnalysisWizard();
  // A set-up that was left open is not reopened: it would make the unit busy before the operator has asked for it.
  if (starting_ && !wizard.HasStoredState()) return nullptr;
  if (!wizard.HasStoredState()) wizard.Enter();
  auto* frame = new CAnalysisFrame(*this, unit_.GetInstrument().GetStatusSource(), *unit_.GetInstConfig());
  if (wizard.IsRunning()) AddStatePage();
  return frame;
}

void CSampleAnalysisController::UpdateMenuItem(CommandId command) {
  if (zMenu* menu = GetMainMenu())
    menu->EnableMenuItem(command, unit_.GetAnalyzerConfig()->IsIdle() || GetAnalysisWizard().HasStoredState());
}

void CSampleAnalysisController::OnFrameOpened(bool) {
  const CInstConfig5917& config = *unit_.GetAnalyzerConfig();
  if (!starting_) config.LogUsageEvent(*unit_.GetEventLog(), config.SuppressUsageLog());
}

CWizardHeader* CSampleAnalysisController::CreateHeader(CAnalysisFrame& frame) {
  auto* header = new CWizardHeader(frame, unit_.GetInstConfig(), unit_.GetEventLog());
  GetAnalysisWizard().SetHeader(header);
  return header;
}

CKQFrameInterface* CSampleAnalysisController::CreatePageView(CAnalysisFrame& frame, int page) {
  CInstrument& instrument = unit_.GetInstrument();
  switch (page) {
    case CAnalysisFrame::EventLog:
      return unit_.GetEventLog()->DispatchToHandler(&frame);
    case CAnalysisFrame::Schematic:
      return CreateSchematic(frame);
    case CAnalysisFrame::Status:
      return new CStatusView(&frame, instrument.GetStatusSource(), unit_.GetAnalyzerConfig());
    case CAnalysisFrame::AllReadings:
      return new CAllReadingsView5917(&frame, instrument.GetManualState());
    default:
      return nullptr;
  }
}

CKQFrameInterface* CSampleAnalysisController::CreateSchematic(CAnalysisFrame& frame) {
  auto* view = new CManualControlView5917(&frame, unit_.GetInstrument().GetManualState(), unit_.GetAnalyzerConfig());
  view->ActivateElement(schematicElement_);
  Attach(*view);
  return view;
}

void CSampleAnalysisController::OnCurrentChanged(int index) {
  if (index != CManualControlViewBase::kNoElement) schematicElement_ = index;
}

bool CSampleAnalysisController::IsOnFirstPage() const {
  return !GetFrame() || GetAnalysisFrame()->GetCurrentPage() == CAnalysisFrame::Operation;
}

bool CSampleAnalysisController::IsOnStatePage() const {
  return GetFrame() && GetAnalysisFrame()->GetCurrentPage() == CAnalysisFrame::Sequence;
}

void CSampleAnalysisController::AddStatePage() {
  if (GetFrame() && GetAnalysisWizard().IsSequenceMode())
    GetAnalysisFrame()->AddPage(text::SequencePage, CAnalysisFrame::Sequence, /*followsWizard=*/true);
}

void CSampleAnalysisController::RemoveStatePage() {
  const bool wasShown = IsOnStatePage();
  if (GetFrame()) GetAnalysisFrame()->RemovePage(CAnalysisFrame::Sequence);
  if (wasShown) GetAnalysisFrame()->ShowPage(CAnalysisFrame::Operation);
}

void AddAnalyses(CInstrumentSystem5917& unit) {
  unit.AddController<CSampleAnalysisController>(unit, kSampleAnalysis);
  unit.AddController<CSampleAnalysisController>(unit, kSequenceAnalysis);
}
