// The interactive pages of the micropore reports: the Dubinin pages, on which the fit range of one method is dragged,
// and the Horvath-Kawazoe page, which calculates again on every change of its model.

#include <gmock/gmock.h>

#include <cmath>

#include "chemisorption_reports/ui/interactive.h"
#include "editor_owner.h"
#include "gas_report_samples.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "support/driver.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

/// Radushkevich data of 0.4 cm³/g at E0 = 20 kJ/mol (log10 q = log10(0.4/0.0015468) − 0.021867 (log10 1/x)²), at
/// x = 10^(−4.5 + k/5).
std::vector<std::pair<double, double>> IdealPoints() {
  std::vector<std::pair<double, double>> points;
  for (int k = 0; k < 20; ++k) {
    const double x = std::pow(10.0, -4.5 + k / 5.0);
    const double l = std::log10(1 / x);
    points.emplace_back(x, std::pow(10.0, std::log10(0.4 / 0.0015468) - 0.021867 * l * l));
  }
  return points;
}

class MicroporePages : public GasReportSamples, public Driver {
 protected:
  MicroporePages() { sample = MakeSample(L"Micropores.SMP", IdealPoints()); }
  ~MicroporePages() override { window.reset(); }

  /// Opens page `page` of the report `id`.
  CInteractive& Open(ReportId id, int page, const QString& picture) {
    options.AddSelected(id);
    owner.type = dynamic_cast<CReportType*>(options.GetReportList().FindById(id));
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
    owner.page = page;
    window = std::make_unique<CContainer>(&owner, false);
    EXPECT_TRUE(window->CreateAndShow());
    window->resize(1100, 700);
    Settle();
    Screenshot(picture, window.get());
    editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
    auto* page_ = dynamic_cast<CInteractive*>(editor);
    if (!page_) throw std::runtime_error("no interactive page");
    return *page_;
  }

  std::unique_ptr<CGasAdsSample> sample;
  PageOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
  CKQIEditor* editor = nullptr;
};

TEST_F(MicroporePages, DraggingOnADubininPageMovesOnlyThatMethodsFitRange) {
  auto& dubinin = Report<CDubininReportType>(report_id::Dubinin);
  dubinin.EnableMethods(true, true);
  const double radushkevich[2] = {dubinin.GetRangeLow(0), dubinin.GetRangeHigh(0)};
  CInteractive& page = Open(report_id::Dubinin, 1, "dubinin_astakhov_page");

  // The markers lie on log10(1/x)^n: 0.1 and 0.001 take the ten points k = 8 to 17.
  page.OnRangeChanged(CInteractive::TopLeft, true, dubinin.ToPlotAxis(1, 0.1), dubinin.ToPlotAxis(1, 0.001));
  EXPECT_NEAR(dubinin.GetRangeLow(1), 0.001, 1e-9);
  EXPECT_NEAR(dubinin.GetRangeHigh(1), 0.1, 1e-9);
  EXPECT_EQ(dubinin.GetRangeLow(0), radushkevich[0]);
  EXPECT_EQ(dubinin.GetRangeHigh(0), radushkevich[1]);
  EXPECT_TRUE(editor->IsModified());
  const SDubininAnalysis* result = dubinin.GetResult(0);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->astakhov.usedCount, 10);
  // Ideal Radushkevich data give the exponent 2 and W0 back from any part of the curve.
  EXPECT_NEAR(result->astakhov.exponent, 2, 0.002);
  EXPECT_NEAR(result->astakhov.microporeVolume, 0.4, 0.0004);
}

TEST_F(MicroporePages, TheRadushkevichPageDragsItsOwnRange) {
  auto& dubinin = Report<CDubininReportType>(report_id::Dubinin);
  dubinin.EnableMethods(true, true);
  const double astakhov[2] = {dubinin.GetRangeLow(1), dubinin.GetRangeHigh(1)};
  CInteractive& page = Open(report_id::Dubinin, 0, "dubinin_radushkevich_page");
  page.OnRangeChanged(CInteractive::TopLeft, true, dubinin.ToPlotAxis(0, 0.01), dubinin.ToPlotAxis(0, 1e-4));
  EXPECT_NEAR(dubinin.GetRangeLow(0), 1e-4, 1e-12);
  EXPECT_NEAR(dubinin.GetRangeHigh(0), 0.01, 1e-9);
  EXPECT_EQ(dubinin.GetRangeLow(1), astakhov[0]);
  EXPECT_EQ(dubinin.GetRangeHigh(1), astakhov[1]);
  // x = 10^-4 to 10^-2: k = 3 to 12 when both ends are taken in; the ends lie on points, so allow one either way.
  const SDubininAnalysis* result = dubinin.GetResult(0);
  ASSERT_NE(result, nullptr);
  EXPECT_NEAR(result->radushkevich.usedCount, 10, 1);
  EXPECT_NEAR(result->radushkevich.microporeVolume, 0.4, 0.0004);
}

TEST_F(MicroporePages, TheHorvathKawazoePageCalculatesAgainOnAChangeOfGeometry) {
  auto& hk = Report<CHorvathKawazoe>(report_id::HorvathKawazoe);
  Open(report_id::HorvathKawazoe, 0, "hk_interactive_page");
  ASSERT_NE(hk.GetResult(0), nullptr);
  const double slit = hk.GetResult(0)->medianWidth;
  EXPECT_GT(slit, 0);
  In(editor).SetChecked(CHKEditor::FirstGeometry + 1, true);
  EXPECT_EQ(hk.GetGeometry(), EHKGeometry::Cylinder);
  EXPECT_TRUE(editor->IsModified());
  ASSERT_NE(hk.GetResult(0), nullptr);
  // The same pressures fill wider cylinders than slits.
  EXPECT_GT(hk.GetResult(0)->medianWidth, slit);
}

}  // namespace
