#include "gasads_reports/report_type.h"

#include <algorithm>
#include <utility>

#include "chemisorption_reports/report_drawing.h"
#include "foundation/format.h"
#include "gasads_reports/gad_list.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_model/report_run.h"
#include "texts/chem_reports.h"
#include "texts/gas_reports.h"

namespace {

constexpr float kFade = 0.4F;

TextId OutputTitleId(ReportId id) {
  static constexpr std::pair<ReportId, TextId> kTitles[] = {
      {report_id::Summary, text::SummaryTitle},
      {report_id::OptionsReport, text::OptionsReportName},
      {report_id::Isotherm, text::IsothermName},
      {report_id::Bet, text::BetTitle},
      {report_id::Langmuir, text::LangmuirReportName},
      {report_id::TPlot, text::TPlotTitle},
      {report_id::BjhAdsorption, text::BjhAdsorptionTitle},
      {report_id::BjhDesorption, text::BjhDesorptionTitle},
      {report_id::HorvathKawazoe, text::HorvathKawazoeTitle},
      {report_id::Dubinin, text::DubininTitle},
      {report_id::MpMethod, text::MpMethodTitle},
      {report_id::ManufacturingIsotherm, text::ManuIsothermName},
      {report_id::SampleLog, text::LogReportName},
      {report_id::Freundlich, text::FreundlichReportName},
      {report_id::Temkin, text::TemkinReportName},
      {report_id::AlphaS, text::AlphaSTitle},
      {report_id::FRatio, text::FRatioTitle},
      {report_id::DftPoreSize, text::DftPoreSizeTitle},
      {report_id::DftSurfaceEnergy, text::DftSurfaceEnergyTitle},
      {report_id::DhAdsorption, text::DhAdsorptionTitle},
      {report_id::DhDesorption, text::DhDesorptionTitle},
      {report_id::Validation, text::ValidationTitle},
      {123, text::ImportedPoreDataTitle},
      {report_id::DftDualModel, text::DftDualModelTitle},
  };
  const auto* found = std::find_if(std::begin(kTitles), std::end(kTitles), [id](auto& row) { return row.first == id; });
  return found == std::end(kTitles) ? TextId::None : found->second;
}

/// One italic line across the page, below `previous`.
CReportDataItemBase* AddNoteLine(const CStr& line, CReportTypeData* page, CReportDataItemBase* previous) {
  CReportTextData* note = page->AddTextItem();
  note->SetText(line);
  note->SetRect({0, 0, 775, 25});
  SReportFontSpec style = note->GetFont();
  style.italic = true;
  note->SetStyle(style);
  if (previous) note->LinkTo(previous, 6);
  return note;
}

}  // namespace

CReportDataItemBase* CReportType::BuildReport(int, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                              CReportDataItemBase* previous) {
  const GAD* sample = dataSets.GetAt(0);
  const CStr lines[] = {CStr(), sample ? sample->GetFileSpec().GetPath() : CStr()};
  return AddNotes(CStr(text::NoReportOfItsOwn), lines, page, model, previous);
}

CReportDataItemBase* CReportType::AddOptionsList(CReportTypeData*, CReportModel&, int, CReportDataItemBase* previous,
                                                 bool) {
  return previous;
}

CReportDataItemBase* CReportType::AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                              CReportDataItemBase* previous) {
  return page ? AddOptionsList(page, model, 0, previous, options.headings) : previous;
}

int CReportType::GetUsableDataSetCount(const GADList& dataSets) const {
  if (dataSets.GetCount() == 0) return 0;
  const bool overlays = GetOptionFlag() ? GetShowOverlays() : WantsOverlays();
  return overlays ? dataSets.GetCount() : 1;
}

CStr CReportType::GetOutputTitle(int output) const {
  const TextId id = OutputTitleId(GetOptionCode());
  CStr title = id == TextId::None ? CStr() : CStr(id);
  if (output != 0) title += CStr(L" - " + std::to_wstring(output + 1));
  return title;
}

CRSGraphCurveData* CReportType::AddPlotCurve(CReportGraphData& graph, CReportModel& model, const CStr& name, int xAxis,
                                             int yAxis, int index, int subCurveMode, bool rangeOverlay,
                                             int alternateIndex) const {
  CRSGraphCurveData* curve = graph.AddCurve(name, model.AddDataSetColumn(), xAxis, model.AddDataSetColumn(), yAxis);
  ReportColor color = CurveColorForIndex(index);
  const ReportColor faded = BlendColorTowardGray(color, kFade);
  ECurveMarker marker = CurveMarkerForIndex(index);
  if (GetOptionFlag()) {
    if (subCurveMode == 1) {
      marker = index == 0 ? ECurveMarker::Circle : static_cast<ECurveMarker>(index % 6 + 3);
    } else if (index != 0) {
      marker = ECurveMarker::None;
      color = CurveColorForIndex(index + 2);
      if (alternateIndex != 0) color = BlendColorTowardGray(color, kFade);
    } else {
      marker = CurveMarkerForIndex(alternateIndex);
      color = CurveColorForIndex(alternateIndex);
    }
  }
  curve->SetMarker(marker);
  curve->SetColor(color);
  curve->SetGraphType(EGraphType::CurveAndPoints);
  curve->Show();
  // The range that an interactive editor drags is drawn by the editor itself, over the points.
  if (rangeOverlay) curve->SetGraphType(EGraphType::Points);
  if (subCurveMode == 0) return curve;

  CRSGraphCurveData* sub = curve->AddSubCurve(model.AddDataSetColumn(), model.AddDataSetColumn());
  if (subCurveMode == 1) {
    sub->SetMarker(index % 2 ? ECurveMarker::Cross : ECurveMarker::Plus);
    sub->SetGraphType(EGraphType::Points);
    sub->SetName(CStr(text::ExcludedPointsCurve));
    sub->SetOptionByte(1);
    sub->SetColor(faded);
    curve->SetGraphType(EGraphType::Points);
  }
  sub->Show();
  return curve;
}

CReportDataItemBase* CReportType::DoError(CReportTypeData* page, CReportModel& model,
                                          CReportDataItemBase* previous) const {
  // The two internal lines tell a report type that failed without saying why.
  std::vector<CStr> lines = GetErrors();
  if (!IsCollectingErrors()) {
    lines = {L"9998- (INTERNAL) ::DoError called with no initialization error."};
  } else if (lines.empty()) {
    lines = {L"9997- (INTERNAL) ::DoError called with no errors."};
  }
  return AddNotes(GetDisplayName(), lines, page, model, previous);
}

CReportDataItemBase* CReportType::AddNotGeneratedNote(const GADList& dataSets, CReportTypeData* page,
                                                      CReportDataItemBase* previous) {
  if (Calculate(dataSets)) return previous;
  return AddNoteLine(LoadFormat(text::NotGeneratedFormat) % GetDisplayName(), page, previous);
}

CReportDataItemBase* CReportType::AddValidationWarning(const GADList& dataSets, CReportTypeData* page,
                                                       CReportDataItemBase* previous) {
  if (!IsValidationEnabled(dataSets) || !FailsValidation(dataSets)) return previous;
  return AddNoteLine(CStr(text::ValidationWarning), page, previous);
}

bool CReportType::IsValidationEnabled(const GADList& dataSets) const {
  const GAD* first = dataSets.GetAt(0);
  const CReportOptionsBase* options = first ? first->GetReportOptions() : nullptr;
  if (!options) return false;
  const auto* validation =
      dynamic_cast<const CReportType*>(options->GetReportList().FindReportType(report_id::Validation));
  if (!validation || !validation->IsReportChecked(GetOptionCode() - 100)) return false;
  const std::vector<CReportTypeBase*> selected = options->GetSelectedReportTypes();
  return std::find(selected.begin(), selected.end(), validation) != selected.end();
}

bool CReportType::RunEntry(CContainer* window, CReportTypeBase& isotherm, std::shared_ptr<CReportRun> run,
                           CCoordSubset&, int index) {
  auto* gasIsotherm = dynamic_cast<CReportType*>(&isotherm);
  auto dataSets = std::dynamic_pointer_cast<GADList>(std::move(run));
  return gasIsotherm && dataSets && OpenInteractivePage(window, *gasIsotherm, std::move(dataSets), index);
}
