#include "analysis/ui/setup/sequence_analysis_state.h"

#include "analysis/samples/sequence_port_values.h"
#include "foundation/msg_box.h"
#include "samples/sample_status.h"
#include "texts/analysis_setup.h"
#include "ui_framework/activity/instrument_frame.h"
#include "ui_framework/wizard/wizzard_handler.h"

CSequenceAnalysisState::CSequenceAnalysisState(CWizzardHandler& wizard, AnalysisSteps& steps,
                                               std::shared_ptr<CInstConfigBase> config, bool firstEntry)
    : CWizzardState(&wizard),
      CSeqViewHandler(wizard, steps),
      steps_(steps),
      config_(std::move(config)),
      firstEntry_(firstEntry) {}

void CSequenceAnalysisState::Enter() {
  ResetSequencePortValues();
  Reset();
  ReadStepList(steps_, GetStepListFile(*config_));
  ResetSampleStatus(steps_, sample_status::NoAnalysis);
  for (const auto& step : steps_) step->OpenAll(EAccessMode::Edit);
  CWizzardState::Enter();
  if (std::exchange(firstEntry_, false) && !steps_.empty()) CMsgBox::Error(text::SequenceLeftOver);
}

void CSequenceAnalysisState::Leave() {
  Reset();
  CWizzardState::Leave();
  WriteStepList(steps_, GetStepListFile(*config_));
}

CKQFrameInterface* CSequenceAnalysisState::CreateView(CInstrumentSystemFrame& frame) {
  return CreateSequencePage(&frame, *config_);
}
