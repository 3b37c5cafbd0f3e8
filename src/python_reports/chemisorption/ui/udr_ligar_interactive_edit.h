#pragma once

#include "chemisorption_reports/ui/ordane_interactive_report.h"
#include "python_reports/chemisorption/udr_ligar_state.h"
#include "ui_framework/views/kqi_editor.h"

class CLigarUserDefReportType;

/// Runs one slot's script for each range that the user picks, and shows its first two graphs and its first summary
/// section. Where one of these is missing, its pane says so.
class CUDRLigarInteractiveEdit final : public CKQIEditor, public COrdaneInteractiveReport {
 public:
  CUDRLigarInteractiveEdit(CEditorHost* host, CLigarUserDefReportType& type, CReportTypeBase& isotherm, int slot,
                           std::shared_ptr<COrdaneReportGen> generator);
  ~CUDRLigarInteractiveEdit() override;

 private:
  void Recalculate() override;
  void ApplyRange(double lower, double upper, const ExcludedPoints& excluded) override;
  void UpdateGraph(int pane, CReportGraphData& graph) override;
  void FillValueList(CReportOptionsTable& values) override;

  /// Has each of the two left panes show its graph or its message, whichever the last run calls for.
  void ShowResults();
  /// Both are null when the script declared none.
  const SUDRGraph* FindGraph(int pane) const;
  const SUDRSummarySection* FindSection() const;

  CLigarUserDefReportType& type_;
  const std::shared_ptr<SUDRLigarConfig> config_;
  const std::shared_ptr<SUDROutput> output_;
  PaneWindows messages_{};
};
