#pragma once

#include <QPointer>
#include <memory>

#include "analysis/run/analysis_state_interface.h"
#include "analysis/ui/frame/wizard_header_view_base.h"
#include "ui_framework/menus/icons.h"

class CAnalysisSamplesData;
class CAnalysisStatePromptBase;
class CInstConfigBase;
class CInstLog;
class CLiveGraphBase;

/// The header of a window in which something runs on the ports: the buttons that skip, suspend and resume, one button
/// for each port's reports, and the live graph's options.
class CWizardHeader final : public CWizardHeaderViewBase {
 public:
  enum Control { SkipButton = 500, SuspendButton = 501, ResumeButton = 502, FirstPortButton = 520, ReviewButton = 551 };

  /// In `iconMode` the buttons show pictures, and their captions as tool tips.
  CWizardHeader(CWizardFrameBase& frame, std::shared_ptr<const CInstConfigBase> config, std::shared_ptr<CInstLog> log,
                bool iconMode = false);

  /// Shows the buttons of the table's ports and, for a `state`, the operation buttons, still disabled. The state is not
  /// owned: call `ClearState` before it ends.
  void SetState(CAnalysisStateInterface* state, std::shared_ptr<CAnalysisSamplesData> samples);
  /// Closes an open prompt, hides all those buttons, and lets go of the table.
  void ClearState();
  /// The state whose operations the buttons run, or null.
  const CAnalysisStateInterface* GetState() const { return state_; }

  void EnableSkip(bool enable) { EnableField(SkipButton, enable); }
  void EnableSuspend(bool enable) { EnableField(SuspendButton, enable); }
  void EnableResume(bool enable) { EnableField(ResumeButton, enable); }
  void ShowSkip(bool show) { ShowField(SkipButton, show); }
  void ShowSuspend(bool show) { ShowField(SuspendButton, show); }
  void ShowResume(bool show) { ShowField(ResumeButton, show); }
  void ShowPortButton(int port, bool show) { ShowField(FirstPortButton + port, show); }
  /// The button of a port without a sample stays disabled.
  void EnablePortButton(int port, bool enable);
  void ShowReviewButton(bool show) { ShowField(ReviewButton, show); }
  /// The graph whose options the review button opens. It may be null, and may end at any time.
  void SetReviewView(CLiveGraphBase* graph);

  /// Asks which ports are to be cancelled.
  void OnCancelCommand() { OpenPrompt(EAnalysisOperation::Cancel); }
  /// The run has ended: a question that still stands closes, and the operator is told that it no longer applies.
  void CloseQuestionOfEndedRun();
  const std::shared_ptr<CInstLog>& GetEventLog() const { return log_; }

 private:
  void AddButton(int id, const CStr& caption, EPlace place, std::function<void()> onClick);
  /// In icon mode, puts the picture in place of the button's caption.
  void ShowIcon(int id, IconId picture);
  void OpenPrompt(EAnalysisOperation operation);
  void ClosePrompt();
  void ShowPortReports(int port);

  std::shared_ptr<const CInstConfigBase> config_;
  std::shared_ptr<CInstLog> log_;
  const bool iconMode_;
  CAnalysisStateInterface* state_ = nullptr;
  std::shared_ptr<CAnalysisSamplesData> samples_;
  QPointer<CLiveGraphBase> graph_;
  QPointer<CAnalysisStatePromptBase> prompt_;
};
