#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <array>
#include <cstdlib>

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/heat/ui/hoa_report_editor_ordane.h"
#include "foundation/storage/subset_types.h"
#include "gas_sample_journey.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/output/report_file.h"
#include "report_views/report_frame.h"
#include "report_views/windows/report_graph_range_win.h"
#include "samples/sample_status.h"
#include "samples/ui/sample_forms.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/report_text.h"
#include "texts/file_selector.h"
#include "texts/gas_reports.h"
#include "texts/samples.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "ui_framework/views/editor.h"

// Making a gas-adsorption sample, and keeping it apart from the chemisorption samples that share its files.

namespace {

using namespace sample_control;
using namespace gas_journey;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

enum PageControl {
  Adsorptive = 12670,
  StoredFreeSpace = 302,
  ColdFreeSpace = 326,
  Description = 101,
  PoChoice = 121,
  EnteredPo = 122,
  BathTemperature = 125,
  PsatGas = 132,
  FreeSpaceMode = 141,
  EnteredCold = 142,
  PreparationButton = 161,
  LeakTest = 211,
  LeakTestDuration = 212,
};

/// The page of the measured data.
enum MeasuredControl {
  PointCount = 101,
  RisingCount = 102,
  MeasuredPo = 103,
  MeasuredPoUnit = 104,
  FreeSpaceText = 107,
  EditPo = 111,
  EditFreeSpace = 112,
  PointList = 120,
  KilopascalUnit = 630,
};

TEST_F(GasSampleJourney, IsMadeInItsEditorsAndComesBack) {
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  ASSERT_NE(ShownGas(), nullptr);
  EXPECT_EQ(ShownGas()->GetAdsorptive().Formula, L"N2");
  EXPECT_EQ(ShownGas()->GetTypeWord(), sample_status::NoAnalysis);
  Enter(Value1, "Silica gel 60");
  Enter(SampleMass, "0.2500");
  Screenshot("gas sample description", &MainFrame());

  SelectTab("Adsorptive");
  Choose(Adsorptive, "Argon");
  Screenshot("gas sample adsorptive", &MainFrame());

  SelectTab("Sample Tube");
  Press(StoredFreeSpace);
  Enter(ColdFreeSpace, "24.5000");
  Screenshot("gas sample tube", &MainFrame());

  SelectTab("Analysis Conditions");
  EXPECT_FALSE(IsVisible(PsatGas));
  Enter(Description, "Argon at its boiling point");
  Enter(EnteredPo, "765.000");
  Enter(BathTemperature, "87.300");
  Choose(FreeSpaceMode, "Computed from the sample tube");
  EXPECT_FALSE(IsEnabled(EnteredCold));
  Choose(PoChoice, 0);
  EXPECT_TRUE(IsVisible(PsatGas));
  EXPECT_FALSE(IsEnabled(BathTemperature));
  Choose(PoChoice, 5);
  Screenshot("gas sample conditions", &MainFrame());
  CContainer& window = Active();
  Press(PreparationButton);
  SetChecked(LeakTest, true);
  Enter(LeakTestDuration, "240");
  Screenshot("gas sample preparation", &MainFrame());
  In(window.GetChild(0)).Press(ContainerBar::SaveButton);

  // The measured data has a page of its own. Without points it follows the conditions.
  SelectTab("Measured Data");
  EXPECT_EQ(In(FindView(12190)).Text(MeasuredPo), "765.000");
  EXPECT_EQ(In(FindView(12190)).Text(MeasuredPoUnit), "mmHg");
  Screenshot("gas sample measured data", &MainFrame());

  SaveAs(saved);
  Menu({"File", "Close All"});
  OpenFile(saved);
  CGasAdsSample* sample = ShownGas();
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->GetSampleInfo().GetFieldValue(1), L"Silica gel 60");
  EXPECT_EQ(sample->GetSampleInfo().GetSampleMassValue(), 0.25);
  EXPECT_EQ(sample->GetAdsorptive().Name, L"Argon");
  EXPECT_EQ(sample->GetSampleTube().GetData().GetFreeSpaceType(), CSampleTubeData::EFreeSpaceType::Stored);
  EXPECT_EQ(sample->GetSampleTube().GetData().GetColdFreeSpace(), 24.5);
  const CGasAdsAnalysisCond& conditions = sample->GetAnalysisCond();
  EXPECT_EQ(conditions.description, L"Argon at its boiling point");
  EXPECT_EQ(conditions.poAndT.enteredPo.GetValue(), 765);
  EXPECT_EQ(conditions.poAndT.bathTemperature.GetValue(), 87.3);
  EXPECT_EQ(conditions.freeSpace.mode, EGasFreeSpaceMode::FromTube);
  EXPECT_TRUE(conditions.preparation.leakTest);
  EXPECT_EQ(conditions.preparation.leakTestDuration.GetValue(), 240);

  // Saved under another name it stays a gas sample, and its conditions can be saved alone.
  const CFileSpec copy = test::HomeFile(L"samples/copy.SMP");
  SaveAs(copy);
  EXPECT_NE(ShownGas(), nullptr);
  Menu({"File", "Close All"});
  OpenFile(copy);
  ASSERT_NE(ShownGas(), nullptr);
  EXPECT_EQ(ShownGas()->GetAnalysisCond().description, L"Argon at its boiling point");
}

TEST_F(GasSampleJourney, TakesItsHeatingStepsFromTheRowButtons) {
  constexpr int kHeatingSteps = 151;
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  SelectTab("Analysis Conditions");
  Press(CKQGridSubEditor::AppendButton);
  Press(CKQGridSubEditor::AppendButton);
  EnterCell(kHeatingSteps, 1, 0, "423");
  EnterCell(kHeatingSteps, 2, 0, "573");
  EnterCell(kHeatingSteps, 2, 2, "120");
  ClickCell(kHeatingSteps, 1, 0);
  Press(CKQGridSubEditor::DeleteButton);
  ClickCell(kHeatingSteps, 0, 0);
  Press(CKQGridSubEditor::InsertButton);
  EnterCell(kHeatingSteps, 0, 0, "353");
  Screenshot("gas sample heating steps", &MainFrame());

  SaveAs(saved);
  Menu({"File", "Close All"});
  OpenFile(saved);
  ASSERT_NE(ShownGas(), nullptr);
  const CDegasTable& steps = ShownGas()->GetAnalysisCond().preparation.degasSteps;
  ASSERT_EQ(steps.GetCount(), 3);
  // The steps keep their temperatures in degrees Celsius; the grid shows kelvin.
  EXPECT_NEAR(steps.GetAt(0).soakTemp.GetValue(), 353 - 273.15, 1e-9);
  EXPECT_NEAR(steps.GetAt(1).soakTemp.GetValue(), 30, 1e-9);
  EXPECT_NEAR(steps.GetAt(2).soakTemp.GetValue(), 573 - 273.15, 1e-9);
  EXPECT_EQ(steps.GetAt(2).soakTime.GetValue(), 120);
}

TEST_F(GasSampleJourney, RefusesAFillerRodThatDoesNotFitIntoItsSideOfTheTube) {
  enum TubeControl { ColdVolume = 314, ColdRod = 320 };
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  SelectTab("Sample Tube");
  // The cold side holds 1 cm³.
  Type(ColdRod, "5");
  EXPECT_THAT(StatusText().toStdString(), HasSubstr("filler rod cannot take more room"));
  Enter(ColdRod, "5");
  EXPECT_TRUE(IsMarked(ColdRod));
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  Screenshot("gas sample filler rod too large", &MainFrame());
  // A larger cold side takes it.
  Enter(ColdVolume, "6.5");
  EXPECT_FALSE(IsMarked(ColdRod));
  EXPECT_TRUE(IsEnabled(ContainerBar::SaveButton));
  SaveAs(saved);
  Menu({"File", "Close All"});

  // A tube that was stored so opens marked.
  {
    CGasAdsSample stored(&GetFileSubsystem()->GetFileManager(), saved, EAccessMode::Edit);
    stored.GetSampleTube().GetData().coldRodVolume.Value() = 8;
    ASSERT_TRUE(stored.SaveTo({}));
  }
  OpenFile(saved);
  SelectTab("Sample Tube");
  EXPECT_TRUE(IsMarked(ColdRod));
  Menu({"File", "Close All"});
}

TEST_F(GasSampleJourney, ListsAnImportedIsothermOnItsMeasuredDataPage) {
  const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
  test::WriteFile(text, kIsotherm);
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  SelectTab("Measured Data");
  EXPECT_EQ(Text(PointCount), "0");
  // The page imports nothing itself: isotherms come in on the interactive isotherm.
  QStringList buttons;
  for (const QAbstractButton* button : FindView(12190)->findChildren<QAbstractButton*>()) buttons += button->text();
  EXPECT_EQ(buttons.filter("Import").size(), 0) << buttons.join(", ").toStdString();
  EXPECT_EQ(buttons.filter("Free Space").size(), 1) << buttons.join(", ").toStdString();
  // It says where they are, and only what holds for the sample: how to take one, where, or that another replaces it.
  const auto hint = [&] {
    QStringList said;
    for (const QLabel* label : FindView(12190)->findChildren<QLabel*>())
      if (!label->isHidden() && label->text().contains("Import Isotherm")) said += label->text();
    return said.join(' ').toStdString();
  };
  EXPECT_THAT(hint(), AllOf(HasSubstr("Manually entered"), HasSubstr("\"Isotherm\"")));
  Screenshot("gas sample measured data without points", &MainFrame());
  SelectTab("Sample Description");
  Press(kEnteredData);
  SelectTab("Measured Data");
  EXPECT_THAT(hint(), AllOf(Not(HasSubstr("Manually entered")), HasSubstr("\"Isotherm\""), HasSubstr("Import")));
  CloseWithoutSaving();

  NewImportedSample(text, "760", "77.35");
  SelectTab("Measured Data");
  EXPECT_THAT(hint(), AllOf(Not(HasSubstr("Manually entered")), HasSubstr("replaces it")));
  EXPECT_EQ(Text(PointCount), "10");
  EXPECT_EQ(Text(RisingCount), "8");
  const QStringList quantities = Items(PointList, 3);
  EXPECT_EQ(quantities.first(), "91.9738");
  EXPECT_EQ(quantities.last(), "200.0000");
  EXPECT_EQ(Items(PointList, 2)[1], "76.000000");
  Screenshot("gas sample imported isotherm", &MainFrame());

  Press(EditPo);
  Screenshot("gas sample measured Po", &MainFrame());
  Press(EditFreeSpace);
  Screenshot("gas sample measured free space", &MainFrame());
  In(FindWindow("Free Space")).Press("OK");

  // Another pressure unit relabels the page while it is open.
  Menu({"Options", "Units..."});
  QWidget* units = FindWindow("Unit Selection");
  ASSERT_NE(units, nullptr);
  In(units).Press(KilopascalUnit);
  In(units).Press("OK");
  QWidget* po = FindWindow("and Temperature");
  ASSERT_NE(po, nullptr);
  Screenshot("gas sample measured Po in kPa", po);
  In(po).Press("OK");
  SelectTab("Measured Data");
  const Hands page = In(FindView(12190));
  EXPECT_EQ(page.Text(MeasuredPo), "101.3250");
  EXPECT_EQ(page.Text(MeasuredPoUnit), "kPa");
  EXPECT_EQ(page.Items(PointList, 2)[1], "10.1325024");
  Screenshot("gas sample measured data in kPa", &MainFrame());

  SaveAs(saved);
  Menu({"File", "Close All"});
  OpenFile(saved);
  ASSERT_NE(ShownGas(), nullptr);
  // A sample with data opens on the first interactive page of its reports.
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Measured Data");
  EXPECT_EQ(Text(PointCount), "10");
  EXPECT_EQ(Items(PointList, 3), quantities);
  Menu({"File", "Close All"});
  // An isotherm that the analyzer measured comes in no other way.
  {
    CGasAdsSample stored(&GetFileSubsystem()->GetFileManager(), saved, EAccessMode::Edit);
    stored.SetTypeWord(sample_status::Complete);
    ASSERT_TRUE(stored.SaveTo({}));
  }
  OpenFile(saved);
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Measured Data");
  EXPECT_EQ(hint(), "");
}

TEST_F(GasSampleJourney, TwoImportedIsothermsGiveTheHeatOfAdsorption) {
  // The same relative pressures at twice the Po, 87.30 K in place of 77.35 K: q = R ln 2 / (1/77.35 - 1/87.30).
  const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
  test::WriteFile(text, kIsotherm);
  Menu({"Options", "Presentation", "Advanced"});
  ImportSample(text, test::HomeFile(L"samples/cold.SMP"), "760", "77.35");
  ImportSample(text, test::HomeFile(L"samples/warm.SMP"), "1520", "87.30");

  using Form = CHOAReportEditorOrdane;
  OnDialog(Form::kTemplateId, [&] {
    OnDialog([&] { ChooseFiles({"cold.SMP", "warm.SMP"}); });
    Press("Add Samples");
    EXPECT_EQ(CellText(Form::Samples, 1, 1), "87.300");
    // Nothing of a gas sample is repeated, nor has strongly bound gas.
    EXPECT_FALSE(IsVisible(Form::WithRepeat));
    EXPECT_FALSE(IsVisible(Form::WithDifference));
    for (int row = 0; const char* quantity : {"100", "120"}) {
      Press(CKQGridSubEditor::AppendButton);
      EnterCell(Form::Quantities, row++, 0, quantity);
    }
    Screenshot("heat of gas samples");
    Press("Report");
  });
  Menu({"Reports", "Heat of Adsorption"});
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  // In kJ/mol, for both quantities.
  const QStringList rows = test::PageRows(frame->GetModel(), "Heat of Adsorption");
  EXPECT_EQ(rows.filter(QRegularExpression(R"(^1[02]0\.0000 3\.91 )")).size(), 2) << rows.join('\n').toStdString();
}

TEST_F(GasSampleJourney, LeavesNewAndOpenToChemisorption) {
  Menu({"File", "New Gas-Adsorption Sample"});
  SaveAs(saved);
  Menu({"File", "Close All"});

  Menu({"File", "New Sample"});
  EXPECT_NE(dynamic_cast<COrdaneSample*>(Active().GetSubset()), nullptr);
  CloseWithoutSaving();

  OnDialog([&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QStringList filters = dialog->nameFilters();
    EXPECT_EQ(filters.filter("(*.SMP)").size(), 1) << filters.join(", ").toStdString();
    EXPECT_EQ(filters.filter("(*.ANC)").size(), 1);
    ChooseFile(test::HomeFile(L"samples/brand new.SMP").GetPath().ToQString());
  });
  OnMessage(text::SelectorConfirmCreate);
  Menu({"File", "Open"});
  EXPECT_NE(dynamic_cast<COrdaneSample*>(Active().GetSubset()), nullptr);
  CloseWithoutSaving();

  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  Menu({"File", "Open"});
  EXPECT_NE(ShownGas(), nullptr);
}

TEST_F(GasSampleJourney, ExportListsTheInformationTubeAndConditions) {
  Menu({"File", "New Gas-Adsorption Sample"});
  Enter(Value1, "Exported alumina");
  SaveAs(saved);
  Menu({"File", "Close All"});

  OnDialog([&] { ChooseFile(saved.GetPath().ToQString()); });
  OnDialog([&] {
    Press("File");
    Choose(destination_control::kExport.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
    Press("OK");
  });
  Menu({"File", "Export"});
  const std::string exported = test::ReadText(test::HomeFile(L"export/argon.txt"));
  EXPECT_THAT(exported, HasSubstr("Exported alumina"));
  EXPECT_THAT(exported, HasSubstr("Sample Tube"));
  EXPECT_THAT(exported, HasSubstr("Analysis Conditions"));
  EXPECT_THAT(exported, HasSubstr("Saturation Pressure and Temperature"));
  EXPECT_THAT(exported, HasSubstr("Nitrogen"));
}

}  // namespace

TEST_F(GasSampleJourney, KeepsThePointsLeftOutOnAnInteractivePage) {
  const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
  test::WriteFile(text, kIsotherm);
  Menu({"Options", "Presentation", "Advanced"});
  ImportSample(text, saved, "760", "77.35");
  OpenFile(saved);
  CGasAdsSample& sample = *ShownGas();
  ASSERT_GT(sample.GetCustomEditorCount(), 0);
  const QStringList modes = Items(ContainerBar::ModeSelector);
  for (int page = 0; page < sample.GetCustomEditorCount(); ++page)
    EXPECT_TRUE(modes.contains(sample.GetCustomEditorName(page).ToQString())) << page;
  // Entered data keeps the free spaces that made its doses: they are shown, not edited.
  Choose(ContainerBar::ModeSelector, "Isotherm");
  ASSERT_NE(dynamic_cast<IsothermPage*>(Active().GetCurrentView()), nullptr);
  for (const int id : {IsothermPage::WarmEntered, IsothermPage::ColdEntered}) EXPECT_FALSE(IsEnabled(id)) << id;
  // So is their mode: the tube's would take other free spaces from the same doses.
  for (const int id : {IsothermPage::ModeFromTube, IsothermPage::ModeEntered}) EXPECT_FALSE(IsEnabled(id)) << id;

  // The BET report's page, on which the isotherm's points are clicked out.
  const auto betPage = [](const CGasAdsSample& shown) {
    for (int page = 0; page < shown.GetCustomEditorCount(); ++page) {
      const QString name = shown.GetCustomEditorName(page).ToQString();
      if (name.contains("BET")) return name;
    }
    return QString();
  };
  const auto shownPage = [] { return dynamic_cast<CInteractiveReport*>(Active().GetCurrentView()); };
  Choose(ContainerBar::ModeSelector, betPage(sample));
  ASSERT_NE(shownPage(), nullptr);
  CReportGraphRangeWin& graph = *shownPage()->GetRangeWindow();
  const CRSGraphCurveData& curve = *graph.GetGraph()->GetCurve(0);
  const QPointF second = graph.ToPixel(curve.GetXDataSet()->GetDoubles()[1], curve.GetYDataSet()->GetDoubles()[1]);
  QTest::mouseClick(&graph, Qt::LeftButton, {}, second.toPoint());
  Settle();
  EXPECT_TRUE(graph.GetExclusions().at(1));
  EXPECT_TRUE(Active().IsModified());
  Screenshot("gas sample interactive page", &MainFrame());
  Press(ContainerBar::SaveButton);
  Menu({"File", "Close All"});

  OpenFile(saved);
  Choose(ContainerBar::ModeSelector, betPage(*ShownGas()));
  ASSERT_NE(shownPage(), nullptr);
  const ExcludedPoints& excluded = shownPage()->GetRangeWindow()->GetExclusions();
  EXPECT_THAT(std::vector<bool>(excluded.begin(), excluded.begin() + 3), testing::ElementsAre(false, true, false));
}

TEST_F(GasSampleJourney, ReportsWhatItsReportOptionsSelect) {
  NewSilicaSample(kIsotherm);

  TickReports({"Isotherm", "BET"});
  Screenshot("gas sample report options", &MainFrame());
  SaveAs(saved);

  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  const std::vector<std::string> pages = test::PageNames(frame->GetModel());
  EXPECT_GE(pages.size(), 2U);
  EXPECT_TRUE(
      std::ranges::any_of(pages, [](const std::string& page) { return page.find("BET") != std::string::npos; }));
  EXPECT_TRUE(std::ranges::none_of(pages, [](const std::string& page) { return page == "Error Report"; }));
  Screenshot("gas sample report", &MainFrame());

  Menu({"File", "Close All"});
  OpenFile(saved);
  EXPECT_EQ(ShownGas()->GetReportOptions()->GetSelectedIds().size(), 2U);

  // The options saved on their own open as gas-adsorption report options.
  const CFileSpec options = test::HomeFile(L"params/micro.RPO");
  SaveAs(options);
  Menu({"File", "Close All"});
  OpenFile(options);
  EXPECT_NE(MainFrame().FindActiveChild(subset_type::GasAdsReportOptions), nullptr);
  EXPECT_EQ(MainFrame().FindActiveChild(subset_type::ChemReportOptions), nullptr);
}

TEST_F(GasSampleJourney, AReportOfASampleNeverSavedNamesItAsItsWindowDoes) {
  constexpr int kReports = 1221;
  const CFileSpec text = test::HomeFile(L"isotherms/silica.TXT");
  test::WriteFile(text, kIsotherm);
  Menu({"Options", "Presentation", "Advanced"});
  // The second new sample of the session, whose proposed file is not the first's.
  Menu({"File", "New Gas-Adsorption Sample"});
  CloseWithoutSaving();
  NewImportedSample(text, "760", "77.35");
  SelectTab("Report Options");
  const QStringList reports = Items(kReports);
  const auto isotherm = std::ranges::find_if(reports, [](const QString& item) { return item.startsWith("Isotherm"); });
  ToggleItem(kReports, static_cast<int>(isotherm - reports.begin()));
  ASSERT_EQ(Active().windowTitle(), "Untitled 2");
  const CFileSpec proposed = ShownGas()->GetFileSpec();
  ASSERT_FALSE(proposed.Exists());

  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  Screenshot("report of a sample never saved", &MainFrame());
  EXPECT_THAT(frame->windowTitle().toStdString(), testing::EndsWith("Untitled 2"));
  const QString header = test::HeaderRows(*frame->GetModel().GetPages().at(0)).join('\n');
  EXPECT_THAT(header.toStdString(), testing::HasSubstr("File: Untitled 2"));
  EXPECT_FALSE(header.contains(proposed.GetFileName().ToQString()));

  // Once saved, it is called by its file.
  ASSERT_TRUE(Close(const_cast<CReportFrame*>(frame)));
  SaveAs(saved);
  Press(ContainerBar::ReportButton);
  const CReportFrame* savedReport = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(savedReport, nullptr);
  EXPECT_THAT(test::HeaderRows(*savedReport->GetModel().GetPages().at(0)).join('\n').toStdString(),
              testing::HasSubstr("argon.SMP"));
}

TEST_F(GasSampleJourney, ShippedExamplesReportFromTheReportButton) {
  for (const wchar_t* example : {L"Example Mesoporous N2.SMP", L"Example Microporous N2.SMP"}) {
    SCOPED_TRACE(CStr(example).ToUtf8());
    OpenFile(test::HomeFile(CStr(L"samples/") + example));
    const std::vector<ReportId> selected = ShownGas()->GetReportOptions()->GetSelectedIds();
    EXPECT_THAT(selected, testing::IsSupersetOf({report_id::Isotherm, report_id::Bet, report_id::BjhAdsorption,
                                                 report_id::OptionsReport, report_id::Validation}));
    EXPECT_THAT(selected, testing::Not(testing::Contains(report_id::ManufacturingIsotherm)));

    Press(ContainerBar::ReportButton);
    const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
    ASSERT_NE(frame, nullptr);
    const std::vector<std::string> pages = test::PageNames(frame->GetModel());
    EXPECT_THAT(pages, testing::Contains(testing::HasSubstr("BET")));
    EXPECT_THAT(pages, testing::Contains("Options Report"));
    // The shipped BET script runs in the user-defined report's first row.
    EXPECT_THAT(selected, testing::Contains(report_id::GasUserDefined));
    EXPECT_THAT(pages, testing::Contains("User Report 1 : BET Results"));
    EXPECT_THAT(pages, testing::Not(testing::Contains("Error Report")));
    Menu({"File", "Close All"});
  }
}

namespace {

/// The warm free space of the conditions, below the cold one.
constexpr int kEnteredWarm = 145;
/// What the conditions of entered data choose before its points come in.
constexpr std::array kEnteredConditions{int{Description},   int{PoChoice},    int{EnteredPo},
                                        int{FreeSpaceMode}, int{EnteredCold}, kEnteredWarm};
/// The cold free space of the measured data's Free Space form, and two of its modes.
constexpr int kMeasuredEnteredCold = 111;
constexpr int kModeEntered = 102;
constexpr int kModeFromTube = 104;

/// The same isotherm without its desorption branch, which then closes on nothing.
constexpr char kAdsorptionOnly[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.06, 91.9738\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n0.29, 137.4792\n";

TEST_F(GasSampleJourney, TellsWhatAnImportReadWithDecimalCommasOrMoreNumbersAndKeepsTheIsothermWhenItRefuses) {
  const CFileSpec commas = test::HomeFile(L"isotherms/comma.TXT");
  test::WriteFile(commas, "Relative Pressure\tQuantity Adsorbed (cm3/g STP)\r\n0,0100\t50,759\r\n0,0500\t88,4564\r\n");
  const CFileSpec crowded = test::HomeFile(L"isotherms/columns.TXT");
  test::WriteFile(
      crowded,
      "Relative Pressure, Quantity Adsorbed (cm3/g STP), Time (min)\n0.05, 88.4564, 12\n0.10, 101.9368, 25\n"
      "0.10, 102.5, 31\n0.15, 111.3379, 40\n");
  NewSilicaSample(kIsotherm);
  Choose(ContainerBar::ModeSelector, "Isotherm");

  // Refused: the sample keeps its ten points.
  OnDialog([&] { ChooseFile(commas.GetPath().ToQString()); });
  OnDialog([&] {
    QWidget* box = QApplication::activeModalWidget();
    Screenshot("isotherm import refuses decimal commas", box);
    const QStringList labels = [&] {
      QStringList texts;
      for (const QLabel* label : box->findChildren<QLabel*>()) texts += label->text();
      return texts;
    }();
    EXPECT_THAT(labels.join('\n').toStdString(), HasSubstr("\"0.0100  50.759\""));
    Press("OK");
  });
  Press(IsothermPage::ImportText);
  EXPECT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 10);

  // Taken, with a word on the third column and on the point that does not rise.
  OnDialog([&] { ChooseFile(crowded.GetPath().ToQString()); });
  OnDialog([&] {
    QWidget* box = QApplication::activeModalWidget();
    Screenshot("isotherm import tells of crowded lines", box);
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>()) texts += label->text();
    EXPECT_THAT(texts.join('\n').toStdString(), HasSubstr("lines 2, 3, 4, 5 (line 2 gave the pressure 0.05"));
    EXPECT_THAT(texts.join('\n').toStdString(), HasSubstr("on the adsorption branch: line 4"));
    Press("OK");
  });
  Press(IsothermPage::ImportText);
  EXPECT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 4);
  CloseWithoutSaving();
}

TEST_F(GasSampleJourney, ChoosesTheConditionsOfEnteredDataUntilItHasPointsAndThenKeepsAllThatMadeThem) {
  const CFileSpec text = NewEmptySample(kAdsorptionOnly);
  // A type of data chosen and changed again before any point asks nothing: there is no data to lose.
  Press(kEnteredData);
  Press(kCollectedData);
  EXPECT_EQ(ShownGas()->GetTypeWord(), sample_status::NoAnalysis);
  Press(kEnteredData);
  Screenshot("entered sample without points", &MainFrame());
  // The adsorptive, the tube and the conditions are still to be chosen: the points will be made with them.
  SelectTab("Adsorptive");
  EXPECT_TRUE(IsEnabled(Adsorptive));
  SelectTab("Sample Tube");
  EXPECT_TRUE(IsEnabled(StoredFreeSpace));
  SelectTab("Analysis Conditions");
  for (const int id : kEnteredConditions) EXPECT_TRUE(IsEnabled(id)) << id;
  Enter(EnteredCold, "45.0000");
  Enter(kEnteredWarm, "14.2000");
  Screenshot("entered sample conditions without points", &MainFrame());
  // The measured data follows them, and its own form lets them be changed too.
  SelectTab("Measured Data");
  Press(EditFreeSpace);
  QWidget* space = FindWindow("Free Space");
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(In(space).IsEnabled(kMeasuredEnteredCold));
  EXPECT_EQ(In(space).Text(kMeasuredEnteredCold), "45.0000");
  In(space).Press("Cancel");

  Choose(ContainerBar::ModeSelector, "Isotherm");
  OnDialog([&] { ChooseFile(text.GetPath().ToQString()); });
  Press(IsothermPage::ImportText);
  const CGasCollFreespace& imported = ShownGas()->GetGasCollectedData().GetFreeSpace();
  EXPECT_EQ(imported.coldEntered.GetValue(), 45);
  EXPECT_EQ(imported.warmEntered.GetValue(), 14.2);
  // Once they have made the doses, they stay, and so do the way of taking the free space, Po and the temperature:
  // another of them would give other quantities from the same doses.
  for (const int id : {IsothermPage::ModeEntered, IsothermPage::ModeFromTube, IsothermPage::ColdEntered})
    EXPECT_FALSE(IsEnabled(id)) << id;
  Screenshot("entered sample isotherm with points", &MainFrame());
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Adsorptive");
  EXPECT_FALSE(IsEnabled(Adsorptive));
  SelectTab("Sample Tube");
  EXPECT_FALSE(IsEnabled(StoredFreeSpace));
  SelectTab("Analysis Conditions");
  for (const int id : kEnteredConditions) EXPECT_FALSE(IsEnabled(id)) << id;
  SelectTab("Measured Data");
  Press(EditFreeSpace);
  space = FindWindow("Free Space");
  ASSERT_NE(space, nullptr);
  for (const int id : {kMeasuredEnteredCold, kModeEntered, kModeFromTube}) EXPECT_FALSE(In(space).IsEnabled(id)) << id;
  Screenshot("entered sample free space with points", space);
  In(space).Press("OK");
  Press(EditPo);
  QWidget* po = FindWindow("and Temperature");
  ASSERT_NE(po, nullptr);
  for (const int id : {MeasuredEnteredPo, MeasuredBath}) EXPECT_FALSE(In(po).IsEnabled(id)) << id;
  Screenshot("entered sample Po with points", po);
  In(po).Press("OK");
  // The quantities are those imported, and the page says which free space gave them.
  EXPECT_EQ(Items(PointList, 3).first(), "91.9738");
  EXPECT_EQ(Text(FreeSpaceText), "Entered");

  // Now the sample holds data, which a change of its type would throw away: that is asked, and No keeps it.
  SelectTab("Sample Description");
  OnMessage(text::ConfirmDataTypeChange, "No");
  Press(kCollectedData);
  EXPECT_EQ(ShownGas()->GetTypeWord(), sample_status::Entered);
  EXPECT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 6);
  CloseWithoutSaving();
}

TEST_F(GasSampleJourney, SaysWhichFreeSpaceMadeAnEnteredIsothermAndHeadsTheQuantitiesOfAWholeSample) {
  constexpr int kFreeSpaceNotUsed = 148;
  const CFileSpec text = NewEmptySample(kAdsorptionOnly);
  Press(kEnteredData);
  // Without points the data follows the conditions, whose free space then makes the points.
  SelectTab("Analysis Conditions");
  EXPECT_FALSE(IsVisible(kFreeSpaceNotUsed));
  Choose(ContainerBar::ModeSelector, "Isotherm");
  OnDialog([&] { ChooseFile(text.GetPath().ToQString()); });
  Press(IsothermPage::ImportText);
  Choose(ContainerBar::ModeSelector, "Advanced");
  // The conditions keep what they hold, and say which free space made the points and where it is changed.
  SelectTab("Analysis Conditions");
  EXPECT_TRUE(IsVisible(kFreeSpaceNotUsed));
  EXPECT_THAT(Text(kFreeSpaceNotUsed).toStdString(),
              AllOf(HasSubstr("own free space, Entered (warm 1.0000 cm³, cold 1.0000 cm³)"),
                    HasSubstr("on the sample's Isotherm page and kept with its points")));
  Screenshot("entered sample conditions say which free space made the points", &MainFrame());
  // There it is shown, greyed, as the points keep it.
  Choose(ContainerBar::ModeSelector, "Isotherm");
  EXPECT_EQ(Text(IsothermPage::ColdEntered), "1.0000");
  EXPECT_FALSE(IsEnabled(IsothermPage::ColdEntered));
  Choose(ContainerBar::ModeSelector, "Advanced");

  // A mass of 0 divides by nothing: the quantities are the whole sample's, and so is the heading.
  const auto quantityHeading = [&] {
    const auto* list = FindView(12190)->findChild<QTreeWidget*>();
    return list ? list->headerItem()->text(3).toStdString() : std::string();
  };
  SelectTab("Measured Data");
  EXPECT_EQ(quantityHeading(), "Quantity adsorbed (cm³/g STP)");
  EXPECT_EQ(Items(PointList, 3).first(), "91.9738");
  SelectTab("Sample Description");
  Enter(SampleMass, "0.0000");
  SelectTab("Measured Data");
  EXPECT_EQ(quantityHeading(), "Quantity adsorbed (cm³ STP)");
  EXPECT_EQ(Items(PointList, 3).first(), "45.9869");  // 91.9738 per gram of 0.5 g.
  Screenshot("measured data of a sample without a mass", &MainFrame());
  CloseWithoutSaving();
}

TEST_F(GasSampleJourney, ValidatesAnIsothermImportedWithoutFreeSpacesWithoutWarningOfThem) {
  NewSilicaSample(kAdsorptionOnly);
  TickReports({"Isotherm", "Validation Report"});
  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  const CReportModel& model = frame->GetModel();
  // Nothing fails: the validation page lists no report, and no page warns.
  const std::vector<std::string> pages = test::PageNames(model);
  ASSERT_THAT(pages, testing::Contains("Validation Report"));
  EXPECT_TRUE(test::PageRows(model, "Validation Report").isEmpty())
      << test::PageRows(model, "Validation Report").join('\n').toStdString();
  for (const std::string& name : pages) {
    const CReportTypeData* page = model.FindPage(CStr::FromUtf8(name));
    ASSERT_NE(page, nullptr) << name;
    EXPECT_TRUE(std::ranges::none_of(page->GetItems(), [](const auto& item) {
      const auto* line = dynamic_cast<const CReportTextData*>(item.get());
      return line && line->GetText() == CStr(text::ValidationWarning);
    })) << name;
  }
  Screenshot("validation of an isotherm imported without free spaces", &MainFrame());
  if (const char* folder = std::getenv("TARVEX_SCREENSHOTS")) {
    EXPECT_TRUE(SaveReport(model, CStr::FromUtf8(folder) + L"/validation_without_free_spaces.pdf"));
  }
}

}  // namespace

TEST_F(GasSampleJourney, KeepsAPoAndFreeSpaceTypedOnTheMeasuredDataOfAnEmptySampleInItsConditions) {
  const CFileSpec text = NewEmptySample(kAdsorptionOnly);
  Press(kEnteredData);
  // Before any point, the measured data's own forms are one way of entering what its points will be made with.
  SelectTab("Measured Data");
  Press(EditPo);
  const Hands po = In(FindWindow("and Temperature"));
  po.Enter(MeasuredEnteredPo, "700");
  po.Press("OK");
  Press(EditFreeSpace);
  const Hands space = In(FindWindow("Free Space"));
  space.Enter(kMeasuredEnteredCold, "40.0000");
  space.Press("OK");
  // Another page and back, or a save, took the conditions' 760 mmHg and 1 cm3 back without a word.
  SelectTab("Sample Description");
  SelectTab("Measured Data");
  EXPECT_EQ(Text(MeasuredPo), "700.000");
  SelectTab("Analysis Conditions");
  EXPECT_EQ(Text(EnteredPo), "700.000");
  EXPECT_EQ(Text(EnteredCold), "40.0000");
  SaveAs(saved);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  OnDialog([&] { ChooseFile(text.GetPath().ToQString()); });
  Press(IsothermPage::ImportText);
  const CGasAdsCollectedData& data = ShownGas()->GetGasCollectedData();
  EXPECT_EQ(data.GetPo(), 700);
  EXPECT_EQ(data.GetFreeSpace().coldEntered.GetValue(), 40);
  CloseWithoutSaving();
}

TEST_F(GasSampleJourney, LeavesASavedSampleUnchangedWhenItsTypeOfDataIsKept) {
  NewSilicaSample(kIsotherm);
  SaveAs(saved);
  SelectTab("Sample Description");
  OnMessage(text::ConfirmDataTypeChange, "No");
  Press(kCollectedData);
  EXPECT_EQ(ShownGas()->GetTypeWord(), sample_status::Entered);
  // Nothing changed, so closing asks nothing.
  Menu({"File", "Close All"});
  EXPECT_EQ(MainFrame().FindActiveChild(), nullptr);
}
