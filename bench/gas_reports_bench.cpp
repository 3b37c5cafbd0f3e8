#include <sstream>

#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_list.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/model_isotherms.h"
#include "report_model/ordane_report_options.h"
#include "report_model/report_model.h"
#include "support/data_folders.h"
#include "support/figure.h"

namespace {

constexpr int kManyPoints = 1000;

/// A sample of the mesoporous model, rising to 0.995 and falling back over as many points.
void MakeSample(test::DataFolders& folders, const CStr& name, int points) {
  const CFileSpec path = folders.samples.path.WithFileName(name);
  {
    CGasAdsSample sample(&folders.manager, path, EAccessMode::Edit);
    sample.GetSampleInformation().Mass.SampleMass.Value() = 1.0;
    sample.GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    if (!sample.SaveTo({})) throw std::runtime_error("A sample was not saved");
  }
  std::ostringstream text;
  text << "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
  for (int i = 1; i <= points; ++i)
    text << 0.995 * i / points << ", " << MesoporeQuantity(0.995 * i / points, true) << '\n';
  for (int i = points - 1; i >= 1; --i)
    text << 0.995 * i / points << ", " << MesoporeQuantity(0.995 * i / points, false) << '\n';
  CGasAdsSample sample(&folders.manager, path, EAccessMode::Edit);
  std::istringstream in(text.str());
  sample.GetGasCollectedData().ImportIsothermText(in, name);
  if (!sample.SaveTo({})) throw std::runtime_error("A sample was not saved");
}

double SecondsPerGasReport(int points) {
  test::DataFolders folders;
  RegisterGasAdsSubsetCreators();
  ReportList catalogue;
  FillGasAdsReportCatalogue(catalogue, folders.manager, CFileSpec(), GasAdsCatalogueRows());
  COrdaneReportOptions options(catalogue, nullptr);
  for (const CReportTypeBase* type : catalogue) options.AddSelected(type->GetOptionCode());
  std::vector<CStr> overlays;
  for (int i = 0; i < CGasAdsReportGen::kMaxOverlays; ++i) {
    overlays.push_back(CStr::FromInt(points) + L"-" + CStr::FromInt(i) + L".SMP");
    MakeSample(folders, overlays.back(), points);
  }
  options.GetOverlays().SetNames(overlays);
  MakeSample(folders, L"own.SMP", points);
  CGasAdsSample sample(&folders.manager, folders.samples.path.WithFileName(L"own.SMP"), EAccessMode::Read);
  return SecondsPerRun([&] {
    CReportModel model;
    const CGasAdsReportGen run(sample, options, &model);
    if (!run.GetPrepErrors().empty() || run.GetCount() != CGasAdsReportGen::kMaxOverlays + 1)
      throw std::runtime_error("The report has errors");
  });
}

}  // namespace

/// All gas-adsorption reports of the catalogue with 25 overlays: 1,000 points to a branch over 100.
BENCH_FIGURE(gas_report_growth) { return SecondsPerGasReport(kManyPoints) / SecondsPerGasReport(kManyPoints / 10); }
