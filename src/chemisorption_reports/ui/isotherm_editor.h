#pragma once

#include "chemisorption_method/collected/ui/collected_data_follower.h"
#include "chemisorption_reports/ui/interactive.h"
#include "ui_framework/views/kqi_editor.h"

class CLigarIsothermReport;
class COrdaneReportGen;

/// Where an analysed sample opens: its isotherms as a graph and a table, and the events of the analysis, all of which
/// follow a running analysis. Isotherms are imported here, and the gas's properties loaded and saved.
class IsothermEditor final : public CKQIEditor, public CInteractive {
 public:
  static constexpr int kTemplateId = 14029;
  enum Control { Import = 101, Paste = 102, LoadProperties = 103, SaveProperties = 104 };

  IsothermEditor(CEditorHost* host, CLigarIsothermReport& type, std::shared_ptr<COrdaneReportGen> generator);
  ~IsothermEditor() override;

  void Refresh() override;

 private:
  bool ShowsWholeSample() const override;
  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override;
  void UpdateGraph(int pane, CReportGraphData& graph) override;
  void FillTable(CReportStdTable& table) override;
  std::unique_ptr<CReportStdTable> CreateTableBuilder() override;
  QWidget* GetExtraWindow() override;

  void AddEventTable();
  void ShowNewData();
  void OnImport(bool fromClipboard);
  CStr AskForPropertyFile(bool saving);
  void OnLoadProperties();
  void OnSaveProperties();

  CLigarIsothermReport& type_;
  COrdaneSample& sample_;
  std::shared_ptr<COrdaneReportGen> generator_;
  std::unique_ptr<CReportStdTable> events_;
  CReportTypeWin* eventWindow_ = nullptr;
  CollectedDataFollower follower_;
};
