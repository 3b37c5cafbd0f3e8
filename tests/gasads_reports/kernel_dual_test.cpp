#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "editor_owner.h"
#include "foundation/events/parallel_queue.h"
#include "foundation/profile.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/model.h"
#include "gasads_reports/kernels/model_list.h"
#include "gasads_reports/kernels/ui/kernel_editors.h"
#include "gasads_reports/ui/interactive_report.h"
#include "kernel_samples.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "report_model/items/data_set_column.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_type_data.h"
#include "report_views/windows/report_graph_point_win.h"
#include "report_views/windows/report_graph_range_win.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/mouse.h"
#include "support/report_text.h"
#include "texts/kernel_reports.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

/// One microporous solid measured with nitrogen at 77.35 K and with argon at 87.3 K, each isotherm taken at its step
/// kernel's pressures from the shipped kernels.
class KernelDualReport : public KernelSamples {};

TEST_F(KernelDualReport, FitsBothIsothermsWithOneDistribution) {
  {
    CGasAdsSample argon(&folders.manager, SamplePath(L"argon.SMP"), EAccessMode::Edit);
    argon.GetAnalysisCond().adsorptive.Formula = L"Ar";
    EXPECT_TRUE(argon.SaveTo({}));
  }
  const std::unique_ptr<CGasAdsSample> nitrogen = MakeSample(L"nitrogen.SMP", Isotherm(Step(L"N2", 77.35)), 1, 77.35);
  const std::unique_ptr<CGasAdsSample> argon = MakeSample(L"argon.SMP", Isotherm(Step(L"Ar", 87.3)), 1, 87.3);
  ASSERT_EQ(argon->GetGasCollectedData().GetAdsorptivePart()->Formula, L"Ar");

  auto& dual = Report<CDFTReportType>(report_id::DftDualModel);
  dual.GetModelID() = Step(L"N2", 77.35);
  dual.GetSecondModelID() = Step(L"Ar", 87.3);
  dual.SetSecondSamplePath(SamplePath(L"argon.SMP").GetPath());
  options.AddSelected(report_id::DftDualModel);
  const auto model = RunReports(*nitrogen);

  ASSERT_TRUE(dual.HasFirstResult());
  const CDFTFitResult& result = *dual.GetResult(0);
  EXPECT_TRUE(result.IsDualFit());
  // Σ a w / 2 · 10⁻⁴ over the grid, and Σ a.
  double volume = 0;
  double area = 0;
  for (int i = 0; i < result.GetWidthCount(); ++i) {
    volume += Area(result.GetWidth(i)) * result.GetWidth(i) / 2 * 1e-4;
    area += Area(result.GetWidth(i));
  }
  EXPECT_NEAR(dual.GetTotalPoreVolume().GetValue(), volume, 0.01 * volume);
  EXPECT_NEAR(dual.GetTotalSurfaceArea().GetValue(), area, 0.01 * area);

  const CReportTypeData& table = Page(*model, CStr(text::DftDualModelTitle) + L" " + CStr(text::KernelResultTableName));
  const std::string text = TextOf(table);
  EXPECT_THAT(text, testing::HasSubstr(CStr(text::KernelSecondSampleLine).ToUtf8() + "argon.SMP"));
  EXPECT_THAT(text, testing::HasSubstr(CStr(text::KernelSecondModelLine).ToUtf8() + "Ar HK slit"));
  const CReportTypeData& goodness =
      Page(*model, CStr(text::DftDualModelTitle) + L" " + CStr(text::KernelGoodnessLogName));
  int curves = 0;
  for (const auto& item : goodness.GetItems())
    if (const auto* graph = dynamic_cast<const CReportGraphData*>(item.get())) curves += graph->GetCurves().size();
  EXPECT_EQ(curves, 4);
}

class KernelEditor : public KernelDualReport, public Driver {
 protected:
  /// The interactive page of `type` over `sample`'s data sets, shown.
  std::unique_ptr<CContainer> OpenPage(CDFTReportType& type, CGasAdsSample& sample) {
    owner.type = &type;
    owner.isotherm = &Report<CIsothermReportType>(report_id::Isotherm);
    owner.dataSets = std::make_shared<CGasAdsReportGen>(sample, options);
    auto window = std::make_unique<CContainer>(&owner, false);
    EXPECT_TRUE(window->CreateAndShow());
    Settle();
    return window;
  }

  PageOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
};

TEST_F(KernelEditor, ListsThePagesAndTheModelsOfTheChosenKindAndTakesTheWholeIdentifier) {
  CDFTReportType& type = Report<CDFTReportType>(report_id::DftPoreSize);
  EditorOwner<CDFTReportType> owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), type);
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  const Hands form = In(window.get());
  EXPECT_EQ(form.Items(CDFTReportEditor::Pages).size(), 12);
  // Tables have no options of their own; graphs do.
  form.Choose(CDFTReportEditor::Pages, 0);
  EXPECT_FALSE(form.IsEnabled(CDFTReportEditor::EditPage));
  form.Choose(CDFTReportEditor::Pages, 2);
  EXPECT_TRUE(form.IsEnabled(CDFTReportEditor::EditPage));
  auto* pages = dynamic_cast<CKQCheckListBoxField*>(editor->FindField(CDFTReportEditor::Pages));
  ASSERT_NE(pages, nullptr);
  pages->SetItemCheck(3, false);
  EXPECT_FALSE(type.GetRecords().GetSlot(3)->IsEnabled());

  // The new type's slits: without a sample every gas and temperature is offered.
  EXPECT_EQ(form.Items(CDFTReportEditor::FirstModel + 4), QStringList({"Ar HK slit", "N2 HK slit", "N2 Kelvin slit"}));
  form.Choose(CDFTReportEditor::FirstModel + 2, 1);
  EXPECT_EQ(form.Items(CDFTReportEditor::FirstModel + 4), QStringList({"N2 Kelvin cylinder"}));
  form.Choose(CDFTReportEditor::FirstModel + 4, 0);
  EXPECT_EQ(type.GetModelID().GetName(), L"N2 Kelvin cylinder");
  EXPECT_EQ(type.GetModelID().GetTitle(), L"Classical model, not DFT");
  EXPECT_EQ(type.GetModelID().GetAdsorptive(), L"N2");
  EXPECT_EQ(type.GetModelID().GetGeometry(), 1);
  // The user's weight is taken as it is typed, and the list shows it.
  form.Choose(CDFTRegularizationEdit::Choice, 14);
  form.Type(CDFTRegularizationEdit::UserValue, "0.05");
  EXPECT_EQ(type.GetRegularization().GetValue(), 0.05);
  EXPECT_EQ(form.Items(CDFTRegularizationEdit::Choice).at(14), "5.00e-002 (user)");
  EXPECT_EQ(form.Text(CDFTRegularizationEdit::Choice), "5.00e-002 (user)");
  Screenshot("kernel_option_editor", window.get());

  // A graph's overlays never offer its own quantity, and imported pore data only beside a volume; each graph has one
  // window of options.
  const auto name = [](int quantity) { return CDFTResultGraph::GetQuantityName(quantity, false).ToQString(); };
  struct Case {
    int page;
    int quantity;
    std::vector<int> overlays;
  };
  for (const Case& c : {Case{2, 2, {0, 1, 3, 9, 4, 5, 6, 10, 7}}, Case{6, 5, {0, 1, 8, 2, 3, 9, 4, 6, 10, 7}}}) {
    form.Choose(CDFTReportEditor::Pages, c.page);
    for (int press = 0; press < 2; ++press) {
      form.Press(CDFTReportEditor::EditPage);
      Settle();
    }
    const int child = window->FindChild(CDFTResultGraph::kEditorForm + 2 * c.quantity);
    ASSERT_GE(child, 0) << c.page;
    EXPECT_EQ(window->GetChild(child + 1), nullptr) << "a second window for page " << c.page;
    QStringList expected;
    for (const int overlay : c.overlays) expected.append(name(overlay));
    EXPECT_EQ(In(window->GetChild(child)).Items(105), expected) << c.page;
    Screenshot(QString("kernel_graph_options_%1").arg(c.quantity), window->GetChild(child));
  }
  EXPECT_NE(window->GetChild(1), nullptr);
  EXPECT_EQ(window->GetChild(2), nullptr);
}

TEST_F(KernelEditor, TheDualPageDragsTheRangeTheRadioButtonsChooseOnALogarithmicAxis) {
  {
    CGasAdsSample argon(&folders.manager, SamplePath(L"argon.SMP"), EAccessMode::Edit);
    argon.GetAnalysisCond().adsorptive.Formula = L"Ar";
    EXPECT_TRUE(argon.SaveTo({}));
  }
  const std::unique_ptr<CGasAdsSample> nitrogen = MakeSample(L"nitrogen.SMP", Isotherm(Step(L"N2", 77.35)), 1, 77.35);
  const std::unique_ptr<CGasAdsSample> argon = MakeSample(L"argon.SMP", Isotherm(Step(L"Ar", 87.3)), 1, 87.3);
  auto& dual = Report<CDFTReportType>(report_id::DftDualModel);
  dual.GetModelID() = Step(L"N2", 77.35);
  dual.GetSecondModelID() = Step(L"Ar", 87.3);
  dual.SetSecondSamplePath(SamplePath(L"argon.SMP").GetPath());
  dual.GetPressureRange().Set(0, 0.9, true);
  dual.SetSecondPressureRange(0, 0.8);

  std::unique_ptr<CContainer> window = OpenPage(dual, *nitrogen);
  window->resize(1200, 760);
  Settle();
  auto* page = dynamic_cast<CInteractiveReport*>(window->GetCurrentView());
  ASSERT_NE(page, nullptr);
  CReportGraphRangeWin& range = *page->GetRangeWindow();
  const CReportGraphData& graph = *range.GetGraph();

  // Both isotherms start far below 0.01: relative pressure runs on a logarithmic axis from 1e-10 to 1.
  const CRSGraphAxisData& x = *graph.FindAxis(kXAxisId);
  EXPECT_FALSE(x.IsLinear());
  EXPECT_FALSE(x.IsAutoMinimum());
  EXPECT_DOUBLE_EQ(x.GetMinimum(), 1e-10);
  EXPECT_DOUBLE_EQ(x.GetMaximum(), 1.0);
  // The first isotherm's points and its fit, then the second isotherm's points and its fit, each fit drawn at once.
  struct Curve {
    const wchar_t* name;
    EGraphType type;
  };
  const std::array<Curve, 4> expected{{{L"nitrogen.SMP : Adsorption", EGraphType::Points},
                                       {L"nitrogen.SMP : Adsorption - Fitted", EGraphType::Curve},
                                       {L"argon.SMP : Adsorption", EGraphType::Points},
                                       {L"argon.SMP : Adsorption - Fitted", EGraphType::Curve}}};
  ASSERT_EQ(graph.GetCurves().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const CRSGraphCurveData& curve = *graph.GetCurve(static_cast<int>(i));
    EXPECT_EQ(curve.GetName(), expected[i].name) << i;
    EXPECT_EQ(curve.GetGraphType(), expected[i].type) << i;
    EXPECT_GT(curve.GetPointCount(), 5) << i;
  }
  EXPECT_EQ(graph.GetCurve(1)->GetColor(), MakeReportColor(0, 0, 0));
  EXPECT_EQ(graph.GetCurve(2)->GetMarker(), ECurveMarker::Circle);
  EXPECT_DOUBLE_EQ(range.GetTo(), 0.9);

  // "Second isotherm": the window shows the second range, and a drag is taken when it is complete.
  const Hands form = In(window.get());
  form.SetChecked(131, true);
  EXPECT_DOUBLE_EQ(range.GetTo(), 0.8);
  page->OnRangeSelection(CInteractive::BottomRight, false, 1e-4, 0.5, {});
  EXPECT_DOUBLE_EQ(dual.GetSecondPressureRange().GetTo(), 0.8);
  page->OnRangeSelection(CInteractive::BottomRight, true, 1e-4, 0.5, {});
  EXPECT_DOUBLE_EQ(dual.GetSecondPressureRange().GetFrom(), 1e-4);
  EXPECT_DOUBLE_EQ(dual.GetSecondPressureRange().GetTo(), 0.5);
  EXPECT_DOUBLE_EQ(dual.GetPressureRange().GetTo(), 0.9);
  EXPECT_DOUBLE_EQ(range.GetFrom(), 1e-4);
  EXPECT_DOUBLE_EQ(range.GetTo(), 0.5);
  // The new range starts the fits over: the chosen smoothing at once, the others queued.
  EXPECT_EQ(dual.GetDoneCount(), 1);
  EXPECT_TRUE(dual.IsCalculating());
  // The second isotherm marks the points that its fit now uses: those of the new range.
  const CRSGraphCurveData& second = *graph.GetCurve(2);
  const CDataSetColumn* mask = second.GetDataSet(ECurveSlot::SelectionMask);
  ASSERT_NE(mask, nullptr);
  ASSERT_EQ(mask->GetCount(), second.GetPointCount());
  int inside = 0;
  int marked = 0;
  for (int i = 0; i < second.GetPointCount(); ++i) {
    const double p = second.GetXDataSet()->GetDouble(i);
    inside += p >= 1e-4 && p <= 0.5;
    marked += mask->GetDouble(i) != 0;
    EXPECT_EQ(mask->GetDouble(i) != 0, p >= 1e-4 && p <= 0.5) << p;
  }
  EXPECT_GT(inside, 5);
  EXPECT_LT(inside, second.GetPointCount());
  EXPECT_EQ(marked, inside);

  // Back to the first isotherm: its range is shown again, untouched.
  form.SetChecked(130, true);
  EXPECT_DOUBLE_EQ(range.GetFrom(), 0);
  EXPECT_DOUBLE_EQ(range.GetTo(), 0.9);
  Screenshot("kernel_dual_page", window.get());
  window.reset();
}

TEST_F(KernelEditor, TheInteractivePageFitsOneWeightPerIdlePassAndStartsOverOnlyWhenItMust) {
  // The program's defaults hold the idle queue; without a settings file they say so, and that is all.
  const CapturedMessages messages;
  const CDefaults defaults;
  const std::unique_ptr<CGasAdsSample> nitrogen = MakeSample(L"nitrogen.SMP", Isotherm(Step(L"N2", 77.35)), 1, 77.35);
  auto& pores = Report<CDFTReportType>(report_id::DftPoreSize);
  pores.GetModelID() = Step(L"N2", 77.35);
  pores.GetRegularization().SetIndex(3);
  std::unique_ptr<CContainer> window = OpenPage(pores, *nitrogen);
  auto* page = dynamic_cast<CInteractiveReport*>(window->GetCurrentView());
  ASSERT_NE(page, nullptr);
  CParallelQueue& idle = GetDefaults()->GetIdleQueue();
  const CReportGraphData& distribution = *page->GetGraph(CInteractive::TopLeft);
  const Hands form = In(window.get());

  // The chosen weight at once, the rest queued: one for each idle pass.
  EXPECT_EQ(pores.GetDoneCount(), 1);
  ASSERT_TRUE(pores.IsCalculating());
  EXPECT_GT(distribution.GetCurve(0)->GetPointCount(), 0);
  idle.Idle();
  EXPECT_EQ(pores.GetDoneCount(), 2);
  // Choosing a weight that is still to come restarts nothing, and shows no distribution until it is there.
  form.Choose(CDFTRegularizationEdit::Choice, 13);
  EXPECT_EQ(pores.GetDoneCount(), 2);
  EXPECT_TRUE(pores.IsCalculating());
  EXPECT_EQ(distribution.GetCurve(0)->GetPointCount(), 0);
  for (int pass = 0; pass < 20 && !idle.IsEmpty(); ++pass) idle.Idle();
  EXPECT_TRUE(idle.IsEmpty());
  EXPECT_EQ(pores.GetDoneCount(), 15);
  EXPECT_GT(distribution.GetCurve(0)->GetPointCount(), 0);

  // A new weight of the user's own recomputes only its own fit.
  form.Choose(CDFTRegularizationEdit::Choice, 14);
  const std::vector<const CDFTFitResult*> before = pores.GetResults();
  form.Type(CDFTRegularizationEdit::UserValue, "0.05");
  Settle();
  EXPECT_EQ(pores.GetDoneCount(), 15);
  EXPECT_FALSE(pores.IsCalculating());
  const std::vector<const CDFTFitResult*> after = pores.GetResults();
  for (int i = 0; i < 14; ++i) EXPECT_EQ(after[i], before[i]) << i;
  ASSERT_NE(after[14], nullptr);
  EXPECT_DOUBLE_EQ(after[14]->GetValue(), 0.05);
  // Each keystroke restarted the work; the slots of the cancelled ones go at the next passes, and nothing is left.
  for (int pass = 0; pass < 10 && !idle.IsEmpty(); ++pass) idle.Idle();
  EXPECT_TRUE(idle.IsEmpty());
  EXPECT_EQ(pores.GetDoneCount(), 15);
  EXPECT_EQ(pores.GetResults()[3], before[3]);

  // While an end of the range is dragged every fit stays as it is; dropped, it is taken, and the fits start over.
  const double to = pores.GetPressureRange().GetTo();
  for (const double moved : {0.6, 0.55, 0.5}) {
    page->OnRangeSelection(CInteractive::BottomRight, false, 0, moved, {});
    EXPECT_DOUBLE_EQ(pores.GetPressureRange().GetTo(), to);
    EXPECT_EQ(pores.GetDoneCount(), 15);
  }
  page->OnRangeSelection(CInteractive::BottomRight, true, 0, 0.5, {});
  EXPECT_DOUBLE_EQ(pores.GetPressureRange().GetTo(), 0.5);
  EXPECT_EQ(pores.GetDoneCount(), 1);
  for (int pass = 0; pass < 20 && !idle.IsEmpty(); ++pass) idle.Idle();

  // Another model starts over with the chosen weight; closing the page midway takes the queued work with it.
  form.Choose(CDFTReportEditor::FirstModel + 4, "N2 Kelvin slit");
  EXPECT_EQ(pores.GetModelID().GetName(), L"N2 Kelvin slit");
  EXPECT_EQ(pores.GetDoneCount(), 1);
  EXPECT_NE(pores.GetResult(14), nullptr);
  ASSERT_TRUE(pores.IsCalculating());
  window.reset();
  for (int pass = 0; pass < 10 && !idle.IsEmpty(); ++pass) idle.Idle();
  EXPECT_TRUE(idle.IsEmpty());
  EXPECT_EQ(pores.GetDoneCount(), 1);
}

TEST_F(KernelEditor, ARestrictedUserChangesNothingOfTheDualPageNeitherInItsFieldsNorOnItsGraphs) {
  test::WriteFile(GetSettingsFile(), "[private]\nRestrictUser=1\n");
  CFileSubsystem files(L"5917");
  ASSERT_TRUE(files.IsUserRestricted());
  // The defaults hold the idle queue, which computes the other smoothings for the marker to choose from.
  const CapturedMessages messages;
  const CDefaults defaults;
  const std::unique_ptr<CGasAdsSample> nitrogen = MakeSample(L"nitrogen.SMP", Isotherm(Step(L"N2", 77.35)), 1, 77.35);
  auto& dual = Report<CDFTReportType>(report_id::DftDualModel);
  dual.GetModelID() = Step(L"N2", 77.35);
  dual.GetPressureRange().Set(0.001, 0.9, true);
  dual.GetRegularization().SetIndex(3);
  std::unique_ptr<CContainer> window = OpenPage(dual, *nitrogen);
  window->resize(1400, 900);
  CParallelQueue& idle = GetDefaults()->GetIdleQueue();
  for (int pass = 0; pass < 20 && !idle.IsEmpty(); ++pass) idle.Idle();
  Settle();
  const Hands form = In(window.get());
  for (const int id : {130, 131, int{CDFTRegularizationEdit::Choice}, CDFTReportEditor::FirstModel + 4})
    EXPECT_FALSE(form.IsEnabled(id)) << id;

  // The smoothing's marker, the range's end and a point of the isotherm are dragged and clicked in vain.
  auto* page = dynamic_cast<CInteractiveReport*>(window->GetCurrentView());
  ASSERT_NE(page, nullptr);
  auto& goodness = dynamic_cast<CReportGraphPointWin&>(*page->GetGraphWindow(CInteractive::TopRight));
  const double across = goodness.GetPlotArea().center().y();
  test::Drag(goodness, {goodness.ToPixel(goodness.GetMarkerX(0), 0).x(), across},
             {goodness.GetPlotArea().right() - 5, across});
  CReportGraphRangeWin& range = *page->GetRangeWindow();
  const double y = range.GetPlotArea().center().y();
  test::Drag(range, {range.ToPixel(0.9, 0).x(), y}, {range.ToPixel(0.3, 0).x(), y});
  const CRSGraphCurveData& points = *range.GetGraph()->GetCurve(0);
  const int middle = points.GetPointCount() / 2;
  const QPointF point = range.ToPixel(points.GetXDataSet()->GetDouble(middle), points.GetYDataSet()->GetDouble(middle));
  QTest::mouseClick(&range, Qt::LeftButton, {}, point.toPoint());
  Settle();
  EXPECT_DOUBLE_EQ(dual.GetPressureRange().GetFrom(), 0.001);
  EXPECT_DOUBLE_EQ(dual.GetPressureRange().GetTo(), 0.9);
  EXPECT_EQ(dual.GetRegularization().GetIndex(), 3);
  EXPECT_THAT(range.GetExclusions(), testing::Each(false));
  for (int pane = 0; pane < CInteractive::kPaneCount; ++pane) {
    if (CReportGraphWin* graph = page->GetGraphWindow(pane)) {
      EXPECT_TRUE(graph->CreateContextMenu()->isEmpty()) << pane;
    }
  }
  Screenshot("kernel_dual_page_restricted", window.get());
  window.reset();
}

}  // namespace
