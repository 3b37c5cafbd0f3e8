#include <cmath>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/dubinin/dubinin_report_type.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/hk/ui/hk_editor.h"
#include "gasads_reports/mp/mp_report_type.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_views/output/report_file.h"
#include "report_views/report_frame.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "texts/gas_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/views/editor.h"

// The pore-size and micropore reports of the shipped examples, every page of every type, as the report window shows
// them and prints them.

namespace {

using testing::Contains;
using testing::IsSupersetOf;

class PoreReports : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1400, 900);
  }

  static CGasAdsSample& Shown() { return dynamic_cast<CGasAdsSample&>(*MainFrame().FindActiveChild()->GetSubset()); }

  /// Asks the open sample for all seven types with all their pages.
  static void SelectEveryPage() {
    CReportOptionsBase& options = *Shown().GetReportOptions();
    CReportListBase& reports = options.GetReportList();
    for (ReportId id :
         {report_id::BjhAdsorption, report_id::BjhDesorption, report_id::DhAdsorption, report_id::DhDesorption}) {
      auto& type = dynamic_cast<CBJHBaseReportType&>(*reports.FindReportType(id));
      for (int item = 0; item <= 6; ++item) type.SetReportFlag(item, true);
      options.AddSelected(id);
    }
    auto& hk = dynamic_cast<CHorvathKawazoe&>(*reports.FindReportType(report_id::HorvathKawazoe));
    hk.GetPlotOptions(1).overlaySelection = eHKSlitModel;
    options.AddSelected(report_id::HorvathKawazoe);
    auto& mp = dynamic_cast<CMPMethod&>(*reports.FindReportType(report_id::MpMethod));
    for (int item = 0; item <= 4; ++item) mp.SetReportFlag(item, true);
    options.AddSelected(report_id::MpMethod);
    auto& dubinin = dynamic_cast<CDubininReportType&>(*reports.FindReportType(report_id::Dubinin));
    dubinin.EnableMethods(true, true);
    for (int item = 0; item <= 2; ++item) dubinin.SetReportFlag(item, true);
    options.AddSelected(report_id::Dubinin);
    // The options report lists what each of them is set to.
    options.AddSelected(report_id::OptionsReport);
  }

  /// The pages that the sample's report gives, left as a PDF file beside the screenshots.
  std::vector<std::string> PrintReport(const CStr& name) {
    printed_ = std::make_unique<CReportModel>();
    CReportModel& model = *printed_;
    Shown().GenerateReports(model);
    const char* folder = std::getenv("TARVEX_SCREENSHOTS");
    const CFileSpec pdf = folder ? CFileSpec(CStr::FromUtf8(folder) + L"/" + name + L".pdf")
                                 : test::HomeFile(L"reports/" + name + L".pdf");
    EXPECT_TRUE(SaveReport(model, pdf));
    EXPECT_TRUE(pdf.Exists());
    return test::PageNames(model);
  }

  std::vector<std::string> Report(const wchar_t* example, const CStr& pdf) {
    const CFileSpec file = test::HomeFile(CStr(L"samples/") + example);
    OpenFile(file);
    SelectEveryPage();
    return PrintReport(pdf);
  }

  std::unique_ptr<CReportModel> printed_;
};

TEST_F(PoreReports, TheMesoporousExampleGivesEveryPageOfEveryType) {
  const std::vector<std::string> pages = Report(L"Example Mesoporous N2.SMP", L"pore_reports_mesoporous");
  EXPECT_THAT(pages, IsSupersetOf({"BJH Adsorption Pore Distribution Report", "BJH Desorption Pore Distribution Report",
                                   "D-H Adsorption Pore Distribution Report", "D-H Desorption Pore Distribution Report",
                                   "BJH Adsorption dV/dlog(Width) Pore Volume", "Horvath-Kawazoe Tabular Report",
                                   "MP-Method Report Tabular Report", "Dubinin-Astakhov Tabular Report",
                                   "Dubinin-Radushkevich Plot"}));
  const QStringList options = test::PageRows(*printed_, "Options Report");
  for (const char* title : {"BJH Adsorption Reports", "D-H Desorption Reports",
                            "Horvath-Kawazoe Differential Pore Volume Report", "Dubinin Report", "MP-Method Report",
                            "Adsorbate property factors", "Pore geometry", "Dubinin-Astakhov fit range"})
    EXPECT_FALSE(options.filter(title).isEmpty()) << title;
  Screenshot("pore_reports_mesoporous", &MainFrame());
}

TEST_F(PoreReports, TheMicroporousExampleGivesEveryPageOfEveryType) {
  const std::vector<std::string> pages = Report(L"Example Microporous N2.SMP", L"pore_reports_microporous");
  EXPECT_THAT(pages, IsSupersetOf({"Horvath-Kawazoe Cumulative Pore Volume Plot", "MP-Method Report Tabular Report",
                                   "Dubinin-Astakhov Plot"}));
  EXPECT_THAT(pages, Contains(testing::StartsWith("Dubinin-Astakhov Pore Size Distribution (n = ")));
  EXPECT_THAT(pages, Contains("BJH Adsorption Pore Distribution Report"));
}

TEST_F(PoreReports, BothExamplesReportFromTheirWindowsButton) {
  for (const wchar_t* example : {L"Example Mesoporous N2.SMP", L"Example Microporous N2.SMP"}) {
    OpenFile(test::HomeFile(CStr(L"samples/") + example));
    auto& dubinin = dynamic_cast<CDubininReportType&>(
        *Shown().GetReportOptions()->GetReportList().FindReportType(report_id::Dubinin));
    dubinin.EnableMethods(true, true);
    Shown().GetReportOptions()->AddSelected(report_id::Dubinin);
    Press(ContainerBar::ReportButton);
    std::vector<std::string> pages;
    for (QWidget* widget : QApplication::allWidgets())
      if (const auto* frame = dynamic_cast<CReportFrame*>(widget); frame && frame->isVisible())
        for (const std::string& page : test::PageNames(frame->GetModel())) pages.push_back(page);
    EXPECT_THAT(pages, Contains("Dubinin-Radushkevich Tabular Report")) << CStr(example).ToUtf8();
  }
  Screenshot("pore_reports_from_button", &MainFrame());
}

// A thickness curve that climbs from under 1 Å to 250 Å below P/Po = 0.5 needs more than 1000 steps of 0.2 Å: the MP
// report of the microporous example fails for the sample, and the summary shows no MP figure and judges nothing by it.
TEST_F(PoreReports, AnMpOverrunOfTheMicroporousExampleLeavesTheSummaryWithoutMpFigures) {
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  CReportOptionsBase& options = *Shown().GetReportOptions();
  CReportListBase& reports = options.GetReportList();
  auto& mp = dynamic_cast<CMPMethod&>(*reports.FindReportType(report_id::MpMethod));
  HarkinsEquation& curve = mp.GetHarkins();
  curve.Coefficient(0) = 0.701776;
  curve.Coefficient(1) = -0.298224;
  curve.Coefficient(2) = 1;
  mp.GetPressureRange() = CPressureRange(0, 0.5, true);
  mp.SetReportFlag(0, true);
  mp.SetReportFlag(1, true);
  options.AddSelected(report_id::MpMethod);
  auto& summary = dynamic_cast<CSummaryReportType&>(*reports.FindReportType(report_id::Summary));
  for (int option : {CSummaryReportType::MpArea, CSummaryReportType::MpVolume, CSummaryReportType::MpRadius})
    summary.SetOn(option, true);
  CSummaryPassFail& area = summary.GetCriterion(0);
  area.enabled = true;
  area.quantity = CSummaryPassFail::MpArea;
  area.TakeQuantityType(false);
  area.minimumOn = true;
  options.AddSelected(report_id::Summary);

  PrintReport(L"mp_overrun_microporous");
  const QStringList rows = test::PageRows(*printed_, QString::fromStdWString(CStr(text::SummaryTitle).Str()));
  const std::string page = rows.join('\n').toStdString();
  EXPECT_TRUE(rows.filter("MP-Method cumulative").isEmpty()) << page;
  EXPECT_TRUE(rows.filter("hydraulic radius").isEmpty()) << page;
  EXPECT_FALSE(rows.filter("MP-Method: surface area Not computed").isEmpty()) << page;
  const QStringList table = test::PageRows(*printed_, "MP-Method Report Tabular Report");
  EXPECT_FALSE(table.filter("narrow the pressure range").isEmpty()) << table.join('\n').toStdString();
  Press(ContainerBar::ReportButton);
  Screenshot("mp_overrun_report_window", &MainFrame());
}

}  // namespace

namespace {

TEST_F(PoreReports, TheInteractivePagesShowTheMicroporesAndDraggingMovesOnlyTheirFitRange) {
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  CContainer& window = *MainFrame().FindActiveChild();
  const QStringList modes = Items(ContainerBar::ModeSelector);
  ASSERT_TRUE(modes.contains("Horvath-Kawazoe"));
  Choose(ContainerBar::ModeSelector, "Horvath-Kawazoe");
  auto* hk = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(hk, nullptr);
  EXPECT_GT(hk->GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 5);
  Screenshot("hk_interactive_page", &MainFrame());
  // The page's model choices are calculated at once: a cylinder is wider than a slit that fills at the same pressure.
  auto& horvath = dynamic_cast<CHorvathKawazoe&>(hk->GetReportType());
  ASSERT_NE(horvath.GetResult(0), nullptr);
  const double slitMedian = horvath.GetResult(0)->medianWidth.value_or(0);
  SetChecked(CHKEditor::FirstGeometry + 1, true);
  EXPECT_EQ(horvath.GetGeometry(), EHKGeometry::Cylinder);
  ASSERT_NE(horvath.GetResult(0), nullptr);
  EXPECT_GT(horvath.GetResult(0)->medianWidth.value_or(0), slitMedian);
  EXPECT_TRUE(window.IsModified());

  // The Dubinin pages follow each other: Radushkevich, then Astakhov.
  const int astakhov = static_cast<int>(modes.indexOf("Dubinin-Astakhov"));
  ASSERT_GT(astakhov, 0);
  ASSERT_EQ(modes.at(astakhov - 1), "Dubinin-Radushkevich");
  Choose(ContainerBar::ModeSelector, astakhov);
  auto* page = dynamic_cast<CInteractiveReport*>(window.GetCurrentView());
  ASSERT_NE(page, nullptr);
  Screenshot("dubinin_interactive_page", &MainFrame());
  auto& dubinin = dynamic_cast<CDubininReportType&>(page->GetReportType());
  const double radushkevichLow = dubinin.GetRangeLow(0);
  const double radushkevichHigh = dubinin.GetRangeHigh(0);
  // Markers at (−log10 P)^n for P = 0.01 and 1e-5.
  const double n = dubinin.GetResult(0)->astakhov.exponent;
  page->OnRangeChanged(CInteractive::TopLeft, true, std::pow(2.0, n), std::pow(5.0, n));
  EXPECT_NEAR(dubinin.GetRangeHigh(1), 0.01, 1e-9);
  EXPECT_NEAR(dubinin.GetRangeLow(1), 1e-5, 1e-12);
  EXPECT_DOUBLE_EQ(dubinin.GetRangeLow(0), radushkevichLow);
  EXPECT_DOUBLE_EQ(dubinin.GetRangeHigh(0), radushkevichHigh);
  EXPECT_TRUE(window.IsModified());

  // A narrower range on the isotherm gives another exponent, and the markers move onto its axis.
  page->OnRangeSelection(CInteractiveReport::kRangePane, true, 3e-4, 0.5, {});
  const double refitted = dubinin.GetResult(0)->astakhov.exponent;
  EXPECT_GT(std::abs(refitted - n), 1e-3);
  auto* markers = dynamic_cast<CReportGraphRangeWin*>(page->GetGraphWindow(CInteractive::TopLeft));
  ASSERT_NE(markers, nullptr);
  EXPECT_NEAR(markers->GetFrom(), std::pow(2.0, refitted), 1e-9);
  EXPECT_NEAR(markers->GetTo(), std::pow(5.0, refitted), 1e-9);

  // A fixed exponent is fitted at once; the Radushkevich page, whose exponent is 2, has none to offer.
  SetChecked(DubininEditor::ComputeExponent, false);
  Enter(DubininEditor::FixedExponent, "3");
  ASSERT_NE(dubinin.GetResult(0), nullptr);
  EXPECT_DOUBLE_EQ(dubinin.GetResult(0)->astakhov.exponent, 3);
  Screenshot("dubinin_interactive_fixed_exponent", &MainFrame());
  Choose(ContainerBar::ModeSelector, astakhov - 1);
  EXPECT_FALSE(IsVisible(DubininEditor::ComputeExponent));
  EXPECT_FALSE(IsVisible(DubininEditor::FixedExponent));
}

}  // namespace
