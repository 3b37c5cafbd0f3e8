#include "report_views/sample_report.h"

#include "report_model/items/report_header_data.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"

namespace test {
namespace {

double Uptake(double pressure) { return 2.4 * pressure / (18 + pressure) + 0.0011 * pressure; }

CReportTypeData* AddPage(CReportModel& model, const CStr& name) {
  CReportTypeData* page = model.AddReportTypeData(name);
  CReportHeaderData* header = page->AddHeaderItem();
  header->SetTitle(L"Catalysis Laboratory");
  header->AddHeadingLine(L"Tarvex 5917 1.0.0");
  header->SetHeadingInfo(CStr(), L"1042", 1, 2, 0);
  header->SetHeadingNumber(1);
  header->AddInfoLine(L"Sample:", L"0.5% Pt on alumina");
  header->AddInfoLine(L"Operator:", L"M. Ångström");
  header->AddFileLine(L"/home/lab/samples/000-017.SMP");
  header->AddSampleInfoPair(L"Started:", L"3/4/2026 9:12:40 AM");
  header->AddSampleInfoPair(L"Analysis adsorptive:", L"H2");
  header->AddSampleInfoPair(L"Sample mass:", L"1.0312 g");
  header->AddSampleInfoPair(L"Analysis temperature:", L"35.0 °C");
  header->SetComment(L"Reduced in flowing hydrogen for two hours.");
  return page;
}

CDataSetColumn* Column(CReportModel& model, const std::vector<double>& values) {
  CDataSetColumn* column = model.AddDataSetColumn();
  column->SetDoubles(values);
  return column;
}

CReportGraphData& AddGraphPage(CReportModel& model, const CStr& name) {
  CReportGraphData& graph = *AddPage(model, name)->AddGraphItem();
  graph.SetRect(MakeRect(kReportLeft, 0, kReportRight, 650));
  graph.SetTitle(name);
  graph.SetLegendMode(ELegendMode::Top);
  return graph;
}

void AddTables(CReportModel& model, int rows) {
  CReportTypeData* page = AddPage(model, L"Summary");
  CReportOptionsTable results(page, nullptr, L"Metal Results", kReportLeft, kReportRight, model);
  results.AddRow(L"Quantity adsorbed:", L"2.4012 ± 0.0031 cm³/g STP");
  results.AddRow(L"Metallic surface area:", L"1.0320 m²/g");
  results.AddRow(L"Uptake:", L"107.13 µmol/g");
  results.AddRow(L"Crystallite size:", L"13.6 Å");
  results.AddRow(L"Shape:", L"Hemisphere");

  page = AddPage(model, L"Isotherm: Table");
  CReportStdTable table(page, nullptr, L"Isotherm Data", 4, kReportLeft, kReportRight, model);
  table.AddColumn(0, L"Pressure\b(mmHg)")->SetFixedDecimals(3);
  table.AddColumn(1, L"Quantity Adsorbed (cm³/g STP)")->SetFixedDecimals(5);
  table.AddColumn(2, L"Elapsed Time\b(h:min)")->SetAlignMode1();
  table.AddColumn(3, L"Remark");
  for (int row = 1; row <= rows; ++row) {
    table.AddNumber(0, 10.125 * row);
    table.AddNumber(1, Uptake(10.125 * row));
    table.AddString(2, QString::asprintf("%d:%02d", row / 6, row % 6 * 10));
    table.AddString(3, row == 3 ? L"The dose was repeated, because the pressure had not settled in time" : L"");
  }
}

void AddGraphs(CReportModel& model) {
  const std::vector<double> pressures{0.5, 2, 5, 10, 20, 40, 75, 120, 180, 250, 330, 420, 520};
  std::vector<double> uptake;
  std::vector<double> repeat;
  for (const double pressure : pressures) {
    uptake.push_back(Uptake(pressure));
    repeat.push_back(0.4 * Uptake(pressure / 4));
  }

  CReportGraphData& isotherm = AddGraphPage(model, L"Isotherm Plot");
  CRSGraphCurveData* curve = AddPoints(model, isotherm, pressures, uptake);
  curve->CreateLineOverlay(0.0016, 2.07)->SetLineStyle(ELineStyle::Dash);
  CRSGraphCurveData* second = curve->AddSubCurve(curve->GetXDataSet(), Column(model, repeat));
  second->SetName(L"Repeat analysis");
  second->SetOptionByte(1);
  second->SetGraphType(EGraphType::CurveAndPoints);
  second->SetMarker(ECurveMarker::Square);
  second->SetColor(CurveColorForIndex(2));
  for (const auto& axis : isotherm.GetAxes()) axis->SetMajorGrid(EGridMode::Solid);

  CReportGraphData& logarithmic = AddGraphPage(model, L"Logarithmic Plot");
  AddPoints(model, logarithmic, pressures, uptake);
  logarithmic.SetSubtitle(L"With the rate of uptake");
  logarithmic.SetLegendMode(ELegendMode::Bottom);
  logarithmic.FindAxis(kXAxisId)->SetLogarithmic();
  logarithmic.FindAxis(kXAxisId)->SetMajorGrid(EGridMode::Solid);
  logarithmic.FindAxis(kXAxisId)->SetMinorGrid(EGridMode::Dotted);
  logarithmic.AddAxis(L"Rate (µmol/s)", EAxisKind::SecondY, kSecondYAxisId);
  std::vector<double> rates;
  for (const double pressure : pressures) rates.push_back(4e-6 / (18 + pressure));
  CRSGraphCurveData* rate =
      logarithmic.AddCurve(L"Rate", Column(model, pressures), kXAxisId, Column(model, rates), kSecondYAxisId);
  rate->SetGraphType(EGraphType::CurveAndPoints);
  rate->SetMarker(ECurveMarker::Hourglass);
  rate->SetColor(CurveColorForIndex(1));

  CReportGraphData& histogram = AddGraphPage(model, L"Histogram");
  AddPoints(model, histogram, {10, 20, 30, 40, 50, 60}, {2, 9, 21, 16, 7, 1})->SetGraphType(EGraphType::Histogram);
  histogram.SetLegendMode(ELegendMode::Right);
  histogram.AddValueOverlay(33, kXAxisId, kYAxisId);
}

}  // namespace

CRSGraphCurveData* AddPoints(CReportModel& model, CReportGraphData& graph, const std::vector<double>& x,
                             const std::vector<double>& y) {
  graph.AddAxis(L"Pressure (mmHg)", EAxisKind::X, kXAxisId);
  graph.AddAxis(L"Quantity Adsorbed (cm³/g STP)", EAxisKind::Y, kYAxisId);
  CRSGraphCurveData* curve = graph.AddCurve(L"Analysis", Column(model, x), kXAxisId, Column(model, y), kYAxisId);
  curve->SetGraphType(EGraphType::CurveAndPoints);
  curve->SetMarker(ECurveMarker::Circle);
  curve->SetColor(CurveColorForIndex(0));
  return curve;
}

std::unique_ptr<CReportModel> MakeSampleReport(int rows) {
  auto model = std::make_unique<CReportModel>();
  model->SetTitle(L"Reports for 000-017.SMP");
  AddTables(*model, rows);
  AddGraphs(*model);
  return model;
}

}  // namespace test
