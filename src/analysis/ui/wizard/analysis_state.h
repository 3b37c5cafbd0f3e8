#pragma once

#include <optional>

#include "analysis/run/analysis_run.h"
#include "analysis/ui/setup/seq_view_handler.h"
#include "analysis/ui/wizard/ordane_review_state.h"

class CSampleAnalysisWizard;

/// The wizard's state while one step runs. It checks and starts the step, or takes it up after a restart of the
/// program; carries the operator's requests to the `AnalysisRun`; makes the reports; and moves the wizard on at the
/// end. Meanwhile the steps that wait can be edited.
class CAnalysisState final : public COrdaneAnalysisState, public CSeqViewHandler, private AnalysisRun::Owner {
 public:
  /// For the current step of `progress`.
  CAnalysisState(CSampleAnalysisWizard& wizard, CWizardHeader* header, CInstrumentSystem5917& unit,
                 AnalysisProgress& progress);

  /// A step that cannot start sends nothing and changes no sample; the wizard then goes back, from the event loop.
  void Enter() override;
  /// In place of `Enter`, after `ReadState`.
  bool Activate() override { return Restart(); }
  void Leave() override;
  void ReadState(ByteReader& in) override;
  void WriteState(ByteWriter& out) const override;

  bool IsStarted() const { return run_ ? run_->IsStarted() : wasStarted_; }
  bool HasLostPort() const { return run_ && run_->HasLostPort(); }
  /// See `AnalysisRun::GetLossTime`.
  CDateTimeValue GetLossTime() const { return run_ ? run_->GetLossTime() : CDateTimeValue(); }
  /// Whether the step has ended and all of it has been saved.
  bool HasStepEnded() const { return run_ && run_->HasStepEnded(); }
  /// Has the wizard close the lost run once the step has ended (`CSampleAnalysisWizard::CloseLostRun`).
  void CloseWhenEnded() { closeWhenEnded_ = true; }
  void OnStepsChanged();

  void OnButton1() override { OnNext(); }
  void OnButton2() override;
  void OnButton3() override { OnCancel(); }

  void Cancel() override { CancelPorts(GetOperationMask()); }
  void Suspend() override { Operate(EAnalysisOperation::Suspend, GetOperationMask()); }
  void Resume() override { Operate(EAnalysisOperation::Resume, GetOperationMask()); }
  void Skip() override { Operate(EAnalysisOperation::Skip, GetOperationMask()); }
  bool IsOperationAllowed(EAnalysisOperation operation, int port) const override;
  /// Cancels these ports, whichever are marked. They keep their points.
  void CancelPorts(const PerPort<bool>& ports) { Operate(EAnalysisOperation::Cancel, ports); }

 private:
  void RegisterWithHeader() override;

  bool SaveProgress() override;
  void OnPortsChanged() override { UpdateOperationButtons(); }
  void OnSampleAnalysed(std::shared_ptr<COrdaneSample> sample) override;
  void OnStepEnded() override;

  bool Restart();
  /// A port without its sample is reset, which drops the analyzer's results: only the operator may decide on that.
  void ReopenSample(int port);
  void DropAbortedPorts();
  /// Opens the samples for the run; false, with the operator told, when one does not open.
  bool OpenSamples();
  /// Null, with the operator told, when a port must not run.
  std::unique_ptr<SAnalysisDefinition> BuildDefinition();
  void StartAnalysisStep();
  void OnTimer();
  /// The ports that the operator has marked.
  PerPort<bool> GetOperationMask() const;
  void Operate(EAnalysisOperation operation, const PerPort<bool>& ports);
  void UpdateOperationButtons();

  CSampleAnalysisWizard& wizard_;
  CInstrumentSystem5917& unit_;
  AnalysisProgress& progress_;
  std::shared_ptr<CAnalysisStepData> step_;
  /// As it was stored.
  bool wasStarted_ = false;
  /// `AnalysisRun::GetBegunAt` as it was stored; nothing in a state that an older program stored.
  std::optional<std::int64_t> begunAt_;
  bool closeWhenEnded_ = false;
  std::optional<AnalysisRun> run_;
  CTimeOneShot endTimer_{[this] { OnTimer(); }};
  PostedCalls posted_;
};
