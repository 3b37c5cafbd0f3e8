#include "chemisorption_reports/ui/range_editor.h"

#include "chemisorption_reports/ordane_report_gen.h"
#include "chemisorption_reports/report_drawing.h"
#include "chemisorption_reports/types/fit_report_type.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "texts/chem_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/units_type.h"

namespace {

using namespace form;

constexpr int kMostColumns = 6;
constexpr double kLabelFraction = 0.45;

const Template kRangeEditorForm{RangeEditor::kTemplateId, L"Range", [] {
                                  return Column{Host{CInteractive::kPanesControl}.Chars(110).Lines(32).Wide().Tall()};
                                }};

}  // namespace

bool CFitReportType::RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run,
                              CCoordSubset&, int) {
  auto generator = std::dynamic_pointer_cast<COrdaneReportGen>(std::move(run));
  if (!generator) return false;
  new RangeEditor(window, *this, isotherm, std::move(generator));
  return true;
}

RangeEditor::RangeEditor(CEditorHost* host, CFitReportType& type, CReportTypeBase& isotherm,
                         std::shared_ptr<COrdaneReportGen> generator)
    : CKQIEditor(kRangeEditorForm, host, &type, type.GetFileManager(), type.GetFileSpec()),
      COrdaneInteractiveReport(*this, type, isotherm, std::move(generator)),
      fit_(type) {
  SetTitle(type.GetDefaultName());
  AddStaticGraph(TopLeft);
  AddValueList(TopRight, kLabelFraction, type.GetTableTitle());
  AddTable(BottomLeft);
  ShowRange(true);
  LayoutWindows();
  Recalculate();
  InitView();
}

void RangeEditor::Recalculate() {
  const WholeSampleLabels wholeSample(ShowsWholeSample());
  fit_.ResetErrors();
  fit_.Calculate(GetGenerator(), fit_.GetOverlayFlag());
  Refresh();
}

void RangeEditor::FillGraph(int pane, CReportModel&, CReportGraphData& graph) {
  if (pane == TopLeft) SetUpPlot(graph, fit_.DescribePlots().front(), fit_.plots.front().options);
}

void RangeEditor::UpdateGraph(int pane, CReportGraphData& graph) {
  if (pane != TopLeft) return;
  DrawSeries(graph, fit_.DescribePlots().front(), fit_.plots.front().options, fit_.GetSeries(0, true),
             ClearCurves(pane));
}

void RangeEditor::FillValueList(CReportOptionsTable& values) {
  // The pane has no room for the sections' titles; the first section only gives the range.
  for (int index = 0; const SResultSection& section : fit_.GetResults().sections) {
    if (index++ > 1) values.AddBlankRow();
    for (const SResultRow& row : section.rows) values.AddRow(row.label, row.value);
  }
  for (const CStr& error : fit_.GetErrors()) values.AddRow({}, error);
}

std::unique_ptr<CReportStdTable> RangeEditor::CreateTableBuilder() {
  CReportModel& model = GetReportModel();
  return std::make_unique<CReportStdTable>(model.AddReportTypeData(text::PointsTableTitle), nullptr,
                                           text::PointsTableTitle, kMostColumns, 0, kReportWidth, model);
}

void RangeEditor::FillTable(CReportStdTable& table) { FillColumns(table, fit_.GetResults().table); }
