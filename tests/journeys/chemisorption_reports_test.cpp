#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QTest>
#include <filesystem>

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/heat/ui/hoa_report_editor_ordane.h"
#include "chemisorption_reports/types/plotted_report_type.h"
#include "chemisorption_reports/ui/isotherm_editor.h"
#include "chemisorption_reports/ui/pressure_range_fields.h"
#include "chemisorption_reports/ui/range_editor.h"
#include "chemisorption_reports/ui/report_pressures_dialog.h"
#include "chemisorption_reports/ui/report_type_editor.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_table_data.h"
#include "report_views/output/report_file.h"
#include "report_views/report_frame.h"
#include "samples/sample_log.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"
#include "support/graph_gestures.h"
#include "support/journey.h"
#include "support/mouse.h"
#include "support/report_text.h"
#include "texts/adsorptive_editors.h"
#include "texts/chem_reports.h"
#include "texts/heat_of_adsorption.h"
#include "texts/windows.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"
#include "ui_framework/grid/grid_sub_editor.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

enum ReportOptionsControl { EditReport = 1220, ReportList = 1221 };
enum SampleControl {
  DataEntered = 11772,
  ReplaceAll = 11149,
  ConditionsFile = 11502,
  BasicConditions = 11785,
  Adsorptive = 12670,
  InsertRange = 11552,
  FinalTime = 14330,
  Repeat = 14333,
  VacuumSetPoint = 618,
  AnalysisTemperature = 14403,
};

class ChemisorptionReports : public Journey {
 protected:
  void SetUp() override {
    Start();
    MainFrame().resize(1400, 900);
  }

  static CFileSpec Example(int celsius = 35) {
    return test::HomeFile(L"samples/Example Pt " + CStr::FromInt(celsius) + L"C.SMP");
  }
  /// Turns restricted presentation on, with a password of its own.
  void Restrict() {
    OnDialog([&] {
      Type(1021, "sesame");
      Press("OK");
    });
    Menu({"Options", "Presentation", "Restricted"});
  }
  static COrdaneSample& Sample() { return dynamic_cast<COrdaneSample&>(*MainFrame().FindActiveChild()->GetSubset()); }

  template <class Editor>
  static Editor& Shown() {
    auto* editor = dynamic_cast<Editor*>(FindView(Editor::kTemplateId));
    if (!editor) throw std::runtime_error("The editor is not shown");
    return *editor;
  }
  /// The rows of all tables of an interactive editor.
  template <class Editor>
  static QStringList Rows() {
    QStringList rows;
    for (const auto& page : Shown<Editor>().GetReportModel().GetPages()) rows += test::PageRows(*page);
    return rows;
  }

  /// The report on the screen. A picture of it is a PDF file.
  static const CReportModel& ShownReport(const CStr& pictureName) {
    for (QWidget* widget : QApplication::allWidgets()) {
      const auto* frame = dynamic_cast<CReportFrame*>(widget);
      if (!frame || !frame->isVisible()) continue;
      if (const char* folder = std::getenv("TARVEX_SCREENSHOTS")) {
        EXPECT_TRUE(SaveReport(frame->GetModel(), CStr::FromUtf8(folder) + L"/" + pictureName + L".pdf"));
      }
      return frame->GetModel();
    }
    throw std::runtime_error("No report is shown");
  }

  static void Click(CReportGraphWin& graph, double x, double y) {
    QTest::mouseClick(&graph, Qt::LeftButton, {}, graph.ToPixel(x, y).toPoint());
    Settle();
  }
  static void Drag(CReportGraphWin& graph, double from, double to) {
    const auto at = [&](double x) { return QPointF(graph.ToPixel(x, 0).x(), graph.GetPlotArea().center().y()); };
    const QPointF end = at(to);
    QTest::mousePress(&graph, Qt::LeftButton, {}, at(from).toPoint());
    QMouseEvent move(QEvent::MouseMove, end, graph.mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&graph, &move);
    QTest::mouseRelease(&graph, Qt::LeftButton, {}, end.toPoint());
    Settle();
  }
};

TEST_F(ChemisorptionReports, TheExampleOpensInItsIsothermAndGivesEveryReport) {
  OpenFile(Example());
  EXPECT_THAT(Rows<IsothermEditor>(), Contains("Isotherm Table"));
  Screenshot("isotherm_editor", &MainFrame());
  for (const char* fit : {"Difference", "Sinfelt", "Langmuir", "Freundlich", "Temkin"}) {
    Choose(ContainerBar::ModeSelector, fit);
    EXPECT_FALSE(Rows<RangeEditor>().filter("Pressure range").isEmpty()) << fit;
    Screenshot(QString("range_editor_") + fit, &MainFrame());
  }
  EXPECT_FALSE(MainFrame().FindActiveChild()->IsModified());

  Press(ContainerBar::ReportButton);
  const CReportModel& report = ShownReport(L"example");
  EXPECT_THAT(test::PageNames(report), IsSupersetOf({"Isotherm Plot", "Difference Results", "Sinfelt Results",
                                                     "Langmuir Results", "Freundlich Results", "Temkin Results"}));
  EXPECT_THAT(test::PageNames(report), Not(Contains("Errors")));
  // The model's strong sites hold 0.25 cm3/g, and are all but full.
  EXPECT_EQ(test::PageRows(report, "Difference Results").filter("Strongly bound uptake: 0.24").size(), 1);
}

TEST_F(ChemisorptionReports, TheEditorsOfASampleWithoutAMassShowTheWholeSamplesQuantities) {
  OpenFile(Example());
  Sample().GetSampleInformation().Mass.SetSampleMass(0);
  const auto perGram = [](CInteractive& editor) {
    QStringList found;
    for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
      const CReportGraphData* graph = editor.GetGraph(pane);
      for (const std::uint32_t axis : {kXAxisId, kYAxisId}) {
        if (graph && graph->FindAxis(axis)) found << graph->FindAxis(axis)->GetTitle().ToQString();
      }
    }
    for (const auto& page : editor.GetReportModel().GetPages()) {
      found += test::PageRows(*page);
      for (const auto& item : page->GetItems()) {
        const auto* table = dynamic_cast<const CReportTableData*>(item.get());
        for (int column = 0; table && column < table->GetColumnCount(); ++column)
          found << table->GetColumn(column)->title.ToQString();
      }
    }
    return found.filter("/g");
  };
  for (const char* fit : {"Difference", "Sinfelt", "Langmuir", "Freundlich", "Temkin"}) {
    Choose(ContainerBar::ModeSelector, fit);
    RangeEditor& editor = Shown<RangeEditor>();
    EXPECT_THAT(perGram(editor), ElementsAre()) << fit;
    Drag(*editor.GetRangeWindow(), editor.GetRangeWindow()->GetTo(), 300);
    EXPECT_THAT(perGram(editor), ElementsAre()) << fit << ", dragged";
    Screenshot(QString("range_editor_whole_sample_") + fit, &MainFrame());
  }
  Choose(ContainerBar::ModeSelector, "Isotherm");
  EXPECT_THAT(perGram(Shown<IsothermEditor>()), ElementsAre());
  Screenshot("isotherm_editor_whole_sample", &MainFrame());

  Press(ContainerBar::ReportButton);
  const CReportModel& report = ShownReport(L"whole_sample");
  for (const char* page : {"Isotherm Plot", "Difference Results", "Langmuir Results"})
    EXPECT_THAT(test::PageRows(report, page).filter("/g"), ElementsAre()) << page;
}

TEST_F(ChemisorptionReports, ARestrictedUserDragsNoRangeAndClicksNoPointOut) {
  Restrict();
  const std::string saved = test::ReadText(Example());
  OpenFile(Example());
  for (const char* fit : {"Difference", "Sinfelt", "Langmuir", "Freundlich", "Temkin"}) {
    Choose(ContainerBar::ModeSelector, fit);
    CReportGraphRangeWin& range = *Shown<RangeEditor>().GetRangeWindow();
    const double from = range.GetFrom();
    const double to = range.GetTo();
    const ExcludedPoints excluded = range.GetExclusions();
    // An end beyond the axis is held at the plot's edge.
    const QRectF area = range.GetPlotArea();
    const double end = std::clamp(range.ToPixel(to, 0).x(), area.left(), area.right());
    test::Drag(range, {end, area.center().y()}, area.center());
    const CRSGraphCurveData& curve = *range.GetGraph()->GetCurve(0);
    Click(range, curve.GetXDataSet()->GetDouble(0), curve.GetYDataSet()->GetDouble(0));
    EXPECT_EQ(range.GetFrom(), from) << fit;
    EXPECT_EQ(range.GetTo(), to) << fit;
    EXPECT_EQ(range.GetExclusions(), excluded) << fit;
    EXPECT_TRUE(range.CreateContextMenu()->isEmpty()) << fit;
    EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton)) << fit;
    // Nor does the graph ask for what it refuses.
    EXPECT_EQ(range.GetGraph()->GetTitleItem().GetText(), CStr(text::LockedRangePaneTitle)) << fit;
  }
  Screenshot("range_editor_restricted", &MainFrame());
  EXPECT_FALSE(MainFrame().FindActiveChild()->IsModified());
  Menu({"File", "Close All"});
  EXPECT_EQ(test::ReadText(Example()), saved);
}

TEST_F(ChemisorptionReports, ARestrictedUserChangesNothingOnAnyPageOfTheSample) {
  Restrict();
  const std::string saved = test::ReadText(Example());
  OpenFile(Example());
  CContainer& window = *MainFrame().FindActiveChild();
  int pages = 0;
  for (const QString& mode : Items(ContainerBar::ModeSelector)) {
    SCOPED_TRACE(mode.toStdString());
    Choose(ContainerBar::ModeSelector, mode);
    auto* page = dynamic_cast<CInteractive*>(window.GetCurrentView());
    if (!page) continue;
    ++pages;
    for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
      if (CReportGraphWin* graph = page->GetGraphWindow(pane)) {
        test::TryEveryGesture(*graph);
        EXPECT_TRUE(graph->CreateContextMenu()->isEmpty()) << pane;
      }
    }
    // The fits' own fields are options; only the isotherm's page holds the measured data, which stays open, but not
    // the gas's properties that reduce it.
    if (mode != "Isotherm") {
      EXPECT_THAT(test::EnabledInputs(*window.GetCurrentView()), testing::IsEmpty());
    } else {
      EXPECT_FALSE(IsEnabled(IsothermEditor::LoadProperties));
    }
    Settle();
    EXPECT_FALSE(window.IsModified());
    EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
    Screenshot(QString("restricted all %1").arg(mode), &MainFrame());
  }
  EXPECT_GE(pages, 5);
  Menu({"File", "Close All"});
  EXPECT_EQ(test::ReadText(Example()), saved);
}

TEST_F(ChemisorptionReports, TheReportsOfSixSamplesStandCascadedWithinTheWorkArea) {
  QStringList names;
  for (int port = 1; port <= 6; ++port) {
    const CStr name = L"port " + CStr::FromInt(port) + L".SMP";
    std::filesystem::copy_file(Example().GetPath().ToUtf8(), test::HomeFile(L"samples/" + name).GetPath().ToUtf8());
    names << name.ToQString();
  }
  OnDialog([&] { ChooseFiles(names); });
  OnDialog([&] { Press("OK"); });
  Menu({"Reports", "Start Report"});
  Screenshot("six_reports", &MainFrame());

  QList<QMdiSubWindow*> reports = MainFrame().WorkArea()->subWindowList(QMdiArea::CreationOrder);
  reports.removeIf([](QMdiSubWindow* window) { return !dynamic_cast<CReportFrame*>(window) || window->isHidden(); });
  ASSERT_EQ(reports.size(), 6);
  const QRect room({}, MainFrame().WorkArea()->viewport()->size());
  for (int i = 0; i < reports.size(); ++i) {
    EXPECT_TRUE(room.contains(reports[i]->geometry())) << i;
    if (i == 0) continue;
    EXPECT_GT(reports[i]->x(), reports[i - 1]->x()) << i;
    EXPECT_GT(reports[i]->y(), reports[i - 1]->y()) << i;
  }
}

TEST_F(ChemisorptionReports, APastedIsothermIsFittedByHandAndKeptSo) {
  const CFileSpec file = test::HomeFile(L"samples/pasted.SMP");
  Menu({"File", "New Sample"});
  Choose(ContainerBar::ModeSelector, "Isotherm");
  Screenshot("isotherm_editor_empty", &MainFrame());
  QGuiApplication::clipboard()->setText(
      "mmHg cm3/g STP\n10 0.3\n100 0.66\n150 0.9\n200 0.72\n300 0.78\n"
      "mmHg cm3/g STP\n10 0.1\n100 0.26\n150 0.29\n200 0.32\n300 0.38\n");
  Press("Paste Isotherm");
  EXPECT_EQ(Sample().GetTypeWord(), sample_status::Entered);
  EXPECT_EQ(Rows<IsothermEditor>().filter("0.7200").size(), 1);

  const QStringList exact{"Total uptake: 0.6000 ± 0.0000 cm³/g STP",
                          "Strongly bound uptake: 0.4000 ± 0.0000 cm³/g STP"};
  Choose(ContainerBar::ModeSelector, "Difference");
  EXPECT_THAT(Rows<RangeEditor>(), Not(Contains(exact[0])));
  CReportGraphRangeWin& graph = *Shown<RangeEditor>().GetRangeWindow();
  Drag(graph, 0, 60);
  EXPECT_THAT(Rows<RangeEditor>(), Contains("Points in fit: 4"));
  Click(graph, 150, 0.9);
  EXPECT_THAT(Rows<RangeEditor>(), IsSupersetOf(exact.begin(), exact.end()));
  Screenshot("range_editor_by_hand", &MainFrame());

  OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
  Press(ContainerBar::SaveButton);
  Restart();
  OpenFile(file);
  Press(ContainerBar::ReportButton);
  const CReportModel& report = ShownReport(L"pasted");
  EXPECT_THAT(test::PageNames(report),
              ElementsAre("Isotherm Table", "Isotherm Plot", "Difference Results", "Difference Plot"));
  EXPECT_THAT(test::PageRows(report, "Difference Results"), IsSupersetOf(exact.begin(), exact.end()));
}

TEST_F(ChemisorptionReports, TheIsothermEditorFollowsTheDataAndGuardsWhatWasMeasured) {
  Menu({"File", "New Sample"});
  CollectedData& data = Sample().GetCollectedData();
  data.PrepareForRun(0, 0, 0, {});
  Sample().SetTypeWord(sample_status::Analyzing);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  EXPECT_FALSE(IsEnabled(IsothermEditor::Paste));
  data.AppendFirstSeriesPoint(123, 5, 1, 0, 0);
  Settle();
  EXPECT_EQ(Rows<IsothermEditor>().filter("123.").size(), 1);

  Sample().SetTypeWord(sample_status::Complete);
  Settle();
  QGuiApplication::clipboard()->setText("mmHg cm3/g STP\n10 0.3\n");
  OnMessage(text::ConfirmReplaceIsotherm, "No");
  Press("Paste Isotherm");
  EXPECT_EQ(Rows<IsothermEditor>().filter("123.").size(), 1);
}

TEST_F(ChemisorptionReports, AnEnteredSampleChoosesItsConditionsUntilItHasPointsAndThenKeepsThem) {
  Menu({"File", "New Sample"});
  Choose(ContainerBar::ModeSelector, "Advanced");
  Press(DataEntered);
  // Until the points come in, the method and the conditions that will turn them into doses are still to be chosen.
  const std::initializer_list<int> description{sample_control::Method, ReplaceAll};
  for (const int id : description) EXPECT_TRUE(IsEnabled(id)) << id;
  SelectTab("Analysis Conditions");
  const std::initializer_list<int> conditions{ConditionsFile, Adsorptive, InsertRange, FinalTime, Repeat};
  for (const int id : conditions) EXPECT_TRUE(IsEnabled(id)) << id;
  Choose(Adsorptive, "Carbon Monoxide");
  Press("Temperature...");
  QWidget* page = FindWindow("Temperature");
  ASSERT_NE(page, nullptr);
  In(page).Enter(AnalysisTemperature, "313.15");
  In(page).Press("OK");
  Press("Preparation...");
  page = FindWindow("Preparation");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(In(page).IsEnabled(VacuumSetPoint));
  Screenshot("entered_sample_conditions_without_points", &MainFrame());
  Screenshot("entered_sample_preparation_without_points", page);

  // Points that come in while the pages are open lock them.
  ASSERT_EQ(Sample().GetCollectedData().ParseImportText(L"mmHg cm3/g STP\n10 0.3\n100 0.66\n200 0.72\n"),
            EImportError::None);
  Settle();
  for (const int id : conditions) EXPECT_FALSE(IsEnabled(id)) << id;
  EXPECT_FALSE(In(page).IsEnabled(VacuumSetPoint));
  Screenshot("entered_sample_conditions_with_points", &MainFrame());
  Screenshot("entered_sample_preparation_with_points", page);
  In(page).Press("OK");

  // So do points pasted on the isotherm page, and the quantities stay those entered.
  Choose(ContainerBar::ModeSelector, "Isotherm");
  QGuiApplication::clipboard()->setText("mmHg cm3/g STP\n10 0.3\n100 0.66\n150 0.9\n200 0.72\n");
  Press("Paste Isotherm");
  const QStringList figures = Rows<IsothermEditor>();
  EXPECT_EQ(figures.filter("0.9000").size(), 1);
  Choose(ContainerBar::ModeSelector, "Advanced");
  for (const int id : description) EXPECT_FALSE(IsEnabled(id)) << id;
  SelectTab("Analysis Conditions");
  for (const int id : conditions) EXPECT_FALSE(IsEnabled(id)) << id;
  // Keys typed into the greyed adsorptive and evacuation time change nothing.
  QTest::keyClicks(Control(Adsorptive), "N");
  QTest::keyClicks(Control(FinalTime), "99");
  Settle();
  Screenshot("entered_sample_locked", &MainFrame());
  EXPECT_EQ(Sample().GetAnalysisConditions().adsorptive.Name, L"Carbon Monoxide");
  EXPECT_DOUBLE_EQ(Sample().GetAnalysisConditions().temperature.GetAnalysisTemperatureKelvin(), 313.15);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  EXPECT_EQ(Rows<IsothermEditor>(), figures);
}

TEST_F(ChemisorptionReports, TheBasicPageKeepsTheConditionsOfAnEnteredSampleOnceItHasPoints) {
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Sample"});
  SelectTab("Analysis Conditions");
  Choose(Adsorptive, "Carbon Monoxide");
  Enter(ConditionsFile, "CO at 35 C");
  OnDialog([&] { ChooseFile(test::HomeFile(L"params/co.ANC").GetPath().ToQString()); });
  Menu({"File", "Save As"});
  OnMessage(text::SaveChanges, "No");  // Only the conditions went into that file.
  Menu({"File", "Close All"});

  Menu({"Options", "Presentation", "Basic"});
  Menu({"File", "New Sample"});
  Sample().SetTypeWord(sample_status::Entered);
  Settle();
  // Until the points come in, the conditions that will turn them into doses are still to be chosen.
  Choose(BasicConditions, "CO at 35 C");
  EXPECT_EQ(Sample().GetAnalysisConditions().adsorptive.Name, L"Carbon Monoxide");
  // Points that come in while the page is open lock them.
  ASSERT_EQ(Sample().GetCollectedData().ParseImportText(L"mmHg cm3/g STP\n10 0.3\n100 0.66\n200 0.72\n"),
            EImportError::None);
  Settle();
  EXPECT_FALSE(IsEnabled(BasicConditions));
  Screenshot("entered_sample_basic_with_points", &MainFrame());
  // And a page opened on the sample with points starts locked.
  OnDialog([&] { ChooseFile(test::HomeFile(L"samples/entered.SMP").GetPath().ToQString()); });
  Menu({"File", "Save As"});
  Menu({"File", "Close All"});
  OpenFile(test::HomeFile(L"samples/entered.SMP"));
  Choose(ContainerBar::ModeSelector, "Basic");
  EXPECT_FALSE(IsEnabled(BasicConditions));
  EXPECT_EQ(Sample().GetAnalysisConditions().adsorptive.Name, L"Carbon Monoxide");
}

TEST_F(ChemisorptionReports, TheIsothermEditorLoadsAndSavesTheGasProperties) {
  OpenFile(Example());
  OnMessage(text::NoPropertiesToSave);
  Press("Save Gas Properties");

  OnDialog([&] { ChooseFile(test::HomeFile(L"params/Hydrogen.FPI").GetPath().ToQString()); });
  Press("Load Gas Properties");
  EXPECT_TRUE(MainFrame().FindActiveChild()->IsModified());

  const CFileSpec copy = test::HomeFile(L"params/copy.FPI");
  OnDialog([&] { ChooseFile(copy.GetPath().ToQString()); });
  Press("Save Gas Properties");
  // The copy reads back as the file it came from.
  const CollectedData::SAdsorptiveFile saved = Sample().GetCollectedData().ReadAdsorptiveFile(copy);
  EXPECT_TRUE(saved.IsReadable());
  EXPECT_EQ(saved.record.Constants().molecularWeight, 2.01588);
}

// A property file names no gas, only its constants; another gas's would reduce every point of a hydrogen sample with
// its own compressibility. Its molecular weight gives it away.
TEST_F(ChemisorptionReports, TheIsothermEditorRefusesTheGasPropertiesOfAnotherGas) {
  const std::string saved = test::ReadText(Example());
  OpenFile(Example());
  Choose(ContainerBar::ModeSelector, "Isotherm");
  CollectedData& collected = Sample().GetCollectedData();
  const CSampleLog& log = *Sample().GetSampleLog();
  const int logLines = log.GetEntryCount();
  const auto quantities = [&] {
    // As the reports compute them from the sample's properties.
    COrdanePressureTable first = collected.GetFirstSeries();
    COrdanePressureTable second = collected.GetSecondSeries();
    collected.RecalculateSeries(first, second, false);
    std::vector<double> values;
    for (const CPressureData& point : first) values.push_back(point[CPressureData::QuantityAdsorbed]);
    return values;
  };
  const std::vector<double> measured = quantities();
  const QStringList rows = Rows<IsothermEditor>();
  const auto choose = [&](const CStr& file) {
    OnDialog([this, path = test::HomeFile(L"params/" + file).GetPath().ToQString()] { ChooseFile(path); });
  };

  QString refusal;
  choose(L"Carbon Monoxide.FPI");
  OnDialog([&] {
    for (const QLabel* label : QApplication::activeModalWidget()->findChildren<QLabel*>()) refusal += label->text();
    Press("OK");
  });
  Press("Load Gas Properties");
  EXPECT_TRUE(test::MatchesText(CStr(refusal), text::PropertiesOfOtherGas)) << refusal.toStdString();
  // The file, the weight of carbon monoxide and that of hydrogen, each with the decimals that it was judged by, and the
  // gas.
  for (const char* named : {"Carbon Monoxide.FPI", "28.0101", "2.01588", "Hydrogen"})
    EXPECT_TRUE(refusal.contains(named)) << named << " in " << refusal.toStdString();
  EXPECT_FALSE(refusal.contains("  ")) << refusal.toStdString();
  EXPECT_EQ(quantities(), measured);
  EXPECT_EQ(Rows<IsothermEditor>(), rows);
  EXPECT_EQ(log.GetEntryCount(), logLines);
  EXPECT_FALSE(MainFrame().FindActiveChild()->IsModified());
  EXPECT_FALSE(IsEnabled(ContainerBar::SaveButton));
  EXPECT_FALSE(Sample().GetCollectedData().GetCorrectionAdsorptive());

  // The sample's own gas is taken. The example's points carry no sample temperature, so the gas's non-ideality moves
  // none of them, and the log says nothing.
  choose(L"Hydrogen.FPI");
  Press("Load Gas Properties");
  EXPECT_TRUE(Sample().GetCollectedData().GetCorrectionAdsorptive());
  EXPECT_EQ(quantities(), measured);
  EXPECT_EQ(log.GetEntryCount(), logLines);
  EXPECT_TRUE(MainFrame().FindActiveChild()->IsModified());
  Screenshot("isotherm_editor_hydrogen_properties", &MainFrame());
  OnMessage(text::SaveChanges, "No");
  Menu({"File", "Close All"});
  EXPECT_EQ(test::ReadText(Example()), saved);
}

TEST_F(ChemisorptionReports, OptionFormsChangeTheReport) {
  using Form = ReportTypeEditor;
  OpenFile(Example());
  Sample().GetReportOptions().GetOverlays().SetNames({Example(55).GetFileName(), Example(75).GetFileName()});
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  const auto edit = [&](const QString& report, int form) {
    Choose(ReportList, report);
    Press(EditReport);
    return In(FindView(form));
  };
  const auto accept = [&] { Press("OK"); };

  for (const auto& [report, form] : {std::pair{"Isotherm", report_form::Isotherm},
                                     {"Langmuir", report_form::Langmuir},
                                     {"Freundlich", report_form::Freundlich},
                                     {"Temkin", report_form::Temkin}}) {
    edit(report, form).SetChecked(Form::ControlOf(1, Form::Selected), true);
    Screenshot(QString("options_") + report, &MainFrame());
    accept();
  }

  edit("Difference", report_form::Difference).Enter(Form::Range, "300");
  OnDialog([&] { Press("No"); });
  Press("Cancel");

  const Hands sinfelt = edit("Sinfelt", report_form::Sinfelt);
  sinfelt.Enter(Form::ReferencePressure, "200");
  OnDialog(COrdaneReportPressuresDialog::kTemplateId, [&] {
    Enter(COrdaneReportPressuresDialog::FirstRange, "250");
    // The ends read to a thousandth of a mmHg, not to a millionth.
    EXPECT_EQ(Text(COrdaneReportPressuresDialog::FirstRange + static_cast<int>(PressureRangeFields::To))
                  .trimmed()
                  .toStdString(),
              "1,000.000");
    Screenshot("pressures_dialog");
    Press("OK");
  });
  sinfelt.Press(Form::Pressures);
  EXPECT_TRUE(sinfelt.Text(Form::Range).startsWith("250"));
  Screenshot("options_Sinfelt", &MainFrame());
  accept();

  Press(ContainerBar::ReportButton);
  const CReportModel& report = ShownReport(L"overlays");
  EXPECT_THAT(test::PageNames(report), IsSupersetOf({"Isotherm Log Plot", "Langmuir Isotherm", "Temkin Isotherm"}));
  EXPECT_THAT(test::PageRows(report, "Difference Results"), Contains("Pressure range: 130 to 1,000 mmHg"));
  EXPECT_THAT(test::PageRows(report, "Sinfelt Results"),
              IsSupersetOf({"Pressure range: 250 to 1,000 mmHg", "Reference pressure: 200 mmHg"}));

  MainFrame().FindDocWindowForFile(Example())->ActivateFrame();
  Choose(ContainerBar::ModeSelector, "Langmuir");
  RangeEditor& editor = Shown<RangeEditor>();
  EXPECT_EQ(editor.GetGraph(RangeEditor::TopLeft)->GetCurves().size(), 3u);
  editor.OnContextMenuCommand(RangeEditor::HideOverlays);
  EXPECT_EQ(editor.GetGraph(RangeEditor::TopLeft)->GetCurves().size(), 1u);
}

TEST_F(ChemisorptionReports, ThePressuresOfTheOptionFormsReadInThePressureUnitsFormat) {
  using Form = ReportTypeEditor;
  OpenFile(Example());
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  const auto shown = [&](const char* report, int formId, int control) {
    Choose(ReportList, report);
    Press(EditReport);
    const std::string text = In(FindView(formId)).Text(control).trimmed().toStdString();
    Screenshot(QString("pressures_") + report, &MainFrame());
    Press("Cancel");
    return text;
  };
  // The fitted isotherm's axis proposes 760 mmHg (101.325024 kPa, 1013.25024 mbar) and the example's reference
  // pressure is 100 mmHg (13.33224 kPa, 133.3224 mbar): each to a thousandth of a mmHg or its step in the unit.
  for (const auto& [unit, axisEnd, reference] : {std::tuple{EUnit::KPa, "101.3250", "13.3322"},
                                                 {EUnit::Mbar, "1,013.250", "133.322"},
                                                 {EUnit::MmHg, "760.000", "100.000"}}) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
    EXPECT_EQ(shown("Langmuir", report_form::Langmuir, Form::ControlOf(1, Form::XAxis) + Form::Upper), axisEnd);
    EXPECT_EQ(shown("Sinfelt", report_form::Sinfelt, Form::ReferencePressure), reference);
  }
}

TEST_F(ChemisorptionReports, TheLangmuirPlotsAxisFollowsDissociativeAdsorption) {
  using Form = ReportTypeEditor;
  OpenFile(Example());
  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  Choose(ReportList, "Langmuir");
  Press(EditReport);
  const Hands form = In(FindView(report_form::Langmuir));
  const auto axis = [&] {
    const int x = Form::ControlOf(0, Form::XAxis);
    return form.Text(x + Form::Lower).trimmed() + " to " + form.Text(x + Form::Upper).trimmed();
  };
  // The example's molecules take two sites. √760 mmHg is 27.5681 √mmHg, and four decimals are a √P axis's step.
  EXPECT_EQ(axis().toStdString(), "0.0000 to 27.5681");
  Screenshot("options_Langmuir_dissociative", &MainFrame());
  form.SetChecked(Form::Dissociative, false);
  EXPECT_EQ(axis().toStdString(), "0.000 to 760.000");
  form.SetChecked(Form::Dissociative, true);
  EXPECT_EQ(axis().toStdString(), "0.0000 to 27.5681");
  OnDialog([&] { Press("No"); });
  Press("Cancel");
}

TEST_F(ChemisorptionReports, TheExamplesGiveTheHeatOfTheirWeakSites) {
  using Form = CHOAReportEditorOrdane;
  const QString settings = test::HomeFile(L"samples/platinum.HOA").GetPath().ToQString();
  const QString quantities = test::HomeFile(L"samples/platinum.QNT").GetPath().ToQString();
  OnDialog(Form::kTemplateId, [&] {
    EXPECT_FALSE(IsVisible(Form::WithRepeat));
    OnDialog([&] { ChooseFiles({"Example Pt 35C.SMP", "Example Pt 55C.SMP", "Example Pt 75C.SMP"}); });
    Press("Add Samples");
    EXPECT_THAT(CellText(Form::Samples, 1, 1).toDouble(), testing::DoubleNear(328.15, 0.06));
    OnMessage(text::HeatNeedsQuantities);
    Press("Report");
    for (int row = 0; const char* quantity : {"0.05", "0.07", "0.09", "0.3", "0.32", "0.34"}) {
      Press(CKQGridSubEditor::AppendButton);
      EnterCell(Form::Quantities, row++, 0, quantity);
    }
    OnDialog([&] { ChooseFile(quantities); });
    Press(Form::SaveQuantities);
    OnDialog([&] { Press("Yes"); });
    Press("Clear");
    OnDialog([&] { ChooseFile(quantities); });
    Press(Form::LoadQuantities);
    SetChecked(Form::WithRepeat, true);
    Screenshot("heat_editor");
    OnDialog([&] { ChooseFile(settings); });
    Press("Save Settings");
    Press("Close");
  });
  Menu({"Reports", "Heat of Adsorption"});

  Restart();
  OnDialog(Form::kTemplateId, [&] {
    OnDialog([&] { ChooseFile(settings); });
    Press("Load Settings");
    EXPECT_TRUE(IsChecked(Form::WithRepeat));
    EXPECT_FALSE(IsChecked(Form::WithDifference));
    Press("Report");
  });
  Menu({"Reports", "Heat of Adsorption"});
  const QStringList rows = test::PageRows(ShownReport(L"heat"), "Heat of Adsorption").filter("0.0700 ");
  ASSERT_EQ(rows.size(), 2);
  EXPECT_NEAR(rows.back().split(u' ')[1].toDouble(), 35, 1) << "from the repeat analyses";
}

}  // namespace
