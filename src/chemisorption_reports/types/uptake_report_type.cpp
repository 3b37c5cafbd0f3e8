#include "chemisorption_reports/types/uptake_report_type.h"

#include "chemisorption_method/collected/cad.h"
#include "chemisorption_method/metals/active_metal_summary.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/active_metal_results.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "texts/chem_reports.h"

SIsothermFit CUptakeReportType::FitLine(const SampleIsotherm& isotherm, double pressure) {
  SIsothermFit fit;
  for (const CKQPoint& point : isotherm.GetUsedPoints()) fit.transformed.Add({point.x - pressure, point.y});
  fit.LayLine();
  return fit;
}

SPlotSeries CUptakeReportType::MakeLineSeries(const SampleIsotherm& isotherm, const SIsothermFit& fit,
                                              double pressure) {
  SPlotSeries series = isotherm.MakeSeries();
  if (!fit.IsFitted()) return series;
  const auto [first, last] = std::ranges::minmax(fit.transformed, {}, &CKQPoint::x);
  for (double offset : {std::min(first.x, 0.0), std::max(last.x, 0.0)})
    series.fitted.Add({pressure + offset, fit.line.intercept + fit.line.slope * offset});
  return series;
}

void CUptakeReportType::AppendColumns(std::vector<SReportColumn>& table, const SampleIsotherm& isotherm) {
  table.push_back(isotherm.MakePressureColumn(true));
  table.push_back(isotherm.MakeQuantityColumn(true));
  table.push_back(isotherm.MakeUsedColumn(true));
}

void CUptakeReportType::AddMetalResults(SResultSection& section, const CAD& data, double uptake) const {
  AddMetalResults(section, data, uptake, text::NoUptake);
}

void CUptakeReportType::AddMetalResults(SResultSection& section, const CAD& data, double uptake,
                                        TextId noUptake) const {
  // The metal's share is one of the sample's mass, so a total uptake gives no dispersion, area or size. The reason is
  // the header's: a mass of 0, or one below 0, which is none.
  const CSampleMass& mass = data.GetSample().GetSampleInformation().Mass;
  if (mass.GivesWholeSampleQuantities()) {
    return section.Add(text::MetalResultsLabel,
                       mass.GetSampleMass() < 0 ? text::MetalResultsNegativeMass : text::MetalResultsNeedMass);
  }
  const CStr gas = data.GetGas().name;
  AddActiveMetalResults(section, ActiveMetalSummary(data.GetSample().GetSampleInformation().GetMetalTable(), gas), gas,
                        DVolumeAds::Formatter().ToInternal(uptake), geometryFactor.GetValue(), noUptake);
}

CReportDataItemBase* CUptakeReportType::AddSampleDetails(const CAD& data, CReportTypeData* page, CReportModel& model,
                                                         CReportDataItemBase* previous) const {
  const MetalTable& metals = data.GetSample().GetSampleInformation().GetMetalTable();
  if (ActiveMetalSummary(metals, data.GetGas().name).GetMetalMoles() <= 0) return previous;
  CReportStdTable table(page, previous, text::ActiveMetalsTitle, MetalTable::kActiveMetalColumns, kReportLeft,
                        kReportRight, model);
  metals.AddActiveMetalRows(table, data.GetGas().name);
  CReportOptionsTable shape(page, table.GetItem(), CStr(), kReportLeft, kReportRight, model);
  AddLabelledValueById(shape, text::GeometryFactorLabel, geometryFactor);
  return shape.GetItem();
}

void CUptakeReportType::ListOwnOptions(CReportOptionsTable& list) const {
  CFitReportType::ListOwnOptions(list);
  AddLabelledValueById(list, text::GeometryFactorLabel, geometryFactor);
}

void CUptakeReportType::SetDefaults() {
  CFitReportType::SetDefaults();
  geometryFactor.SetValue(kDefaultGeometryFactor);
}

bool CUptakeReportType::ReadData(ByteReader& in) { return CFitReportType::ReadData(in) && in.Read(geometryFactor); }

bool CUptakeReportType::WriteData(ByteWriter& out) const {
  return CFitReportType::WriteData(out) && out.Write(geometryFactor);
}
