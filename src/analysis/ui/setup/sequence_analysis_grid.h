#pragma once

#include "analysis/samples/step_list.h"
#include "ui_framework/grid/grid_sub_editor.h"

/// One row for each port: its free space and masses, then a column for each step that marks the ports in use. The files
/// of the current step are listed in a control of the view.
class CSequenceAnalysisGrid final : public CKQGridSubEditor {
 public:
  /// With `applyAtOnce`, each value goes into the samples as it is entered.
  CSequenceAnalysisGrid(CKQBaseView* view, int gridId, int summaryId, const AnalysisSteps& steps, bool applyAtOnce);

  /// Negative when no step's column is current.
  int GetSelectedStep() const;

  void SetupGrid() override;
  void Refresh() override;
  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;
  void OnSelChanged() override;

 private:
  void ShowValues(int port);

  int summaryId_;
  const AnalysisSteps& steps_;
  bool applyAtOnce_;
};
