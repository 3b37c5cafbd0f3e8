#pragma once

#include <QPointer>

#include "analysis/run/analysis_progress.h"
#include "analysis/run/port_use.h"
#include "platform/posted_calls.h"
#include "ui_framework/wizard/wizzard_handler.h"

class CAnalysisState;
class CInstrumentSystem5917;
class CKQBaseView;
class CSampleAnalysisController;
class CWizardHeader;

/// Leads from choosing the samples, through setting up the elevators, to the run and its review; for a sequence, from
/// step to step. It stores its progress, and takes a run up again when the program has been restarted. While it is in a
/// state the unit is busy.
class CSampleAnalysisWizard final : public CWizzardHandler {
 public:
  enum State { SelectSamples = 1, SetUpElevators = 2, Running = 3, Review = 4 };

  /// Resumes the run that was stored, if there is one. Both objects must outlive the wizard.
  CSampleAnalysisWizard(CSampleAnalysisController& controller, CInstrumentSystem5917& unit, bool sequenceMode);
  /// Leaves a run to the analyzer and to the next start of the program.
  ~CSampleAnalysisWizard() override;

  bool IsSequenceMode() const { return sequenceMode_; }
  bool IsRunning() const { return GetCurrentIndex() == Running; }
  /// Whether none of the steps that wait has a sample to analyze.
  bool CanFinishSequence() { return !sequenceMode_ || !FindReadyStep(0); }
  void SetHeader(CWizardHeader* header);

  void Enter() override;
  void Leave() override;
  /// For a start at which the analyzer turns out to run nothing: when it has lost this wizard's run, notes that in the
  /// samples that still wait, and returns to the choice of samples. False when the wizard holds no run.
  bool StartAfterInitialisation();
  /// Notes the loss in the samples of the steps that wait, once, and returns to the choice of samples.
  void CloseLostRun();
  /// Puts a step that could not start back in front of the others, and returns to the choice of samples.
  void TakeStepBack();
  /// Shows no failure.
  [[nodiscard]] bool SaveState();

  /// Makes the reports that the analysis owes for that sample, from the event loop and once no report waits; the
  /// operator is told of those that cannot be made.
  void MakeOwedReports(const CFileSpec& sample);

  /// Shows what stands in the way of an analysis, without waiting; nothing for an empty text.
  static void ShowProblems(const CStr& problems);

  void OnButton0() override;
  void OnButton1() override;
  void OnButton3() override;
  void Navigate(int button) override;
  void RefreshButtons() override;
  void OnStateChanged() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;

 private:
  std::unique_ptr<CWizzardState> CreateState(int index) override;

  void AddTransitions();
  void Resume();
  /// Makes those of the owed reports that `which` picks, later; see `MakeOwedReports`.
  void PostReports(std::function<bool(const AnalysisProgress::SOwedReports&)> which);
  /// Makes them now, except those of a sample whose analysis goes on.
  void MakeReports(const std::function<bool(const AnalysisProgress::SOwedReports&)>& which);
  void SetBusy(bool busy);
  /// Null outside the run.
  CAnalysisState* GetRunState() const;

  void PrepareSingleStep();
  bool CommitSamples();
  bool ValidateSteps();
  /// Asks whether to start samples whose quantities would be the whole sample's; true when there are none.
  bool ConfirmWholeSampleMasses() const;
  void ReopenSteps(EAccessMode mode);
  void ReleaseAllSteps();
  /// Whether a waiting step from that index on is ready. The first such step stays open.
  bool FindReadyStep(std::size_t first);
  bool TakeNextStep();
  bool CanRunNextStep();
  void CountSteps();

  CKQFrameInterface* CreateSelectionView(CInstrumentSystemFrame& frame);
  void EditReportDestinations();
  void UpdateButtonBar();

  CSampleAnalysisController& controller_;
  CInstrumentSystem5917& unit_;
  const bool sequenceMode_;
  AnalysisProgress progress_;
  SPortUse portUse_;
  /// By the steps started so far.
  PerPort<bool> usedPorts_{};
  QPointer<CWizardHeader> header_;
  bool busy_ = false;
  /// False until the choice of samples has been entered for the first time.
  bool entered_ = false;
  Lifetime lifetime_;
  PostedCalls posted_;
};
