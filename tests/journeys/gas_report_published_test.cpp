#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRegularExpression>
#include <cstdlib>

#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/bjh/ui/bjh_pore_editors.h"
#include "gasads_reports/dubinin/ui/dubinin_editor.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/ui/kernel_editors.h"
#include "gasads_reports/summary/summary_report.h"
#include "gasads_reports/summary/ui/summary_editor.h"
#include "gasads_reports/ui/pore_editor_parts.h"
#include "gasads_reports/ui/report_pressures_dialog.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "python_reports/ui/udr_editor.h"
#include "report_model/report_model.h"
#include "report_model/report_options_base.h"
#include "report_views/output/report_file.h"
#include "report_views/report_frame.h"
#include "samples/ui/sample_forms.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "support/other_readers.h"
#include "support/report_text.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/frames/container_bar.h"

// A chemist's own isotherm, from the clipboard to a published report: the pages that the report window shows are the
// pages that the PDF file and the workbook hold.

namespace {

using namespace sample_control;
using testing::HasSubstr;

constexpr int kEnteredData = 11772;
constexpr int kReports = 1221;
constexpr int kEditReport = 1220;

// The BET points are those of Vm = 100 cm³/g STP and C = 100 from 0.05 to 0.30, 435.26 m²/g for nitrogen's 0.162 nm²;
// a capillary step at 0.6 to 0.8 and a closing desorption branch give the pore reports something to find.
constexpr char kIsotherm[] =
    "Relative Pressure, Quantity Adsorbed (cm3/g STP)\n"
    "0.05, 88.4564\n0.10, 101.9368\n0.15, 111.3379\n0.20, 120.1923\n0.25, 129.4498\n0.30, 139.5998\n"
    "0.40, 152.0\n0.50, 165.0\n0.60, 185.0\n0.65, 220.0\n0.70, 280.0\n0.75, 330.0\n0.80, 350.0\n"
    "0.90, 360.0\n0.95, 365.0\n0.90, 362.0\n0.80, 356.0\n0.70, 345.0\n0.65, 300.0\n0.60, 230.0\n"
    "0.50, 168.0\n0.40, 153.0\n";

class GasReportPublished : public Journey {
 protected:
  void SetUp() override {
    Setting(L"private", L"Units", L"0");
    Start();
    MainFrame().resize(1400, 900);
  }

  static CContainer& Active() { return *MainFrame().FindActiveChild(); }
  static CGasAdsSample* ShownGas() { return dynamic_cast<CGasAdsSample*>(Active().GetSubset()); }

  /// The child window that holds a view.
  static QWidget* FrameOf(QWidget* view) {
    while (view && !qobject_cast<QMdiSubWindow*>(view)) view = view->parentWidget();
    return view;
  }

  /// Opens an example in the advanced editor, on its report options, and answers its window.
  CContainer& OpenReportOptionsOf(const wchar_t* example) {
    Menu({"Options", "Presentation", "Advanced"});
    OpenFile(test::HomeFile(CStr(L"samples/") + example));
    Choose(ContainerBar::ModeSelector, "Advanced");
    SelectTab("Report Options");
    return Active();
  }

  /// Opens the option form of the first report whose name begins so, and answers it; null for a report without one.
  CContainer* OpenOptionForm(CContainer& sample, const QString& report) {
    const QStringList reports = Items(kReports);
    const auto found = std::ranges::find_if(reports, [&](const QString& item) { return item.startsWith(report); });
    if (found == reports.end()) return nullptr;
    Choose(kReports, *found);
    if (!IsEnabled(kEditReport)) return nullptr;
    Press(kEditReport);
    return sample.GetChild(sample.GetChildCount() - 1);
  }

  /// Whether the report of that row of the report options is ticked.
  bool IsTicked(int row) const {
    const QAbstractItemModel& list = *Control<QAbstractItemView>(kReports)->model();
    return list.index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
  }
};

TEST_F(GasReportPublished, APastedIsothermIsReportedSavedAsPdfAndWorkbookAndReadBack) {
  Menu({"Options", "Presentation", "Advanced"});
  Menu({"File", "New Gas-Adsorption Sample"});
  Enter(SampleMass, "1.0000");
  Press(kEnteredData);
  Choose(ContainerBar::ModeSelector, "Isotherm");
  ASSERT_NE(dynamic_cast<CIsothermInteractiveEditor*>(Active().GetCurrentView()), nullptr);
  QGuiApplication::clipboard()->setText(kIsotherm);
  Press(CIsothermInteractiveEditor::PasteText);
  ASSERT_EQ(ShownGas()->GetGasCollectedData().GetPressureTable().GetPointCount(), 22);

  Choose(ContainerBar::ModeSelector, "Advanced");
  SelectTab("Report Options");
  const QStringList reports = Items(kReports);
  for (const char* name : {"Summary", "BET", "t-Plot", "BJH Adsorption"}) {
    const auto found = std::ranges::find_if(reports, [&](const QString& item) { return item.startsWith(name); });
    ASSERT_NE(found, reports.end()) << name << " in " << reports.join(", ").toStdString();
    ToggleItem(kReports, static_cast<int>(found - reports.begin()));
  }
  Screenshot("published report options", &MainFrame());
  OnDialog([&] { ChooseFile(test::HomeFile(L"samples/published.SMP").GetPath().ToQString()); });
  Menu({"File", "Save As"});

  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  Screenshot("published report", &MainFrame());
  const std::vector<std::string> pages = test::PageNames(frame->GetModel());
  EXPECT_THAT(pages, testing::IsSupersetOf({"Summary Report", "BET Surface Area Report", "t-Plot Report",
                                            "BJH Adsorption Pore Distribution Report"}));
  EXPECT_THAT(pages, testing::Each(testing::Not(HasSubstr("Error"))));

  // Vm = 100 cm³/g STP over 0.162 nm²; the t-plot line through the four points of 0.35 to 0.50 nm of Harkins and
  // Jura's film has a slope of 271.4288 ± 4.3704 (cm³/g STP)/nm, 419.8460 ± 6.7602 m²/g outside the micropores (a fit
  // done apart with NumPy's polyfit: 0.4370413 · 0.0015468 · 1e4 = 6.760155).
  const QStringList sheets = test::SheetsOfPdf(SaveReportAs("PDF", L"published.PDF"));
  const QString printed = sheets.join(u' ');
  EXPECT_GE(sheets.size(), static_cast<int>(pages.size())) << printed.toStdString();
  for (const char* shown :
       {"BET surface area: 435.2578 ± 0.0001 m²/g", "External surface area: 419.8460 ± 6.7602 m²/g",
        "Slope: 271.428783", "t-Plot external surface area: 419.8460 m²/g", "BJH Adsorption Pore Distribution Report"})
    EXPECT_THAT(printed.toStdString(), HasSubstr(shown));

  // The workbook has a sheet a page, named within its 31 characters, and its results are numbers.
  const QString book = QString::fromStdString(test::AskXlrd(SaveReportAs("XLS", L"published.XLS"), R"(
print('|'.join(book.sheet_names()))
def find(sheet, label):
  s = book.sheet_by_name(sheet)
  print(*[s.row_values(r)[1:3] for r in range(s.nrows) if s.cell_value(r, 0) == label])
find('BET Surface Area Report', 'BET surface area:')
find('t-Plot Report', 'External surface area:')
find('t-Plot Report', 'Slope:')
)"));
  EXPECT_EQ(book.section(u'\n', 0, 0).split(u'|').size(), static_cast<int>(pages.size()));
  EXPECT_THAT(book.toStdString(),
              HasSubstr("Summary Report|BET Surface Area Report|BET Surface Area Plot|t-Plot Report"));
  EXPECT_EQ(book.section(u'\n', 1), "[435.2578, 0.0001]\n[419.846, 6.7602]\n[271.428783, 4.370413]");
}

}  // namespace

namespace {

TEST_F(GasReportPublished, EachExampleGivesEveryReportTypeThatItCan) {
  // The dual model needs a second isotherm, which neither example has; the kernel reports' journey gives it one. The
  // microporous example has no desorption branch, and its desorption pore reports say so.
  struct Example {
    const wchar_t* file;
    std::vector<std::string> errorPages;
  };
  const std::vector<Example> examples{
      {L"Example Mesoporous N2.SMP", {}},
      {L"Example Microporous N2.SMP", {"BJH Desorption Reports", "D-H Desorption Reports"}},
  };
  Menu({"Options", "Presentation", "Advanced"});
  for (const Example& example : examples) {
    SCOPED_TRACE(CStr(example.file).ToUtf8());
    OpenFile(test::HomeFile(CStr(L"samples/") + example.file));
    Choose(ContainerBar::ModeSelector, "Advanced");
    SelectTab("Report Options");
    const QStringList reports = Items(kReports);
    ASSERT_GE(reports.size(), 23) << reports.join(", ").toStdString();
    for (int row = 0; row < reports.size(); ++row) {
      if (IsTicked(row) != (reports[row] != "Kernel Dual Model")) ToggleItem(kReports, row);
    }
    // The kernels are chosen in each type's options.
    struct Kernel {
      const char* report;
      int form;
      const char* geometry;
      const char* model;
    };
    for (const Kernel& kernel :
         {Kernel{"Kernel Pore Size", 11160, "Cylinder", "N2 Kelvin cylinder"},
          Kernel{"Kernel Surface Energy", CDFTSurfaceEnergyReportType::kEditorForm, nullptr, "N2 Langmuir energy"}}) {
      Choose(kReports, kernel.report);
      Press(kEditReport);
      QWidget* editor = FindView(kernel.form);
      ASSERT_NE(editor, nullptr) << kernel.report;
      if (kernel.geometry) In(editor).Choose(CDFTReportEditor::FirstModel + 2, kernel.geometry);
      In(editor).Choose(CDFTReportEditor::FirstModel + 4, kernel.model);
      // OK takes the choice without asking whether to save it.
      In(FrameOf(editor)).Press("OK");
      Settle();
      EXPECT_EQ(FindView(kernel.form), nullptr) << kernel.report;
    }

    Press(ContainerBar::ReportButton);
    const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
    ASSERT_NE(frame, nullptr);
    Screenshot("every report type", &MainFrame());
    // Every page as it prints, left beside the screenshots to be looked at.
    if (const char* folder = std::getenv("TARVEX_SCREENSHOTS")) {
      EXPECT_TRUE(SaveReport(frame->GetModel(), CStr::FromUtf8(folder) + L"/every_report_" +
                                                    CFileSpec(example.file).GetBaseName() + L".pdf"));
    }
    const std::vector<std::string> pages = test::PageNames(frame->GetModel());
    // A page or more of each type, in the order of the list.
    for (const char* first : {"Summary Report",
                              "Isotherm Tabular Report",
                              "BET Surface Area Report",
                              "Langmuir Surface Area Report",
                              "Freundlich Report",
                              "Temkin Report",
                              "t-Plot Report",
                              "Alpha-S Report",
                              "f-Ratio Method Report",
                              "BJH Adsorption Pore Distribution Report",
                              "D-H Adsorption Pore Distribution Report",
                              "Horvath-Kawazoe Tabular Report",
                              "Kernel Pore Size Report Distribution table",
                              "Kernel Surface Energy Report Distribution table",
                              "Dubinin-Astakhov Tabular Report",
                              "MP-Method Report Tabular Report",
                              "User Report 1 : BET Results",
                              "Options Report",
                              "Sample Log Report",
                              "Validation Report"})
      EXPECT_THAT(pages, testing::Contains(first));
    std::vector<std::string> errors;
    for (const std::string& page : pages) {
      const QStringList rows = test::PageRows(frame->GetModel(), QString::fromStdString(page));
      if (page.find("Error") != std::string::npos || rows.contains("Reported sample:")) errors.push_back(page);
    }
    EXPECT_EQ(errors, example.errorPages);
    for (const std::string& page : example.errorPages) {
      EXPECT_THAT(test::PageRows(frame->GetModel(), QString::fromStdString(page)).join(u' ').toStdString(),
                  HasSubstr("The sample has no desorption branch"));
    }
    Menu({"Reports", "Close All Reports"});
    OnDialog([&] { Press("No"); });
    Menu({"File", "Close All"});
  }
}

// A chemist switches on the thermal-transpiration correction of the microporous example: the points that the
// Horvath-Kawazoe options list are the ones that its report tabulates, the header says that the pressures were
// corrected, and the summary's results reach the workbook as numbers with their units.

constexpr int kThermalTranspiration = 11160;

// 1e-6 of Po 760 mmHg corrected from a manifold at 298 K to the bath at 77.35 K through a tube of 9.53 mm for
// nitrogen's 0.375 nm (worked in NumPy): 5.690733e-7.
constexpr char kFirstCorrected[] = "0.000000569";

TEST_F(GasReportPublished, TheThermalCorrectionIsListedReportedHeadedAndExportedAlike) {
  OpenReportOptionsOf(L"Example Microporous N2.SMP");
  ASSERT_TRUE(IsEnabled(kThermalTranspiration));
  SetChecked(kThermalTranspiration, true);
  const QStringList reports = Items(kReports);
  for (int row = 0; row < reports.size(); ++row) {
    const bool wanted = reports[row] == "Summary Report" || reports[row] == "Horvath-Kawazoe";
    if (IsTicked(row) != wanted) ToggleItem(kReports, row);
  }
  Screenshot("thermal correction options", &MainFrame());

  // The summary lists the kernel reports' totals too; the example's kernel reports have their kernels chosen.
  Choose(kReports, "Summary Report");
  Press(kEditReport);
  QWidget* summary = FindView(CSummaryReport::kEditorForm);
  ASSERT_NE(summary, nullptr);
  In(summary).SetChecked(CSummaryEditor::DftPoreSize, true);
  In(summary).SetChecked(CSummaryEditor::DftSurfaceEnergy, true);
  In(FrameOf(summary)).Press("OK");
  Settle();

  Choose(kReports, "Horvath-Kawazoe");
  Press(kEditReport);
  QWidget* editor = FindView(11031);
  ASSERT_NE(editor, nullptr);
  QStringList listed;
  OnDialog([&] {
    listed = Items(CReportPressuresSubEdit::Grid, 1);
    Screenshot("thermal correction pressures dialog");
    Press(form::CancelButton);
  });
  In(editor).Press(report_pressures::Button);
  ASSERT_FALSE(listed.isEmpty());
  EXPECT_EQ(listed[0], kFirstCorrected);
  Press(ContainerBar::ReportButton);
  const CReportFrame* frame = FindIn<CReportFrame>(&MainFrame());
  ASSERT_NE(frame, nullptr);
  Screenshot("thermal correction report", &MainFrame());
  if (const char* folder = std::getenv("TARVEX_SCREENSHOTS")) {
    EXPECT_TRUE(SaveReport(frame->GetModel(), CStr::FromUtf8(folder) + L"/thermal_correction.pdf"));
  }

  const QString printed = test::SheetsOfPdf(SaveReportAs("PDF", L"corrected.PDF")).join(u' ');
  EXPECT_THAT(printed.toStdString(), testing::HasSubstr("Thermal correction: Yes"));
  const QString table = test::PageRows(frame->GetModel(), "Horvath-Kawazoe Tabular Report").join(u'\n');
  EXPECT_THAT(table.toStdString(), testing::HasSubstr(kFirstCorrected)) << table.toStdString();

  // Label, number, error, unit, as every result of the summary: the kernel reports' totals among them.
  const QString book = QString::fromStdString(test::AskXlrd(SaveReportAs("XLS", L"corrected.XLS"), R"(
s = book.sheet_by_name('Summary Report')
for r in range(s.nrows):
  if s.cell_value(r, 0) in ('BET surface area:', 'Median pore width:', 'Total surface area:',
                            'Total pore volume in pores <= 2.000 nm:'):
    print([s.cell_type(r, c) for c in range(1, 4)], s.row_values(r)[0:4])
)"));
  // Each a number (xlrd's type 2), an empty cell (0) and a text (1).
  for (const char* row : {"[2, 0, 1] ['BET surface area:', 794.8165, '', 'm²/g']",
                          "[2, 0, 1] ['Median pore width:', 0.5019, '', 'nm']", "[2, 0, 1] ['Total surface area:', ",
                          "[2, 0, 1] ['Total pore volume in pores <= 2.000 nm:', 0.40652, '', 'cm³/g']"})
    EXPECT_THAT(book.toStdString(), testing::HasSubstr(row));
}

}  // namespace

namespace {

TEST_F(GasReportPublished, AnOptionFormThatChangedNothingClosesWithoutAQuestion) {
  CContainer& sample = OpenReportOptionsOf(L"Example Mesoporous N2.SMP");
  const auto open = [&](const QString& report) { return OpenOptionForm(sample, report); };
  int forms = 0;
  for (const QString& report : Items(kReports)) {
    SCOPED_TRACE(report.toStdString());
    CContainer* form = open(report);
    if (!form) continue;
    ++forms;
    // Select All where all is selected, and a box ticked and unticked again, change nothing: Cancel asks nothing,
    // which any question would fail.
    if (report == "Summary Report") In(form).Press("Select All");
    for (QCheckBox* box : form->findChildren<QCheckBox*>()) {
      if (!box->isVisible() || !box->isEnabled()) continue;
      box->click();
      box->click();
      break;
    }
    In(form).Press("Cancel");
    EXPECT_EQ(sample.GetChild(0), nullptr);
  }
  EXPECT_GE(forms, 20);
  EXPECT_FALSE(sample.IsModified());

  // A change is asked about, and No gives the options back.
  CContainer* summary = open("Summary Report");
  ASSERT_NE(summary, nullptr);
  In(summary).Press("Clear All");
  OnMessage(text::SaveChanges, "No");
  In(summary).Press("Cancel");
  const auto* type = ShownGas()->GetReportOptions()->GetReportList().FindById(report_id::Summary);
  EXPECT_TRUE(dynamic_cast<const CSummaryReportType&>(*type).IsOn(CSummaryReportType::BetArea));
}

}  // namespace

namespace {

TEST_F(GasReportPublished, OnlyTheOptionFormThatChangedSomethingAsksAtCancel) {
  CContainer& sample = OpenReportOptionsOf(L"Example Mesoporous N2.SMP");
  const auto open = [&](const QString& report) { return OpenOptionForm(sample, report); };
  CContainer* summary = open("Summary");
  CContainer* bet = open("BET");
  CContainer* user = open("User-defined");
  ASSERT_TRUE(summary && bet && user);
  ASSERT_EQ(sample.GetChildCount(), 3);

  // The user report's pressures mark the sample's points, which its Cancel does not take back: the sample window is
  // modified, and the other forms, which changed nothing, close without a question, which any question would fail.
  OnDialog([&] { Press("OK"); });
  In(user).Press(CUDREditor::Pressures);
  EXPECT_TRUE(sample.IsModified());
  EXPECT_FALSE(summary->IsModified());
  EXPECT_FALSE(bet->IsModified());
  In(summary).Press("Cancel");
  In(bet).Press("Cancel");
  In(user).Press("Cancel");
  EXPECT_EQ(sample.GetChildCount(), 0);
  EXPECT_TRUE(sample.IsModified());

  // The adsorptive tables of the BJH and Dubinin forms, a value changed and changed back, ask nothing either; a value
  // that stays changed is asked about.
  for (const auto& [report, button] : {std::pair{"BJH Adsorption", int{CBJHEditor::Adsorptives}},
                                       std::pair{"Dubinin", int{DubininEditor::Adsorptives}}}) {
    SCOPED_TRACE(report);
    CContainer* form = open(report);
    ASSERT_NE(form, nullptr);
    In(form).Press(button);
    ASSERT_EQ(form->GetChildCount(), 1);
    CContainer* table = form->GetChild(0);
    const QString value = In(table).Text(AdsParamEditor::kFirstValue);
    In(table).Enter(AdsParamEditor::kFirstValue, "0.5");
    In(table).Enter(AdsParamEditor::kFirstValue, value);
    In(table).Press("Cancel");
    EXPECT_EQ(form->GetChildCount(), 0);
    In(form).Press(button);
    In(form->GetChild(0)).Enter(AdsParamEditor::kFirstValue, "0.5");
    OnMessage(text::SaveChanges, "No");
    In(form->GetChild(0)).Press("Cancel");
    In(form).Press("Cancel");
    EXPECT_EQ(sample.GetChildCount(), 0);
  }
}

}  // namespace

namespace {

TEST_F(GasReportPublished, AMaximisedSampleWindowStaysSoThroughItsOptionForms) {
  CContainer& sample = OpenReportOptionsOf(L"Example Mesoporous N2.SMP");
  sample.showMaximized();
  Settle();
  ASSERT_TRUE(sample.isMaximized());
  CContainer* form = OpenOptionForm(sample, "Summary");
  ASSERT_NE(form, nullptr);
  Screenshot("summary options over a maximised sample", &MainFrame());
  EXPECT_FALSE(form->isMaximized());
  EXPECT_TRUE(sample.isMaximized());
  In(form).Press("Cancel");
  EXPECT_EQ(sample.GetChildCount(), 0);
  EXPECT_TRUE(sample.isMaximized());
  Screenshot("maximised sample after its options", &MainFrame());

  // Another document window still opens maximised over a maximised one, as the work area has it.
  OpenFile(test::HomeFile(L"samples/Example Microporous N2.SMP"));
  ASSERT_NE(&Active(), &sample);
  EXPECT_TRUE(Active().isMaximized());
}

// Save As goes on in a new window, which the work area maximises in the old one's place; it keeps the whole work area,
// and a click into it leaves it in front of the windows of the unit beneath it.
TEST_F(GasReportPublished, AMaximisedSampleWindowFillsTheWorkAreaAfterSaveAs) {
  const QPointer<CContainer> sample = &OpenReportOptionsOf(L"Example Mesoporous N2.SMP");
  sample->showMaximized();
  Settle();
  const CFileSpec copy = test::HomeFile(L"samples/copy.SMP");
  OnDialog([&] { ChooseFile(copy.GetPath().ToQString()); });
  Menu({"File", "Save As"});
  Settle();
  EXPECT_EQ(sample, nullptr);
  CContainer& successor = Active();
  EXPECT_EQ(successor.GetSubset()->GetFileSpec(), copy);
  EXPECT_TRUE(successor.isMaximized());
  QMdiArea& area = *MainFrame().WorkArea();
  EXPECT_EQ(successor.geometry(), area.viewport()->rect());
  EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), &successor);
  Screenshot("maximised sample after save as", &MainFrame());
  // The degas unit's windows stand at the top left, beneath it.
  EXPECT_EQ(ClickWorkArea({100, 100}), &successor);
  EXPECT_TRUE(successor.isMaximized());
}

// A window of normal size hands on its size and place to the window that goes on in the new file.
TEST_F(GasReportPublished, ASampleWindowOfNormalSizeHandsOnItsPlaceAtSaveAs) {
  CContainer& sample = OpenReportOptionsOf(L"Example Mesoporous N2.SMP");
  sample.showNormal();
  sample.setGeometry(60, 40, 720, 540);
  Settle();
  const QRect placement = sample.geometry();
  const CFileSpec copy = test::HomeFile(L"samples/normal.SMP");
  OnDialog([&] { ChooseFile(copy.GetPath().ToQString()); });
  Menu({"File", "Save As"});
  Settle();
  EXPECT_FALSE(ForgetExpectedDialogs());
  CContainer& successor = Active();
  EXPECT_EQ(successor.GetSubset()->GetFileSpec(), copy);
  EXPECT_FALSE(successor.isMaximized() || successor.isMinimized());
  EXPECT_EQ(successor.geometry(), placement);
}

}  // namespace

namespace {

// The report takes the maximised sample window's place, as another document window does, and gives it back when it
// closes. So does the sample window as it closes, to the window that comes forward.
TEST_F(GasReportPublished, AReportOverAMaximisedSampleWindowGivesItsPlaceBackWhenItCloses) {
  for (const wchar_t* example : {L"Example Mesoporous N2.SMP", L"Example Microporous N2.SMP"}) {
    SCOPED_TRACE(testing::Message() << QString::fromWCharArray(example).toStdString());
    CContainer& sample = OpenReportOptionsOf(example);
    sample.showMaximized();
    Settle();
    ASSERT_TRUE(sample.isMaximized());

    Press(ContainerBar::ReportButton);
    auto* report = FindIn<CReportFrame>(&MainFrame());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isMaximized());
    Screenshot("report over a maximised sample", &MainFrame());
    In(report).Press("Close");
    EXPECT_EQ(FindIn<CReportFrame>(&MainFrame()), nullptr);
    EXPECT_EQ(&Active(), &sample);
    EXPECT_TRUE(sample.isMaximized());
    Screenshot("maximised sample after its report", &MainFrame());

    // The degas unit's windows are still open, and the one that comes forward takes the sample window's place.
    Close(&sample);
    EXPECT_EQ(MainFrame().FindActiveChild(), nullptr);
    const QMdiSubWindow* forward = MainFrame().WorkArea()->activeSubWindow();
    ASSERT_NE(forward, nullptr);
    EXPECT_TRUE(forward->isMaximized()) << forward->windowTitle().toStdString();
    Screenshot("the window after the maximised sample", &MainFrame());
    MainFrame().WorkArea()->activeSubWindow()->showNormal();
    Settle();
  }
}

}  // namespace
