#include "gasads_reports/tplot/ui/tplot_editor.h"

#include <gmock/gmock.h>

#include "chemisorption_reports/ui/interactive.h"
#include "foundation/profile.h"
#include "gas_report_samples.h"
#include "gasads_reports/langmuir/langmuir_report.h"
#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "gasads_reports/ui/fit_editor_parts.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/file_subsystem.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/bet_report.h"
#include "texts/tplot_report.h"
#include "ui_framework/frames/container.h"
#include "units/base_units.h"

using namespace test;

namespace {

using Editor = CTPlotEditor;

/// A document whose only editor is a page of its t-plot report: the interactive one, or the options.
class TPlotOwner final : public CCoordSubset {
 public:
  TPlotOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) { Load(); }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override {
    return interactive ? tplot->OpenInteractivePage(window, *isotherm, dataSets, 0) : tplot->Edit(window);
  }

  bool interactive = true;
  CTPlotReportType* tplot = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
};

class TPlotEditors : public GasReportSamples, public Driver {
 protected:
  TPlotEditors() {
    options.AddSelected(report_id::TPlot);
    sample = MakeSample(L"Fixture.SMP", kFixturePoints);
    owner.tplot = &TPlot();
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
  }
  ~TPlotEditors() override { window.reset(); }

  void Open(bool interactive) {
    owner.interactive = interactive;
    window = std::make_unique<CContainer>(&owner, false);
    ASSERT_TRUE(window->CreateAndShow());
    window->resize(1200, 760);
    Settle();
  }
  CTPlotReportType& TPlot() { return Report<CTPlotReportType>(report_id::TPlot); }
  CKQIEditor* View() const { return dynamic_cast<CKQIEditor*>(window->GetCurrentView()); }
  CInteractive& Interactive() const { return dynamic_cast<CInteractive&>(*View()); }
  QStringList Results() const { return PageRows(*Interactive().GetReportModel().GetPages().front()); }
  int Children() const {
    int count = 0;
    while (window->GetChild(count)) ++count;
    return count;
  }
  std::string ResultText() const { return Results().join('\n').toStdString(); }

  std::unique_ptr<CGasAdsSample> sample;
  TPlotOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
};

TEST_F(TPlotEditors, KeepTheThicknessRangeOpenWithinItsLimits) {
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);
  Open(false);
  ASSERT_NE(View(), nullptr);
  const Hands form = In(View());
  struct Case {
    int field;
    const char* typed;
    double lower;
    double upper;
    double expectedLower;
    double expectedUpper;
  };
  for (const Case& c : {Case{Editor::LowerThickness, "6.0", 3.5, 5.0, 6.0, 6.1},
                        Case{Editor::LowerThickness, "999", 3.5, 5.0, 998.9, 999.0},
                        Case{Editor::UpperThickness, "0.05", 3.5, 5.0, 0, 0.1},
                        Case{Editor::UpperThickness, "4.5", 3.5, 5.0, 3.5, 4.5}}) {
    SCOPED_TRACE(c.typed);
    TPlot().SetThicknessRange(c.lower, c.upper);
    View()->UpdateControls();
    form.Enter(c.field, c.typed);
    EXPECT_NEAR(TPlot().lowerThickness, c.expectedLower, 1e-9);
    EXPECT_NEAR(TPlot().upperThickness, c.expectedUpper, 1e-9);
    EXPECT_EQ(form.Text(Editor::UpperThickness).toDouble(), c.expectedUpper);
  }
}

TEST_F(TPlotEditors, EnableTheEnteredAreaAndRestoreOnCancel) {
  TPlot().totalAreaSource = 3;  // Beyond the buttons: the editor starts from the first.
  TPlot().thickness.selection = 6;
  Open(false);
  ASSERT_NE(View(), nullptr);
  Screenshot("tplot_option_editor", window.get());
  const Hands form = In(View());
  EXPECT_EQ(TPlot().totalAreaSource, CTPlotReportType::AreaFromBet);
  EXPECT_EQ(TPlot().thickness.selection, Equation::eHalsey);
  EXPECT_FALSE(form.IsEnabled(Editor::UserArea));
  form.Press(Editor::FirstAreaSource + 2);
  EXPECT_EQ(TPlot().totalAreaSource, CTPlotReportType::AreaFromUser);
  EXPECT_TRUE(form.IsEnabled(Editor::UserArea));
  form.Enter(Editor::UserArea, "250");
  EXPECT_DOUBLE_EQ(TPlot().userTotalArea.GetValue(), 250);
  // The graph's fields follow its switch, the ranges their autoscale switches.
  EXPECT_FALSE(form.IsEnabled(linear_plot::MinimumX));
  form.SetChecked(linear_plot::AutoX, false);
  EXPECT_TRUE(form.IsEnabled(linear_plot::MinimumX));
  form.SetChecked(linear_plot::Selected, false);
  EXPECT_FALSE(form.IsEnabled(linear_plot::Overlays));
  EXPECT_FALSE(form.IsEnabled(linear_plot::MinimumX));
  form.Enter(Editor::CorrectionFactor, "1.5");  // Beyond 1.0: refused.
  EXPECT_DOUBLE_EQ(TPlot().correctionFactor, 1.0);
  form.Enter(Editor::CorrectionFactor, "0.8");
  EXPECT_DOUBLE_EQ(TPlot().correctionFactor, 0.8);

  View()->RevertData();
  EXPECT_EQ(TPlot().totalAreaSource, CTPlotReportType::AreaFromBet);
  EXPECT_DOUBLE_EQ(TPlot().correctionFactor, 1.0);
  EXPECT_TRUE(TPlot().graphSelected);
}

TEST_F(TPlotEditors, OfferNothingToChangeToARestrictedUser) {
  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=1\n");
  CFileSubsystem files(L"5917");
  ASSERT_TRUE(files.IsUserRestricted());
  for (const bool interactive : {false, true}) {
    Open(interactive);
    ASSERT_NE(View(), nullptr);
    const Hands form = In(View());
    for (const int id : {int{Editor::FirstEquation}, int{Editor::FirstAreaSource}, int{Editor::CorrectionFactor},
                         int{Editor::LowerThickness}, int{Editor::UpperThickness}}) {
      EXPECT_FALSE(form.IsEnabled(id)) << id << (interactive ? " interactive" : "");
    }
    window.reset();
  }
  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=0\n");
  files.ReadINIValues();
  Open(false);
  EXPECT_TRUE(In(View()).IsEnabled(Editor::CorrectionFactor));
}

TEST_F(TPlotEditors, OpenEachThicknessCurvesEditorOnce) {
  Open(false);
  const Hands form = In(View());
  struct Case {
    int button;
    int form;
  };
  for (const Case& c :
       {Case{0, HalseyEditor::kTemplateId}, Case{1, HarkinsEditor::kTemplateId}, Case{2, CarbonEditor::kTemplateId},
        Case{3, BroekhoffEditor::kTemplateId}, Case{4, 11150}, Case{5, KrukJaroniecSayariEditor::kTemplateId}}) {
    SCOPED_TRACE(c.button);
    form.Press(Editor::FirstEquation + c.button);
    EXPECT_EQ(TPlot().thickness.selection, c.button);
    form.Press(Editor::EditEquation);
    Settle();
    const int opened = window->FindChild(c.form);
    ASSERT_GE(opened, 0);
    const int children = Children();
    form.Press(Editor::EditEquation);
    Settle();
    EXPECT_EQ(window->FindChild(c.form), opened);
    EXPECT_EQ(Children(), children);
  }
}

TEST_F(TPlotEditors, RecalculateWhileTheRangeIsDraggedAndTheOptionsChange) {
  Open(true);
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(TPlot().GetOptionFlag());
  EXPECT_TRUE(Results().contains("External surface area: 209.0277 ± 3.1829 m²/g")) << ResultText();
  EXPECT_TRUE(Results().contains("Micropore area: 8.5631 m²/g")) << ResultText();
  Screenshot("tplot_interactive_page", window.get());
  const Hands form = In(View());

  // The window shows nm; the limits are kept in Å. 0.35 to 0.6 nm takes the points at 0.10 to 0.40.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.35, 0.6);
  EXPECT_NEAR(TPlot().lowerThickness, 3.5, 1e-12);
  EXPECT_NEAR(TPlot().upperThickness, 6.0, 1e-12);
  EXPECT_EQ(TPlot().GetResult(0).plot.fitted, 6);
  EXPECT_TRUE(View()->IsModified());
  const CReportGraphData& graph = *Interactive().GetGraph(CInteractive::TopLeft);
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 6);
  EXPECT_EQ(graph.GetCurve(0)->GetSubCurve()->GetPointCount(), 2);

  // Each option that changes the results calculates at once.
  const QStringList before = Results();
  form.Press(Editor::FirstEquation);  // Halsey.
  EXPECT_NE(Results(), before);
  EXPECT_TRUE(Results().contains("Thickness curve: Halsey")) << ResultText();
  form.Press(Editor::FirstEquation + 1);  // Harkins-Jura.
  // A Langmuir fit without points gives no total: the list says so in its row.
  Report<CLangmuirReportType>(report_id::Langmuir).SetFitRange(0, 1);
  form.Press(Editor::FirstAreaSource + 1);  // Langmuir.
  EXPECT_TRUE(Results().contains("Total surface area (Langmuir): " + CStr(text::TPlotNoTotalArea).ToQString()))
      << ResultText();
  form.Press(Editor::FirstAreaSource + 2);  // Entered.
  form.Enter(Editor::UserArea, "0");        // Refused: below the value's least.
  form.Enter(Editor::UserArea, "300");
  EXPECT_TRUE(Results().contains("Total surface area (entered): 300.0000 m²/g")) << ResultText();
  const double area = TPlot().GetExternalSurfaceArea();
  form.Enter(Editor::CorrectionFactor, "0.5");
  EXPECT_NEAR(TPlot().GetExternalSurfaceArea(), 2 * area, 1e-9) << ResultText();

  // So does a coefficient typed into the thickness curve's own editor.
  form.Press(Editor::EditEquation);
  Settle();
  CContainer* curve = window->GetChild(window->FindChild(HarkinsEditor::kTemplateId));
  ASSERT_NE(curve, nullptr);
  const double slope = TPlot().GetResult(0).plot.line.slope;
  In(curve->GetCurrentView()).Enter(HarkinsEditor::A, "15");
  EXPECT_DOUBLE_EQ(TPlot().thickness.harkinsJura.GetCoefficient(0), 15);
  EXPECT_NE(TPlot().GetResult(0).plot.line.slope, slope);
  In(curve->GetCurrentView()).Enter(HarkinsEditor::A, "13.99");

  // Two points in the range: the list says only that there are too few.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.36, 0.41);
  EXPECT_EQ(TPlot().GetResult(0).plot.fitted, 2);
  EXPECT_EQ(Results().size(), 2) << ResultText();
  EXPECT_TRUE(
      Results().contains(CStr(text::BetResultLabel).ToQString() + " " + CStr(text::TPlotTooFewForResults).ToQString()))
      << ResultText();
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 2);
  EXPECT_TRUE(graph.GetCurve(0)->GetLineOverlay()->IsVisible());
  window.reset();
  EXPECT_FALSE(TPlot().GetOptionFlag());
}

}  // namespace
