#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/bet/bet_report.h"
#include "gasads_reports/freundlich/freundlich_report.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/temkin/temkin_report.h"
#include "gasads_reports/user_defined/gas_user_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "python_reports/interpreter/awaited_job.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_model/report_type_data.h"
#include "report_views/output/report_file.h"
#include "report_views/report_frame.h"
#include "samples/sample_status.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "texts/gas_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// A user's own isotherm in a gas-adsorption sample: pasted into a new sample, corrected and reported.

namespace {

using namespace sample_control;
using Page = CIsothermInteractiveEditor;

constexpr int kEnteredData = 11772;
constexpr int kReports = 1221;
constexpr int kEnteredPo = 11741;
constexpr int kBath = 11745;

constexpr char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n"
    "0.29, 137.4792\n0.95, 400\n0.99, 420\n0.95, 410\n0.50, 200\n";

class GasIsothermJourney : public Journey {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
  }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static CGasAdsSample* ShownGas() { return dynamic_cast<CGasAdsSample*>(Active().GetSubset()); }
  static Page* ShownPage() { return dynamic_cast<Page*>(Active().GetCurrentView()); }

  /// A new sample of this mass whose pasted isotherm has Vm = 100 cm³/g STP and C = 100 at 0.05 to 0.30, 435.26 m²/g
  /// for nitrogen's 0.162 nm², and whose user report runs the shipped BET script.
  void NewSampleWithTheShippedBetScript(const char* mass) {
    constexpr char kBet[] =
        "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
        "0.05, 88.4564\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n0.30, 139.5998\n";
    Menu({"Options", "Presentation", "Advanced"});
    Menu({"File", "New Gas-Adsorption Sample"});
    Enter(SampleMass, mass);
    Press(kEnteredData);
    Choose(ContainerBar::ModeSelector, "Isotherm");
    QGuiApplication::clipboard()->setText(kBet);
    Press(Page::PasteText);

    CReportOptionsBase& options = *ShownGas()->GetReportOptions();
    auto& user =
        dynamic_cast<CGasUserDefReportType&>(*options.GetReportList().FindReportType(report_id::GasUserDefined));
    const QByteArray script = QString::fromStdString(test::ReadText(test::HomeFile(L"python/bet_fit.py"))).toUtf8();
    ASSERT_FALSE(script.isEmpty());
    user.GetState()->configs[0]->ChooseScript(
        user.GetState()->scripts->Add(L"bet_fit", CStr::FromUtf8(script.toStdString())));
    options.AddSelected(report_id::GasUserDefined);
  }
};

TEST_F(GasIsothermJourney, APastedIsothermIsEditedAndReported) {
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  Enter(SampleMass, "0.5000");
  Press(kEnteredData);
  ASSERT_EQ(ShownGas()->GetTypeWord(), sample_status::Entered);

  Choose(ContainerBar::ModeSelector, "Isotherm");
  ASSERT_NE(ShownPage(), nullptr);
  EXPECT_TRUE(IsVisible(Page::PasteText));
  // Po and the bath temperature are entered before the points, which are made with them.
  Press(Page::EditPoAndT);
  QWidget* form = FindWindow("and Temperature");
  ASSERT_NE(form, nullptr);
  Press(Page::EditPoAndT);
  EXPECT_EQ(FindWindow("and Temperature"), form);  // Pressed again while open: shown again, not opened twice.
  In(form).Enter(kEnteredPo, "760");
  In(form).Enter(kBath, "77.35");
  In(form).Press("OK");
  QGuiApplication::clipboard()->setText(kIsotherm);
  Press(Page::PasteText);
  EXPECT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);
  const auto first = [] {
    const CRSGraphCurveData& curve = *ShownPage()->GetPointWindow(true)->GetGraph()->GetCurve(0);
    return std::pair{curve.GetXDataSet()->GetDoubles()[0], curve.GetYDataSet()->GetDoubles()[0]};
  };
  EXPECT_DOUBLE_EQ(first().first, 0.06);
  Screenshot("gas isotherm pasted", &MainFrame());

  // Then they stay: the points keep their absolute pressures, 0.06 × 760 mmHg, which another Po would move, as 800
  // mmHg would to 45.6 / 800 = 0.057.
  Press(Page::EditPoAndT);
  form = FindWindow("and Temperature");
  ASSERT_NE(form, nullptr);
  for (const int id : {kEnteredPo, kBath}) EXPECT_FALSE(In(form).IsEnabled(id)) << id;
  EXPECT_EQ(In(form).Text(kEnteredPo), "760.000");
  Screenshot("gas isotherm Po and temperature", form);
  In(form).Press("OK");
  EXPECT_DOUBLE_EQ(first().first, 0.06);
  Press(Page::AbsolutePressureGraphs);
  EXPECT_NEAR(first().first, 45.6, 1e-6);
  Screenshot("gas isotherm over absolute pressure", &MainFrame());
  Press(Page::RelativePressureGraphs);

  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  const QStringList reports = Items(kReports);
  for (const char* name : {"Isotherm", "BET"}) {
    const auto found = std::ranges::find_if(reports, [&](const QString& item) { return item.startsWith(name); });
    ASSERT_NE(found, reports.end()) << name;
    ToggleItem(kReports, static_cast<int>(found - reports.begin()));
  }
  const CFileSpec saved = test::HomeFile(L"samples/pasted.SMP");
  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  Menu({"File", "Save As"});
  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  Screenshot("gas isotherm report", &MainFrame());
  QStringList rows;
  for (const std::string& name : test::PageNames(frame->GetModel()))
    rows += test::PageRows(frame->GetModel(), QString::fromStdString(name));
  // Six points from 0.06 to 0.29 within the BET limits; the BET line gives 435.2577 m²/g for them.
  EXPECT_FALSE(rows.filter(QRegularExpression("435\\.2577")).isEmpty()) << rows.join('\n').toStdString();
  EXPECT_FALSE(rows.filter("91.9738").isEmpty());

  // Saved, the sample keeps its points, and opens again on its isotherm.
  Menu({"File", "Close All"});
  OpenFile(saved);
  ASSERT_NE(ShownPage(), nullptr);
  EXPECT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);
  EXPECT_EQ(ShownPage()->GetPointWindow(true)->GetGraph()->GetCurve(0)->GetPointCount(), 8);
  EXPECT_DOUBLE_EQ(first().first, 0.06);
}

TEST_F(GasIsothermJourney, ThreeModelIsothermsReportAPastedIsotherm) {
  // Nitrogen at 77.35 K on one gram: the isotherm of the report tests.
  constexpr char kNitrogen[] =
      "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
      "0.05, 44.2\n0.10, 51.0\n0.15, 55.7\n0.20, 60.1\n0.25, 64.7\n0.30, 69.8\n0.40, 77.0\n0.50, 85.0\n";
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  Enter(SampleMass, "1.0000");
  Press(kEnteredData);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  ASSERT_NE(ShownPage(), nullptr);
  Press(Page::EditPoAndT);
  QWidget* form = FindWindow("and Temperature");
  ASSERT_NE(form, nullptr);
  In(form).Enter(kEnteredPo, "760");
  In(form).Enter(kBath, "77.35");
  In(form).Press("OK");
  QGuiApplication::clipboard()->setText(kNitrogen);
  Press(Page::PasteText);

  // All three with their isotherm plots, checked by the validation report, and listed by the options report.
  CReportOptionsBase& options = *ShownGas()->GetReportOptions();
  CReportListBase& reports = options.GetReportList();
  dynamic_cast<CLangmuirReportType&>(*reports.FindReportType(report_id::Langmuir)).isothermPlotSelected = true;
  dynamic_cast<CFreundlichReportType&>(*reports.FindReportType(report_id::Freundlich)).isothermPlotSelected = true;
  dynamic_cast<CTemkinReportType&>(*reports.FindReportType(report_id::Temkin)).isothermPlotSelected = true;
  auto& validation = dynamic_cast<CValidationReportType&>(*reports.FindReportType(report_id::Validation));
  for (ReportId id : {report_id::Langmuir, report_id::Freundlich, report_id::Temkin}) {
    validation.entries[id - 100] = true;
    options.AddSelected(id);
  }
  options.AddSelected(report_id::Validation);
  options.AddSelected(report_id::OptionsReport);
  options.AddSelected(report_id::Summary);

  CReportModel model;
  ShownGas()->GenerateReports(model);
  const char* folder = std::getenv("TARVEX_SCREENSHOTS");
  const CFileSpec pdf = folder ? CFileSpec(CStr::FromUtf8(folder) + L"/model_isotherms.pdf")
                               : test::HomeFile(L"reports/model_isotherms.pdf");
  EXPECT_TRUE(SaveReport(model, pdf));
  const std::vector<std::string> pages = test::PageNames(model);
  EXPECT_THAT(pages, testing::IsSupersetOf({"Langmuir Surface Area Report", "Freundlich Isotherm Plot",
                                            "Temkin Isotherm Plot", "Validation Report", "Options Report"}))
      << testing::PrintToString(pages);
  QStringList rows;
  for (const std::string& name : pages) rows += test::PageRows(model, QString::fromStdString(name));
  EXPECT_FALSE(rows.filter("418.7388 ± 27.0680 m²/g").isEmpty()) << rows.join('\n').toStdString();
  EXPECT_FALSE(rows.filter("n: 3.5471 ± 0.2311").isEmpty());
  EXPECT_FALSE(rows.filter("Temkin coefficient R·T/B: 0.037154").isEmpty());
  // The summary gives the binding constant in the unit that the Temkin page gives it: per pressure.
  EXPECT_EQ(rows.filter("Binding constant K: 0.2611 ± 0.1466 1/mmHg").size(), 2) << rows.join('\n').toStdString();
  // Langmuir's correlation and Temkin's binding constant fail; Freundlich passes.
  const QStringList checked = test::PageRows(model, "Validation Report");
  EXPECT_EQ(checked.filter("Poor Langmuir correlation").size(), 1) << checked.join('\n').toStdString();
  EXPECT_EQ(checked.filter("Below 1").size(), 1);
  // Its coefficient is named as its page names it, without normalisation.
  EXPECT_EQ(checked.filter("Temkin coefficient R·T/B:").size(), 1);
  // The pages of those two say so at their head; Freundlich's do not.
  for (const std::string& name : pages) {
    const CReportTypeData* page = model.FindPage(CStr::FromUtf8(name));
    ASSERT_NE(page, nullptr) << name;
    const bool warned = std::ranges::any_of(page->GetItems(), [&](const auto& item) {
      const auto* line = dynamic_cast<const CReportTextData*>(item.get());
      return line && line->GetText() == CStr(text::ValidationWarning);
    });
    const bool failing = name.starts_with("Langmuir") || name.starts_with("Temkin");
    EXPECT_EQ(warned, failing && name.find("Error") == std::string::npos) << name;
  }
}

/// Each figure of the shipped BET script stands beside the report's as "figure   (report: figure)".
void ExpectTheScriptAgreesToItsDigits(const QStringList& rows) {
  static const QRegularExpression kPair(R"(:\s*(-?[\d.]+)\s+\(report: (-?[\d.]+)\))");
  int pairs = 0;
  for (const QString& row : rows) {
    const QRegularExpressionMatch match = kPair.match(row);
    if (!match.hasMatch()) continue;
    ++pairs;
    EXPECT_EQ(match.captured(1), match.captured(2)) << row.toStdString();
  }
  EXPECT_EQ(pairs, 3) << rows.join('\n').toStdString();  // Area, C and the monolayer capacity.
}

TEST_F(GasIsothermJourney, TheShippedBetScriptAgreesWithTheBetReport) {
  ASSERT_TRUE(CheckPythonPackages());
  NewSampleWithTheShippedBetScript("1.0000");
  CReportModel model;
  ShownGas()->GenerateReports(model);
  const char* folder = std::getenv("TARVEX_SCREENSHOTS");
  const CFileSpec pdf =
      folder ? CFileSpec(CStr::FromUtf8(folder) + L"/bet_script.pdf") : test::HomeFile(L"reports/bet_script.pdf");
  EXPECT_TRUE(SaveReport(model, pdf));
  const std::vector<std::string> pages = test::PageNames(model);
  EXPECT_THAT(pages, testing::IsSupersetOf(
                         {"User Report 1 : BET Plot", "User Report 1 : BET Points", "User Report 1 : BET Results"}))
      << testing::PrintToString(pages);
  const QStringList rows = test::PageRows(model, "User Report 1 : BET Results");
  const QStringList areas = rows.filter("Surface area");
  ASSERT_EQ(areas.size(), 1) << rows.join('\n').toStdString();
  // Its own figure and the report's, each 435.26 to 0.01 %.
  const QRegularExpressionMatch match = QRegularExpression(R"(([\d.]+)\s+\(report: ([\d.]+)\))").match(areas.first());
  ASSERT_TRUE(match.hasMatch()) << areas.first().toStdString();
  EXPECT_NEAR(match.captured(1).toDouble(), 435.26, 435.26e-4);
  EXPECT_NEAR(match.captured(2).toDouble(), 435.26, 435.26e-4);
  ExpectTheScriptAgreesToItsDigits(rows);
}

// The program hands a script the quantities per gram only where the mass is above 0, and the whole sample's otherwise;
// the shipped BET script heads them so. The pasted isotherm at 0.5 g holds 50 cm³ STP in its monolayer, so the same
// points give 435.26 m²/g with the mass, and 50 · 6.02214e23 · 0.162e-18 / 22414 = 217.63 m² without one.
TEST_F(GasIsothermJourney, TheShippedBetScriptHeadsItsFiguresAsTheWholeSamplesWithoutAMass) {
  ASSERT_TRUE(CheckPythonPackages());
  NewSampleWithTheShippedBetScript("0.5000");
  const struct {
    double mass;
    double area;
    const char* quantity;
    const char* inverse;
    const char* surface;
  } cases[] = {
      {0.5, 435.26, "(cm³/g STP)", "(g/cm³ STP)", "(m²/g)"},
      {0, 217.63, "(cm³ STP)", "(1/cm³ STP)", "(m²)"},
      {-0.5, 217.63, "(cm³ STP)", "(1/cm³ STP)", "(m²)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mass);
    ShownGas()->GetSampleInformation().Mass.SetSampleMass(c.mass);
    CReportModel model;
    ShownGas()->GenerateReports(model);
    const CReportTypeData* plot = model.FindPage(L"User Report 1 : BET Plot");
    const CReportTypeData* points = model.FindPage(L"User Report 1 : BET Points");
    ASSERT_TRUE(plot && points) << testing::PrintToString(test::PageNames(model));
    EXPECT_THAT(test::PageHeadings(*plot), testing::Contains(QString("1/[Q(Po/P - 1)] ") + c.inverse));
    EXPECT_THAT(test::PageHeadings(*points), testing::Contains(QString("Quantity Adsorbed ") + c.quantity));
    const QStringList rows = test::PageRows(model, "User Report 1 : BET Results");
    const QStringList areas = rows.filter(QString("Surface area ") + c.surface + ":");
    ASSERT_EQ(areas.size(), 1) << rows.join('\n').toStdString();
    const QRegularExpressionMatch area = QRegularExpression(R"(:\s*([\d.]+)\s)").match(areas.first());
    ASSERT_TRUE(area.hasMatch()) << areas.first().toStdString();
    EXPECT_NEAR(area.captured(1).toDouble(), c.area, c.area * 1e-4);
    EXPECT_EQ(rows.filter(QString("Monolayer capacity ") + c.quantity + ":").size(), 1)
        << rows.join('\n').toStdString();
  }
}

// The shipped examples run the script in their user report: there too both give the same digits.
TEST_F(GasIsothermJourney, TheShippedBetScriptAgreesWithTheBetReportOfEachExample) {
  ASSERT_TRUE(CheckPythonPackages());
  for (const wchar_t* example : {L"samples/Example Mesoporous N2.SMP", L"samples/Example Microporous N2.SMP"}) {
    SCOPED_TRACE(CStr(example).ToUtf8());
    OpenFile(test::HomeFile(example));
    CReportModel model;
    ShownGas()->GenerateReports(model);
    ExpectTheScriptAgreesToItsDigits(test::PageRows(model, "User Report 1 : BET Results"));
    ASSERT_TRUE(Close(&Active()));
  }
}

// A BET report whose range holds one point has no result for the sample: the script still gives its own figures, and
// says beside them that the report has none, where it listed a BET area, C and capacity of 0.
TEST_F(GasIsothermJourney, TheShippedBetScriptSaysWhenTheBetReportHasNoResult) {
  ASSERT_TRUE(CheckPythonPackages());
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  auto& bet =
      dynamic_cast<CBETReportType&>(*ShownGas()->GetReportOptions()->GetReportList().FindReportType(report_id::Bet));
  bet.lowerLimit.Value() = 0.06;  // Only the point at 0.10.
  bet.upperLimit.Value() = 0.12;
  CReportModel model;
  ShownGas()->GenerateReports(model);
  const QStringList rows = test::PageRows(model, "User Report 1 : BET Results");
  const std::string page = rows.join('\n').toStdString();
  EXPECT_EQ(rows.filter("(report: no result)").size(), 3) << page;
  EXPECT_TRUE(rows.filter("report: 0.0000").isEmpty()) << page;
  // The script's own fit from 0.05 to 0.30 stands: 794.8165 m²/g, as NumPy gives it for these six points.
  EXPECT_FALSE(rows.filter(QRegularExpression(R"(Surface area.*794\.8165)")).isEmpty()) << page;
}

}  // namespace
