#pragma once

#include "analysis/ui/setup/seq_view_handler.h"
#include "ui_framework/wizard/wizzard_state.h"

/// The wizard's state in which a sequence is put together. The steps come from the unit's step-list file, and go back
/// there when the state is left.
class CSequenceAnalysisState final : public CWizzardState, public CSeqViewHandler {
 public:
  /// With `firstEntry`, the operator is told when steps were left over.
  CSequenceAnalysisState(CWizzardHandler& wizard, AnalysisSteps& steps, std::shared_ptr<CInstConfigBase> config,
                         bool firstEntry);

  void Enter() override;
  void Leave() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  void OnButton1() override { OnNext(); }
  void OnButton2() override { CSeqViewHandler::OnButton2(); }
  void OnButton3() override { OnCancel(); }
  bool IsSequenceRunning() const override { return false; }

 private:
  AnalysisSteps& steps_;
  std::shared_ptr<CInstConfigBase> config_;
  bool firstEntry_;
};
