#pragma once

#include "analysis/samples/step_list.h"
#include "analysis/ui/setup/setup_view.h"

class CSeqViewHandler;
class CSequenceAnalysisGrid;

/// The steps of a sequence, port by port, and the commands that change, save and open them.
class CSequenceAnalysisView final : public CSetupView {
 public:
  static constexpr int kForm = 15054;
  enum Control {
    Steps = 200,
    SaveSequence = 391,
    OpenSequence = 392,
    /// Hidden and without a field; the wizard may add one and show it.
    ReportButton = 1460,
    AddStep = 2160,
    InsertStep = 2162,
    ClearAll = 2163,
    DeleteStep = 2164,
    EditStep = 2165,
    Summary = 14530,
  };

  CSequenceAnalysisView(CPanelHost* frame, CWizzardHandler& wizard, CSeqViewHandler& handler, AnalysisSteps& steps,
                        const CInstConfigBase& config);

  /// The index of the step whose column is current; negative when there is none.
  int GetSelectedStep() const;
  /// Opens every step's samples, gives them their port's values and saves them; false when a save fails.
  bool CommitView() override;
  void OnDataChanged() override { UpdateButtons(); }
  void UpdateButtons();

 private:
  bool IsComplete() const override { return !steps_.empty(); }
  void OnStepsChanged();
  bool Confirm(TextId question);
  void OnClearAll();
  void OnDeleteStep();
  void OnSaveSequence();
  void OnOpenSequence();
  void ReplaceSteps(AnalysisSteps steps);
  CFileSpec AskForFile(bool saving);

  AnalysisSteps& steps_;
  CFileSpec filePattern_;
  CSequenceAnalysisGrid* grid_;
};
