#include "analysis/ui/frame/analysis_frame.h"

#include "analysis/ui/frame/wizard_header.h"
#include "analysis/ui/sample_analysis_controller.h"
#include "instrument/config/inst_config_base.h"
#include "manual_control/status_views/inst_schematic_status_view.h"
#include "ui_framework/wizard/wizzard_handler.h"

namespace {
constexpr int kColumns = 175;
constexpr int kLines = 56;
}  // namespace

CAnalysisFrame::CAnalysisFrame(CSampleAnalysisController& controller, CStatusSrc& status, const CInstConfigBase& config)
    : CWizardFrameBase(controller), analysis_(controller) {
  AddPage(text::OperationPage, Operation, /*followsWizard=*/true);
  AddPage(text::InstrumentLogPage, EventLog, false);
  AddPage(text::SchematicPage, Schematic, false);
  AddPage(text::StatusPage, Status, false);
  AddPage(text::AllReadingsPage, AllReadings, false);

  SetBottomPanel(new CInstSchematicStatusView(this, status, config.GetForeColor(), config.GetBackColor()));
  controller.GetWizard()->CreateButtonBar(*this);
  SetPageHeader(controller.CreateHeader(*this));
  ShowPage(Operation);
  SetPreferredChars(kColumns, kLines);
}

CKQFrameInterface* CAnalysisFrame::CreatePageView(int id) { return analysis_.CreatePageView(*this, id); }
