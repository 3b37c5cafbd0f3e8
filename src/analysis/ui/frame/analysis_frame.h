#pragma once

#include "analysis/ui/frame/wizard_frame_base.h"

class CInstConfigBase;
class CSampleAnalysisController;
class CStatusSrc;

/// The window of an analysis: the wizard or one of the unit's views, above a strip that tells what each port is doing.
class CAnalysisFrame final : public CWizardFrameBase {
 public:
  enum Page { Operation = 0, EventLog = 1, Schematic = 2, Status = 3, AllReadings = 4, Sequence = 5 };

  CAnalysisFrame(CSampleAnalysisController& controller, CStatusSrc& status, const CInstConfigBase& config);

 private:
  CKQFrameInterface* CreatePageView(int id) override;

  CSampleAnalysisController& analysis_;
};
