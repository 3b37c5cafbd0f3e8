#pragma once

#include "analysis/samples/step_list.h"
#include "platform/posted_calls.h"

class CKQFrameInterface;
class CPanelHost;
class CWizzardHandler;

/// The part of a wizard state that edits a sequence: it switches the page between the list of steps and the editor of
/// one step, and applies or drops that edit. The page changes once the running handler has returned.
class CSeqViewHandler {
 public:
  enum class EMode { List = 0, Add = 1, Insert = 2, Edit = 3 };

  /// Both must outlive the handler.
  CSeqViewHandler(CWizzardHandler& wizard, AnalysisSteps& steps) : seqWizard_(wizard), seqSteps_(steps) {}
  virtual ~CSeqViewHandler() = default;

  EMode GetMode() const { return mode_; }
  bool IsEditing() const { return mode_ != EMode::List; }
  std::shared_ptr<CAnalysisStepData> GetEditedStep() const { return edited_; }
  /// Goes back to the list of steps, as it was before the edit; the page stays.
  void Reset();

  /// The list of steps or the step editor, by the mode; made with `new`.
  CKQFrameInterface* CreateSequencePage(CPanelHost* frame, const CInstConfigBase& config);
  /// While a sequence runs nothing confirms the list, so the ports' values go into the samples as they are entered.
  virtual bool IsSequenceRunning() const { return true; }

  void AddStep();
  /// These two act on the step that is selected in the list, and do nothing without one.
  void InsertStep();
  void EditStep();
  void AcceptEdit();
  bool CancelEdit();
  /// Puts the unedited step back into the list.
  void RestoreEditedStep();

  // The wizard's buttons 1, 2 and 3.

  /// Accepts the edit; without one, calls the wizard's own `OnButton1`.
  void OnNext();
  /// Cancels the edit.
  void OnButton2();
  void OnCancel();

 private:
  int GetSelectedStep() const;
  void BeginEdit(EMode mode, int index, std::shared_ptr<CAnalysisStepData> step);
  void EndEdit();
  bool CheckFilesUnique() const;
  void PostRefresh();

  CWizzardHandler& seqWizard_;
  AnalysisSteps& seqSteps_;
  EMode mode_ = EMode::List;
  int index_ = 0;
  std::shared_ptr<CAnalysisStepData> edited_;
  /// While a copy of it is edited, and stands in its place in the list.
  std::shared_ptr<CAnalysisStepData> unedited_;
  PostedCalls refresh_;
};
