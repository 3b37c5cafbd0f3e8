// A sample whose stored report options smooth the start of its isotherm: every report that shows the smoothed
// pressures says so, and one whose smoothing failed shows the measured pressures as measured.

#include <gmock/gmock.h>

#include "gas_report_samples.h"
#include "gasads_reports/report_options.h"
#include "support/report_text.h"
#include "texts/gas_isotherm.h"

using namespace test;

namespace {

/// The start of the microporous example, nitrogen at 77.35 K over Po 760 mmHg: eight points up to nine tenths of the
/// quantity at a tenth of Po, enough to smooth.
const std::vector<std::pair<double, double>> kMicropores = {
    {1e-6, 50},  {3e-6, 70},  {1e-5, 90}, {3e-5, 110}, {1e-4, 130}, {3e-4, 150}, {1e-3, 170},
    {0.01, 200}, {0.05, 220}, {0.1, 230}, {0.2, 240},  {0.3, 250},  {0.5, 260}};
/// Five points up to a tenth of Po: too few to smooth.
const std::vector<std::pair<double, double>> kFewLowPoints = {{0.001, 10}, {0.002, 12}, {0.003, 14}, {0.004, 16},
                                                              {0.005, 18}, {0.006, 20}, {0.3, 40},   {0.5, 50}};

class SmoothedPressures : public GasReportSamples {
 protected:
  SmoothedPressures() {
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue, &sample);
    };
    options.AddSelected(report_id::Isotherm);
  }
  ~SmoothedPressures() override { GetGasAdsSampleReportHooks().createReportOptions = nullptr; }

  /// The sample saved with its own options' smoothing switch as given, and opened again.
  std::unique_ptr<CGasAdsSample> MakeStoredSample(const std::vector<std::pair<double, double>>& points,
                                                  bool smoothing) {
    const CStr name = L"Smoothed.SMP";
    {
      auto sample = MakeSample(name, points, 1, 77.35);
      dynamic_cast<CGasAdsReportOpt&>(*sample->GetReportOptions()).SetLowPressureSmoothing(smoothing);
      EXPECT_TRUE(sample->SaveTo({}));
    }
    return std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(name), EAccessMode::Edit);
  }

  static const CReportTableData* IsothermTable(const CReportModel& model) {
    const CReportTypeData* page = model.FindPage(CStr(text::GasIsothermTableTitle).Str());
    if (!page) return nullptr;
    for (const auto& item : page->GetItems()) {
      if (const auto* table = dynamic_cast<const CReportTableData*>(item.get())) return table;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(SmoothedPressures, TheHeaderAndTheIsothermTableSayWhetherTheLowPressuresWereSmoothed) {
  const QString said = "Low-pressure smoothing: Yes";
  const struct {
    const char* name;
    const std::vector<std::pair<double, double>>& points;
    bool smoothing;
    bool smoothed;
  } kCases[] = {
      {"switched off", kMicropores, false, false},
      {"smoothed", kMicropores, true, true},
      {"too few low points: as measured", kFewLowPoints, true, false},
  };
  for (const auto& sample_case : kCases) {
    SCOPED_TRACE(sample_case.name);
    const auto sample = MakeStoredSample(sample_case.points, sample_case.smoothing);
    const auto model = RunReports(*sample);
    const CReportTableData* table = IsothermTable(*model);
    ASSERT_NE(table, nullptr);

    QStringList pairs;
    AppendTableRows(model->FindPage(CStr(text::GasIsothermTableTitle).Str())->GetHeader()->GetSampleInfoTable(), pairs);
    EXPECT_EQ(pairs.join(u' ').contains(said), sample_case.smoothed) << pairs.join(u'\n').toStdString();

    std::vector<std::string> headings;
    for (const STableColumnInfo* column : table->GetVisibleColumns()) headings.push_back(column->title.ToUtf8());
    ASSERT_GE(headings.size(), 2U);
    if (sample_case.smoothed) {
      EXPECT_EQ(headings[0], "Relative Pressure (P/Po), smoothed up to P/Po 0.1");
      EXPECT_EQ(headings[1], "Absolute Pressure (mmHg), smoothed up to P/Po 0.1");
    } else {
      EXPECT_EQ(headings[0], "Relative Pressure (P/Po)");
      EXPECT_EQ(headings[1], "Absolute Pressure (mmHg)");
    }
  }
}
