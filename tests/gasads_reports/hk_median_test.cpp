// A Horvath-Kawazoe median pore width that the widths cannot give: its report, the summary and a criterion say so,
// where they printed a median of 0.

#include <gmock/gmock.h>

#include "gas_report_samples.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/summary/summary_report.h"
#include "texts/pore_reports.h"
#include "texts/summary_report.h"

using namespace test;

namespace {

class HkMedian : public GasReportSamples {
 protected:
  HkMedian() {
    SetOption(EOption::MicroporeReports);
    options.AddSelected(report_id::HorvathKawazoe);
    options.AddSelected(report_id::Summary);
  }
  ~HkMedian() override { ClearOption(EOption::MicroporeReports); }
  CSummaryReport& Summary() { return Report<CSummaryReport>(report_id::Summary); }
};

// Nitrogen in carbon slits: the first point, 10⁻⁷, lies below the pressure at which the smallest slit fills
// (2.4·10⁻⁷), so it fills no pore; half of the last volume, 180/2 cm³/g STP, lies between it and the second point,
// 100 cm³/g STP at 1.833·10⁻⁴ (a slit of 5 Å). No width holds half the volume; the maximum volume,
// 180 · 0.0015468 = 0.278424 cm³/g, stands.
TEST_F(HkMedian, AMedianThatTheWidthsCannotGiveIsNotDefinedOnEveryPage) {
  using S = CSummaryReportType;
  CSummaryPassFail& median = ShowAndJudge(Summary(), {S::HkVolume, S::HkWidth}, CSummaryPassFail::HkWidth);
  median.minimumOn = true;
  auto sample = MakeSample(L"NoMedian.SMP", {{1e-7, 10}, {1.833e-4, 100}, {5.12e-3, 150}, {3.94e-2, 180}});
  const auto model = RunReports(*sample);
  const QString undefined = CStr(text::HkNoMedianWidth).ToQString();

  const QStringList hk = PageRows(*model, CStr(text::HkTabularTitle).ToQString());
  const std::string hkPage = hk.join('\n').toStdString();
  EXPECT_TRUE(hk.contains("Median pore width " + undefined)) << hkPage;
  EXPECT_TRUE(hk.contains("Maximum pore volume 0.278424 cm³/g")) << hkPage;

  const QStringList summary = PageRows(*model, CStr(text::SummaryTitle).ToQString());
  const std::string summaryPage = summary.join('\n').toStdString();
  EXPECT_TRUE(summary.contains("Median pore width: " + undefined)) << summaryPage;
  EXPECT_TRUE(summary.contains("Horvath-Kawazoe: median pore width " + undefined)) << summaryPage;
  EXPECT_TRUE(summary.filter(" 0.0000 nm").isEmpty()) << summaryPage;
  EXPECT_TRUE(summary.filter("FAILED").isEmpty()) << summaryPage;
  KeepPdf(*model, "hk_no_median");
}

}  // namespace
