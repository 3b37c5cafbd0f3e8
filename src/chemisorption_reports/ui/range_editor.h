#pragma once

#include "chemisorption_reports/ui/ordane_interactive_report.h"
#include "ui_framework/views/kqi_editor.h"

class CFitReportType;

/// The interactive editor of every fit: its plot, its results and its table follow the range picked on the isotherm.
class RangeEditor final : public CKQIEditor, public COrdaneInteractiveReport {
 public:
  static constexpr int kTemplateId = 14030;

  RangeEditor(CEditorHost* host, CFitReportType& type, CReportTypeBase& isotherm,
              std::shared_ptr<COrdaneReportGen> generator);

 private:
  void Recalculate() override;
  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override;
  void UpdateGraph(int pane, CReportGraphData& graph) override;
  void FillValueList(CReportOptionsTable& values) override;
  void FillTable(CReportStdTable& table) override;
  std::unique_ptr<CReportStdTable> CreateTableBuilder() override;

  CFitReportType& fit_;
};
