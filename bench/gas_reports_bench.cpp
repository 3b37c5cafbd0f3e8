#include <QApplication>
#include <sstream>

#include "chemisorption_reports/ui/interactive.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_list.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/model_isotherms.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/ordane_report_options.h"
#include "report_model/report_model.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/defaults.h"
#include "support/data_folders.h"
#include "support/figure.h"
#include "support/graph_timing.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/editor.h"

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

/// A sample and 25 overlays of as many points, and the options of every report of the catalogue.
struct OverlaidSamples {
  explicit OverlaidSamples(int points) {
    for (const CReportTypeBase* type : catalogue) options.AddSelected(type->GetOptionCode());
    std::vector<CStr> overlays;
    for (int i = 0; i < CGasAdsReportGen::kMaxOverlays; ++i) {
      overlays.push_back(CStr::FromInt(points) + L"-" + CStr::FromInt(i) + L".SMP");
      MakeSample(folders, overlays.back(), points);
    }
    options.GetOverlays().SetNames(overlays);
    MakeSample(folders, L"own.SMP", points);
    sample = std::make_unique<CGasAdsSample>(&folders.manager, folders.samples.path.WithFileName(L"own.SMP"),
                                             EAccessMode::Read);
  }

  test::DataFolders folders;
  ReportList catalogue;
  /// The options copy the catalogue's report types, so it is filled first.
  bool filled =
      (RegisterGasAdsSubsetCreators(),
       FillGasAdsReportCatalogue(catalogue, folders.manager, CDefaults::GetDefaultSampleSpec(), GasAdsCatalogueRows()));
  COrdaneReportOptions options{catalogue, nullptr};
  std::unique_ptr<CGasAdsSample> sample;
};

/// A document whose only editor is the interactive page of its BET report.
class BetPageOwner final : public CCoordSubset {
 public:
  BetPageOwner(CFileManager* manager, CBETReportType& bet, CReportType& isotherm, std::shared_ptr<GADList> dataSets)
      : CCoordSubset(manager, CFileSpec::InHome(L"page.SMP"), EAccessMode::Edit),
        bet_(bet),
        isotherm_(isotherm),
        dataSets_(std::move(dataSets)) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return bet_.OpenInteractivePage(window, isotherm_, dataSets_, 0); }

 private:
  CBETReportType& bet_;
  CReportType& isotherm_;
  std::shared_ptr<GADList> dataSets_;
};

/// A document whose only editor is the interactive isotherm of its sample.
class IsothermPageOwner final : public CCoordSubset {
 public:
  IsothermPageOwner(CFileManager* manager, CIsothermReportType& isotherm, std::shared_ptr<GADList> dataSets)
      : CCoordSubset(manager, CFileSpec::InHome(L"page.SMP"), EAccessMode::Edit),
        isotherm_(isotherm),
        dataSets_(std::move(dataSets)) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return isotherm_.OpenInteractivePage(window, isotherm_, dataSets_, 0); }

 private:
  CIsothermReportType& isotherm_;
  std::shared_ptr<GADList> dataSets_;
};

double SecondsPerGasReport(int points) {
  OverlaidSamples samples(points);
  CGasAdsSample& sample = *samples.sample;
  COrdaneReportOptions& options = samples.options;
  return SecondsPerRun([&] {
    CReportModel model;
    const CGasAdsReportGen run(sample, options, &model);
    if (!run.GetPrepErrors().empty() || run.GetCount() != CGasAdsReportGen::kMaxOverlays + 1)
      throw std::runtime_error("The report has errors");
  });
}

}  // namespace

/// One step of dragging the BET limits on the interactive page, with 25 overlays of 1,000 points, from the mouse event
/// to the repainted page, over a bare replot of the curves of its two graphs.
BENCH_FIGURE(bet_drag_vs_replot) {
  OverlaidSamples samples(kManyPoints);
  auto& bet = dynamic_cast<CBETReportType&>(*samples.options.GetReportList().FindReportType(report_id::Bet));
  auto& isotherm = dynamic_cast<CReportType&>(*samples.options.GetReportList().FindReportType(report_id::Isotherm));
  BetPageOwner owner(&samples.folders.manager, bet, isotherm,
                     std::make_shared<CGasAdsReportGen>(*samples.sample, samples.options));
  CContainer window(&owner, false);
  if (!window.CreateAndShow()) throw std::runtime_error("The page did not open");
  window.resize(1200, 750);
  QApplication::processEvents();
  auto* page = dynamic_cast<CInteractive*>(window.GetCurrentView());
  if (!page) throw std::runtime_error("The page did not open");
  auto& bets = dynamic_cast<CReportGraphRangeWin&>(*page->GetGraphWindow(CInteractive::TopLeft));
  const double lower = bet.lowerLimit.GetValue();
  const double middle = page->GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetYDataSet()->GetDoubles().at(2);
  return SecondsPerDragStep(bets, lower, middle, [&] { return bet.lowerLimit.GetValue() != lower; }) /
         (SecondsPerReplot(bets) + SecondsPerReplot(*page->GetGraphWindow(CInteractive::BottomLeft)));
}

/// One step of dragging the marker of the interactive isotherm over a sample of 1,000 points to a branch, from the
/// mouse event to the repainted page, over a bare replot of the curves of its two graphs. The marker changes nothing of
/// the isotherm: a step calculates the summary's single-point results again and paints both branches' markers over the
/// pictures of their curves, which are neither calculated nor plotted again.
BENCH_FIGURE(gas_drag_vs_replot) {
  OverlaidSamples samples(kManyPoints);
  CReportListBase& reports = samples.options.GetReportList();
  auto& isotherm = dynamic_cast<CIsothermReportType&>(*reports.FindReportType(report_id::Isotherm));
  // The sample's own summary, which recomputes its single-point results at every step.
  auto& summary = dynamic_cast<CSummaryReportType&>(*reports.FindReportType(report_id::Summary));
  summary.AdsorptionPressure() = 0;  // The marker starts at the reference pressure.
  SetSinglePointSummaryFinder([&](const CReportListBase&) { return &summary; });
  IsothermPageOwner owner(&samples.folders.manager, isotherm,
                          std::make_shared<CGasAdsReportGen>(*samples.sample, samples.options));
  CContainer window(&owner, false);
  if (!window.CreateAndShow()) throw std::runtime_error("The page did not open");
  window.resize(1200, 750);
  QApplication::processEvents();
  auto* page = dynamic_cast<CIsothermInteractiveEditor*>(window.GetCurrentView());
  if (!page) throw std::runtime_error("The page did not open");
  CReportGraphPointWin& adsorption = *page->GetPointWindow(true);
  const double middle = page->GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetYDataSet()->GetDoubles().at(2);
  const double seconds = SecondsPerDragStep(adsorption, page->GetReferencePressure(), middle,
                                            [&] { return summary.AdsorptionPressure() > 0; }) /
                         (SecondsPerReplot(adsorption) + SecondsPerReplot(*page->GetPointWindow(false)));
  SetSinglePointSummaryFinder(nullptr);
  return seconds;
}

/// All gas-adsorption reports of the catalogue with 25 overlays: 1,000 points to a branch over 100.
BENCH_FIGURE(gas_report_growth) { return SecondsPerGasReport(kManyPoints) / SecondsPerGasReport(kManyPoints / 10); }
