#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "adsorptives/gas_fixture.h"
#include "foundation/option_flags.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/ordane_report_options.h"
#include "report_model/report_model.h"
#include "report_views/output/report_printing.h"
#include "support/report_text.h"
#include "texts/gas_reports.h"

namespace test {

/// The isotherm of the tests: nitrogen at 77.35 K on one gram, Po 760 mmHg.
inline const std::vector<std::pair<double, double>> kFixturePoints = {
    {0.05, 44.2}, {0.10, 51.0}, {0.15, 55.7}, {0.20, 60.1}, {0.25, 64.7}, {0.30, 69.8}, {0.40, 77.0}, {0.50, 85.0}};

/// A microporous sample on the Harkins-Jura curve t = (13.99 / (0.034 − log10 x))^0.5 Å: a plateau of 100 cm³/g STP
/// that fills below a film of 5 Å, on 50 m²/g of outer surface. Its micropores hold 100 × 0.0015468 = 0.15468 cm³/g
/// of liquid; the t-plot's slope falls from 10⁴ (0.0015468 × 20 + 0.005) = 359.36 to 50 m²/g at 5 Å, so 309.36 m²/g
/// are micropore walls. The 0.2 Å grid puts that fall into the step from 5.0 to 5.2 Å, whose mean 5.1 Å gives
/// 309.36 × 5.1 × 10⁻⁴ = 0.1577736 cm³/g.
inline std::vector<std::pair<double, double>> MicroporousPoints() {
  std::vector<std::pair<double, double>> points;
  for (int k = 1; k <= 40; ++k) {
    const double p = 0.02 * k;
    const double t = std::pow(13.99 / (0.034 - std::log10(p)), 0.5);
    points.emplace_back(p, 100 * std::min(1.0, t / 5) + 50 * 1e-4 * t / 0.0015468);
  }
  return points;
}

/// Gas-adsorption samples and the real report types of the gas-adsorption catalogue.
class GasReportSamples : public GasFixture {
 protected:
  GasReportSamples() {
    RegisterGasAdsSubsetCreators();
    SetOption(EOption::GasAdsReports);
  }
  ~GasReportSamples() override { ClearOption(EOption::GasAdsReports); }

  CFileSpec SamplePath(const CStr& name) const { return folders.samples.path.WithFileName(name); }

  /// A saved sample of one gram whose isotherm has these (relative pressure, cm³/g STP) points, and that sample
  /// opened again. Its analysis temperature is the conditions' default unless `temperature` (K) is given; its Po is
  /// entered, 760 mmHg unless `po` is given.
  std::unique_ptr<CGasAdsSample> MakeSample(const CStr& name, const std::vector<std::pair<double, double>>& points,
                                            double mass = 1, double temperature = 0, double po = 760) {
    {
      CGasAdsSample made(&folders.manager, SamplePath(name), EAccessMode::Edit);
      made.GetSampleInformation().Mass.SampleMass.Value() = mass;
      made.GetSampleInformation().SetFieldValue(1, name);
      made.GetAnalysisCond().poAndT.enteredPo.Value() = po;
      if (temperature > 0) {
        made.GetAnalysisCond().poAndT.bathTemperature.Value() = temperature;
        made.GetGasCollectedData().FollowConditionsWhileEmpty();
      }
      std::ostringstream text;
      text.precision(17);
      text << "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n";
      for (const auto& [p, q] : points) text << p << ", " << q << "\n";
      std::istringstream in(text.str());
      made.GetGasCollectedData().ImportIsothermText(in, name);
      EXPECT_TRUE(made.SaveTo({}));
    }
    return std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), EAccessMode::Edit);
  }

  template <class Type>
  Type& Report(ReportId id) {
    return dynamic_cast<Type&>(*options.GetReportList().FindById(id));
  }
  CBETReportType& Bet() { return Report<CBETReportType>(report_id::Bet); }
  CIsothermReportType& Isotherm() { return Report<CIsothermReportType>(report_id::Isotherm); }

  /// Runs the reports that `options` select, on this sample.
  std::unique_ptr<CReportModel> RunReports(CGasAdsSample& sample) {
    auto model = std::make_unique<CReportModel>();
    CGasAdsReportGen run(sample, options, model.get());
    return model;
  }

  static CReportListBase& Fill(CReportListBase& list, CFileManager& manager) {
    for (const SGasCatalogueRow& row : GasAdsCatalogueRows())
      list.Adopt(row.row.create(&manager, CFileSpec(), EAccessMode::Read));
    return list;
  }

  CReportListBase catalogue;
  /// Copies of the catalogue's report types, as a sample's options hold them.
  COrdaneReportOptions options{Fill(catalogue, folders.manager), nullptr};
};

/// Shows only the summary's `rows` and judges `quantity` by its first criterion, whose limits are left for the test.
inline CSummaryPassFail& ShowAndJudge(CSummaryReport& summary, std::initializer_list<int> rows, int quantity) {
  summary.SelectAll(false);
  for (const int row : rows) summary.SetOn(row, true);
  CSummaryPassFail& criterion = summary.GetCriterion(0);
  criterion.enabled = true;
  criterion.quantity = static_cast<decltype(criterion.quantity)>(quantity);
  criterion.TakeQuantityType(false);
  return criterion;
}

/// With `TARVEX_SCREENSHOTS` set, leaves the pages there as the PDF file `name`.pdf.
inline void KeepPdf(const CReportModel& model, const char* name) {
  const char* folder = std::getenv("TARVEX_SCREENSHOTS");
  if (!folder) return;
  const std::optional<Bytes> pdf = MakePdfFile(model);
  ASSERT_TRUE(pdf);
  FILE* file = std::fopen((std::string(folder) + "/" + name + ".pdf").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(pdf->data(), 1, pdf->size(), file);
  std::fclose(file);
}

/// The graphs of a report, page by page.
inline std::vector<const CReportGraphData*> GraphsOf(const CReportModel& model) {
  std::vector<const CReportGraphData*> graphs;
  for (const auto& page : model.GetPages()) {
    for (const auto& item : page->GetItems()) {
      if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) graphs.push_back(graph);
    }
  }
  return graphs;
}

/// The pages of a report, by name.
inline const CReportTypeData& Page(const CReportModel& model, const CStr& name) {
  const CReportTypeData* page = model.FindPage(name);
  if (!page) throw std::runtime_error("no page " + name.ToUtf8());
  return *page;
}

/// What a report type answers of itself: its ids, names, record version and forms.
struct SExpectedTypeRow {
  ReportId id;
  SubsetType subset;
  const wchar_t* key;
  const wchar_t* name;
  TextId extra;
  int version;
  int form;
  int interactivePages;
};

inline void ExpectTypeRow(CReportType& type, const SExpectedTypeRow& row) {
  EXPECT_EQ(type.GetTypeId(), row.subset);
  EXPECT_EQ(type.GetTypeKey(), CStr(row.key));
  EXPECT_EQ(type.GetDisplayName(), CStr(row.name));
  EXPECT_EQ(type.GetExtraTextId(), row.extra);
  EXPECT_EQ(type.GetVersion(), row.version);
  EXPECT_EQ(type.GetEditorTemplateId(), row.form);
  EXPECT_EQ(type.GetInteractivePageCount(), row.interactivePages);
  EXPECT_EQ(type.CreateInstance(&type)->GetTypeKey(), CStr(row.key));
}

}  // namespace test
