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
#include "gasads_reports/report_options.h"
#include "gasads_reports/ui/interactive_report.h"
#include "report_model/items/graph_curve_data.h"
#include "support/driver.h"
#include "texts/pore_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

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

  /// Opens page `page` of the report `id`, of `from` or else of the fixture's options.
  CInteractive& Open(ReportId id, int page, const QString& picture, CReportOptionsBase* from = nullptr) {
    CReportOptionsBase& reports = from ? *from : options;
    reports.AddSelected(id);
    owner.type = dynamic_cast<CReportType*>(reports.GetReportList().FindById(id));
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, reports);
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

TEST_F(MicroporePages, ADubininPageWithoutResultsNamesTheFitRangeThatHoldsTooFewPoints) {
  // x = 10^-2.5 and 10^-2.3 (k = 10 and 11) lie from 0.003 to 0.0055: two points in the narrowed method's range, while
  // the other keeps its default range. A page says which range lacks points, and never blames the pressure range,
  // which holds all twenty; an Astakhov fit that fails fails the sample, so the Radushkevich page names it too.
  const struct {
    int narrowed;
    int page;
    const char* says;
  } cases[] = {{0, 0, "Fewer than three points lie in the Dubinin-Radushkevich fit range."},
               {1, 1, "Fewer than three points lie in the Dubinin-Astakhov fit range"},
               {1, 0, "Fewer than three points lie in the Dubinin-Astakhov fit range"}};
  for (const auto& shown : cases) {
    SCOPED_TRACE(testing::Message() << shown.narrowed << " on page " << shown.page);
    auto& dubinin = Report<CDubininReportType>(report_id::Dubinin);
    dubinin.EnableMethods(true, true);
    dubinin.SetRange(CDubininReportType::eRadushkevich, 1e-4, 0.1);
    dubinin.SetRange(CDubininReportType::eAstakhov, 1e-4, 0.1);
    dubinin.SetRange(shown.narrowed, 0.003, 0.0055);
    CInteractive& page = Open(report_id::Dubinin, shown.page, "dubinin_two_points");
    const SDubininAnalysis* fits = dubinin.GetAnalysis(0);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ((shown.narrowed == 0 ? fits->radushkevich : fits->astakhov).usedCount, 2);
    const QString rows = PageRows(*page.GetReportModel().GetPages().front()).join('\n');
    EXPECT_TRUE(rows.contains(shown.says)) << rows.toStdString();
    EXPECT_FALSE(rows.contains(shown.narrowed == 0 ? "Astakhov" : "pressure range")) << rows.toStdString();
    window.reset();
  }
}

TEST_F(MicroporePages, TheHorvathKawazoePageCalculatesAgainOnAChangeOfGeometry) {
  auto& hk = Report<CHorvathKawazoe>(report_id::HorvathKawazoe);
  Open(report_id::HorvathKawazoe, 0, "hk_interactive_page");
  ASSERT_NE(hk.GetResult(0), nullptr);
  const double slit = hk.GetResult(0)->medianWidth.value_or(0);
  EXPECT_GT(slit, 0);
  In(editor).SetChecked(CHKEditor::FirstGeometry + 1, true);
  EXPECT_EQ(hk.GetGeometry(), EHKGeometry::Cylinder);
  EXPECT_TRUE(editor->IsModified());
  ASSERT_NE(hk.GetResult(0), nullptr);
  // The same pressures fill wider cylinders than slits.
  EXPECT_GT(hk.GetResult(0)->medianWidth.value_or(0), slit);
}

TEST_F(MicroporePages, TheHorvathKawazoePageDrawsTheImportedPoreDataAndOpensThePhysicalParameters) {
  // Incremental volumes of 0.1, 0.2 and 0.3 cm³/g in pores of 100, 50 and 20 Å: from the largest, 0.1, 0.3 and
  // 0.6 cm³/g in all; between them 0.2 / 5 and 0.3 / 3 per nm, the page's width unit.
  // A sample's own options, which keep imported pore data.
  CReportListBase types;
  CReportOptionsSubset poreOptions{Fill(types, folders.manager), nullptr};
  poreOptions.GetImportedPoreData().push_back({{100, 50, 20}, {0.1, 0.2, 0.3}, L"Mercury"});
  auto& hk = dynamic_cast<CHorvathKawazoe&>(*poreOptions.GetReportList().FindById(report_id::HorvathKawazoe));
  hk.SetShowImportedPoreData(1);
  auto& page =
      dynamic_cast<CInteractiveReport&>(Open(report_id::HorvathKawazoe, 0, "hk_interactive_imported", &poreOptions));
  const auto curves = [&] { return page.GetGraph(CInteractive::TopLeft)->GetCurves().size(); };
  const auto values = [&](int curve, bool x) {
    const CRSGraphCurveData& c = *page.GetGraph(CInteractive::TopLeft)->GetCurve(curve);
    return (x ? c.GetXDataSet() : c.GetYDataSet())->GetDoubles();
  };
  ASSERT_EQ(curves(), 4U);
  EXPECT_EQ(page.GetGraph(CInteractive::TopLeft)->GetCurve(2)->GetName(),
            L"Mercury : " + CStr(text::HkCumulativePlotOption));
  EXPECT_THAT(values(2, false), testing::Pointwise(testing::DoubleNear(1e-12), {0.1, 0.3, 0.6}));
  ASSERT_EQ(GetBaseUnits().GetUnitsLabel(SmallLength_T::Instance()), L"nm");
  EXPECT_THAT(values(3, false), testing::Pointwise(testing::DoubleNear(1e-12), {0.04, 0.1}));

  // A new parameter of the solid calculates again, and the imported curves stay as they were.
  const double median = hk.GetResult(0)->medianWidth.value_or(0);
  const QString computed = In(editor).Text(CHKEditor::ComputedValue);
  EXPECT_FALSE(computed.isEmpty());
  OnDialog(CHKEditor::kParameterForm, [&] {
    Screenshot("hk_interactive_parameters");
    In(nullptr).Enter(11233, QStringLiteral("5.0"));
    In(nullptr).Enter(11254, QStringLiteral("2.04e-24"));
    In(nullptr).Press(form::OkButton);
  });
  In(editor).Press(CHKEditor::Parameters);
  EXPECT_DOUBLE_EQ(hk.GetPhysicalParams().GetAdsorbent(-1).diameter, 5.0);
  EXPECT_NE(In(editor).Text(CHKEditor::ComputedValue), computed);
  EXPECT_TRUE(editor->IsModified());
  ASSERT_NE(hk.GetResult(0), nullptr);
  EXPECT_NE(hk.GetResult(0)->medianWidth.value_or(0), median);
  ASSERT_EQ(curves(), 4U);
  EXPECT_THAT(values(2, false), testing::Pointwise(testing::DoubleNear(1e-12), {0.1, 0.3, 0.6}));
  EXPECT_EQ(values(3, true).size(), 2U);
  window.reset();
}

}  // namespace
