#pragma once

#include <array>
#include <memory>

#include "analysis/run/analysis_state_interface.h"
#include "link/records/analyzer_layout.h"
#include "ui_framework/views/form_dialog.h"

class CAnalysisSamplesData;
class CInstLog;

/// Asks for which ports an operation is meant, passes it to the run, and notes it in the samples' logs and the unit's.
class CAnalysisStatePromptBase final : public CKQFormDialog {
 public:
  enum Control { FirstPort = 100, Question = 2017 };

  /// The prompt must be closed before `state` ends. `ended` tells the operator that the run has ended meanwhile, when
  /// the question is answered too late, or closed by the run's end.
  CAnalysisStatePromptBase(QWidget* parent, EAnalysisOperation operation, const CStr& question,
                           std::shared_ptr<CInstLog> log, CAnalysisStateInterface& state,
                           std::shared_ptr<CAnalysisSamplesData> samples, const CStr& ended);

  const CStr& GetEndedText() const { return ended_; }

 private:
  void OnInitDialog() override;
  bool CanAccept() override;
  bool CanCancel() override;

  bool IsOffered(int port) const;
  void LogOperation(TextId line, int port);

  EAnalysisOperation operation_;
  std::shared_ptr<CInstLog> log_;
  CAnalysisStateInterface& state_;
  std::shared_ptr<CAnalysisSamplesData> samples_;
  CStr ended_;
  PerPort<bool> chosen_{};
};
