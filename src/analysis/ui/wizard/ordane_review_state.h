#pragma once

#include <QPointer>
#include <memory>

#include "analysis/run/analysis_state_interface.h"
#include "manual_control/live_graph/live_graph_source.h"
#include "ui_framework/wizard/wizzard_state.h"

class CAnalysisSamplesData;
class CWizardHeader;

/// The wizard's state after a run: it shows the samples' isotherms and offers their reports.
class COrdaneReviewState : public CWizzardState, private CLiveGraphSource {
 public:
  /// `header` is null while the wizard has no window.
  COrdaneReviewState(CWizzardState& owner, CWizardHeader* header, std::shared_ptr<CAnalysisSamplesData> samples);

  /// The wizard has a new window.
  virtual void SetHeader(CWizardHeader* header);

  /// Opens the samples for reading, until the state is left.
  void Enter() override;
  void Leave() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;
  void OnButton1() override { Navigate(wizard_button::Next); }
  void OnButton3() override { Navigate(wizard_button::Cancel); }
  EKind GetStateKind() const override { return EKind::Composite; }
  void ReadState(ByteReader& in) override;
  void WriteState(ByteWriter& out) const override;

 protected:
  CWizardHeader* GetHeader() const;
  CAnalysisSamplesData& GetSamples() const { return *samples_; }
  /// Has the header show this state's buttons.
  virtual void RegisterWithHeader();
  /// What the header's operation buttons act on; none for a review.
  virtual CAnalysisStateInterface* GetOperations() { return nullptr; }

 private:
  int GetPortCount() const override;
  CollectedData* GetCollectedData(int port) override;

  QPointer<CWizardHeader> header_;
  std::shared_ptr<CAnalysisSamplesData> samples_;
};

/// The base of a state in which the samples are being analysed.
class COrdaneAnalysisState : public COrdaneReviewState, public CAnalysisStateInterface {
 public:
  using COrdaneReviewState::COrdaneReviewState;
  ~COrdaneAnalysisState() override;

  /// Asks which ports are to be cancelled.
  void OnButton2() override;

 protected:
  CAnalysisStateInterface* GetOperations() override { return this; }
};
