#include "gasads_reports/ui/interactive_report.h"

#include <gmock/gmock.h>

#include <QMenu>
#include <QTest>
#include <cmath>

#include "foundation/storage/subset_types.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_reports/report_options.h"
#include "report_base_fixtures.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/mouse.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

using namespace test;
using testing::ElementsAre;

namespace {

/// Draws the branch that the page edits of each data set that it is asked for, the first data set's first.
class StandInIsotherm final : public StandInGasReport {
 public:
  StandInIsotherm() : StandInGasReport(nullptr, report_id::Isotherm, false) {}

  void BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, const GADList& dataSets, bool adsorption,
                             bool relative, bool overlays) const override {
    asked = {adsorption, relative, overlays};
    graph.AddAxis(L"Pressure", EAxisKind::X, kXAxisId);
    graph.AddAxis(L"Quantity", EAxisKind::Y, kYAxisId);
    for (int i = 0; i < (overlays ? dataSets.GetCount() : 1); ++i) {
      PointTable points;
      const int column = relative ? CPressureData::RelativePressure : CPressureData::AbsolutePressure;
      dataSets.GetAt(i)->GetPoints(points, column, GetOptionCode(), CPressureRange(0, 1e9, relative),
                                   adsorption ? GAD::Adsorption : GAD::Desorption, false);
      CDataSetColumn* x = model.AddDataSetColumn();
      CDataSetColumn* y = model.AddDataSetColumn();
      for (const CKQPoint& point : points) {
        x->AddDouble(relative ? point[0] : DPressureAbs(point[0]).GetDisplayValue());
        y->AddDouble(point[1]);
      }
      CRSGraphCurveData* curve = graph.AddCurve(L"Isotherm", x, kXAxisId, y, kYAxisId);
      curve->SetGraphType(EGraphType::Points);
      curve->SetMarker(ECurveMarker::Circle);
    }
  }

  mutable std::array<bool, 3> asked{};
};

/// Every report type that reads points, and the isotherm, in catalogue order.
struct PagesCatalogue : CReportListBase {
  PagesCatalogue() {
    for (const ReportId id : {report_id::Summary, report_id::Bet, report_id::Langmuir, report_id::BjhDesorption})
      Adopt(std::make_unique<StandInGasReport>(nullptr, id, true));
  }
};

const form::Template kPageForm{
    99831, L"Stand-in page", form::Column{form::Host{CInteractive::kPanesControl}.Chars(100).Lines(30).Wide().Tall()}};

class PageOwner;

class StandInPage final : public CKQIEditor, public CInteractiveReport {
 public:
  StandInPage(CEditorHost* host, CReportType& type, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
              bool autoApply)
      : CKQIEditor(kPageForm, host, &type, nullptr, {}),
        CInteractiveReport(*this, type, isotherm, std::move(dataSets)) {
    RefreshGraph(autoApply);
    InitView();
  }

  void Recalculate() override {
    ++recalculations;
    CInteractiveReport::Recalculate();
  }

  int recalculations = 0;
};

/// A document whose only editor is the page of one report type.
class PageOwner final : public CCoordSubset {
 public:
  PageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) { Load(); }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override {
    ++opened;
    page = new StandInPage(window, *type, drawing ? *drawing : isotherm, dataSets, autoApply);
    return true;
  }

  CReportType* type = nullptr;
  StandInIsotherm isotherm;
  /// Draws in its place when set.
  CReportType* drawing = nullptr;
  std::shared_ptr<GADList> dataSets = std::make_shared<GADList>();
  bool autoApply = true;
  StandInPage* page = nullptr;
  int opened = 0;
};

class InteractiveReport : public testing::Test, public Driver {
 protected:
  InteractiveReport() {
    // Six points up to 0.3, then down from 0.9; the quantities are those of the whole sample.
    collected = IsothermTable(options.GetReportList(), {{0.05, 100},
                                                        {0.1, 110},
                                                        {0.15, 118},
                                                        {0.2, 125},
                                                        {0.25, 131},
                                                        {0.3, 136},
                                                        {0.9, 300},
                                                        {0.6, 220},
                                                        {0.4, 170}});
    AddDataSet();
  }

  void AddDataSet() {
    auto data = std::make_unique<GAD>(nullptr, &options, &collected);
    data->SetPressureTable(collected);
    data->SetPointCounts(6, 3);
    data->SetValue(GAD::SampleMass, 1);
    owner.dataSets->Adopt(std::move(data));
  }

  CReportType& Type(ReportId id) { return dynamic_cast<CReportType&>(*options.GetReportList().FindReportType(id)); }
  StandInGasReport& StandIn(ReportId id) { return static_cast<StandInGasReport&>(Type(id)); }

  /// Opens the page of a report type in a document window.
  StandInPage& Open(ReportId id, bool autoApply = true) {
    owner.type = &Type(id);
    owner.autoApply = autoApply;
    window = std::make_unique<CContainer>(&owner, false);
    EXPECT_TRUE(window->CreateAndShow());
    window->resize(1100, 700);
    Settle();
    return *owner.page;
  }
  CReportGraphRangeWin& Graph() { return *owner.page->GetRangeWindow(); }
  QPointF PixelOf(int point) {
    const CRSGraphCurveData& curve = *Graph().GetGraph()->GetCurve(0);
    return Graph().ToPixel(curve.GetXDataSet()->GetDoubles()[point], curve.GetYDataSet()->GetDoubles()[point]);
  }
  std::vector<int> MenuCommands() {
    std::vector<int> commands;
    const auto menu = Graph().CreateContextMenu();
    for (QAction* action : menu->actions()) {
      if (action->data().isValid()) commands.push_back(action->data().toInt());
    }
    return commands;
  }
  void Choose(int command) {
    const auto menu = Graph().CreateContextMenu();
    for (QAction* action : menu->actions()) {
      if (action->data() == command) return action->trigger();
    }
    FAIL() << "No command " << command;
  }
  bool IsChecked(int command) {
    const auto menu = Graph().CreateContextMenu();
    for (QAction* action : menu->actions()) {
      if (action->data() == command) return action->isChecked();
    }
    return false;
  }
  int ExclusionBit(ReportId id) const { return owner.dataSets->GetAt(0)->GetExclusionBit(id); }

  DataFolders folders;
  PagesCatalogue catalogue;
  CReportOptionsSubset options{catalogue, nullptr};
  CPressureTable collected;
  PageOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
};

}  // namespace

TEST_F(InteractiveReport, OpensInInteractiveModeWithTheRangeAppliedAndWithoutOverlaysOfASingleSample) {
  CReportType& bet = Type(report_id::Bet);
  bet.GetPressureRange().Set(0.1, 0.25, true);
  bet.SetShowOverlays(1);
  StandInPage& page = Open(report_id::Bet);

  EXPECT_TRUE(bet.GetOptionFlag());
  EXPECT_FALSE(bet.GetShowOverlays());
  EXPECT_FALSE(bet.GetShowImportedPoreData());
  EXPECT_EQ(Graph().GetFrom(), 0.1);
  EXPECT_EQ(Graph().GetTo(), 0.25);
  EXPECT_THAT(owner.isotherm.asked, ElementsAre(true, true, false));
  EXPECT_EQ(page.recalculations, 1);
  EXPECT_EQ(StandIn(report_id::Bet).calculatedWith, 1);
  EXPECT_TRUE(page.IsModified());
  Screenshot("interactive_report_page", window.get());

  // Only the points in the range are drawn as used.
  const CDataSetColumn* used = Graph().GetGraph()->GetCurve(0)->GetDataSet(ECurveSlot::SelectionMask);
  ASSERT_NE(used, nullptr);
  EXPECT_THAT(used->GetDoubles(), ElementsAre(0, 1, 1, 1, 1, 0));

  window.reset();
  EXPECT_FALSE(bet.GetOptionFlag());

  // Ends that miss the points at 0.10 and 0.25 by the last digits, as a drag may leave them, still mark those points.
  bet.GetPressureRange().Set(std::nextafter(0.1, 1.0), std::nextafter(0.25, 0.0), true);
  Open(report_id::Bet);
  EXPECT_THAT(Graph().GetGraph()->GetCurve(0)->GetDataSet(ECurveSlot::SelectionMask)->GetDoubles(),
              ElementsAre(0, 1, 1, 1, 1, 0));
}

TEST_F(InteractiveReport, WithOverlaysReadsThemAllWhileTheyAreShown) {
  AddDataSet();
  Type(report_id::Bet).SetShowOverlays(1);
  Open(report_id::Bet);
  EXPECT_TRUE(Type(report_id::Bet).GetShowOverlays());
  EXPECT_EQ(StandIn(report_id::Bet).calculatedWith, 2);
  EXPECT_EQ(Graph().GetGraph()->GetCurves().size(), 2U);
}

TEST_F(InteractiveReport, ADraggedEndIsAppliedAtOnceOrWhenDroppedAsThePageAsks) {
  for (const bool autoApply : {true, false}) {
    SCOPED_TRACE(autoApply);
    Type(report_id::Bet).GetPressureRange().Set(0.1, 0.25, true);
    StandInPage& page = Open(report_id::Bet, autoApply);
    const int before = page.recalculations;

    QTest::mousePress(&Graph(), Qt::LeftButton, {}, Graph().ToPixel(0.25, 120).toPoint());
    const QPointF to = Graph().ToPixel(0.3, 120);
    QMouseEvent move(QEvent::MouseMove, to, Graph().mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&Graph(), &move);
    EXPECT_EQ(page.recalculations, before + (autoApply ? 1 : 0));
    EXPECT_EQ(Type(report_id::Bet).GetPressureRange().GetTo() > 0.27, autoApply);

    QTest::mouseRelease(&Graph(), Qt::LeftButton, {}, to.toPoint());
    EXPECT_EQ(page.recalculations, before + (autoApply ? 2 : 1));
    EXPECT_NEAR(Type(report_id::Bet).GetPressureRange().GetTo(), 0.3, 0.01);
    EXPECT_NEAR(Type(report_id::Bet).GetPressureRange().GetFrom(), 0.1, 1e-12);
    window.reset();
  }
}

TEST_F(InteractiveReport, AClickedPointIsExcludedInTheSampleOnTheBranchThatTheReportReads) {
  struct Case {
    ReportId id;
    int clicked;  ///< Within the branch.
    int stored;   ///< Within the sample's points.
  };
  for (const Case& test : {Case{report_id::Bet, 2, 2}, Case{report_id::BjhDesorption, 1, 7}}) {
    SCOPED_TRACE(test.id);
    Type(test.id).GetPressureRange().Set(0, 1, true);
    StandInPage& page = Open(test.id);
    EXPECT_THAT(owner.isotherm.asked[0], test.id == report_id::Bet);
    const int before = page.recalculations;

    QTest::mouseClick(&Graph(), Qt::LeftButton, {}, PixelOf(test.clicked).toPoint());
    EXPECT_EQ(page.recalculations, before + 1);
    const int bit = ExclusionBit(test.id);
    for (int i = 0; i < collected.GetCount(); ++i) EXPECT_EQ(collected.GetAt(i).TestFlag(bit), i == test.stored) << i;
    EXPECT_TRUE(owner.dataSets->GetAt(0)->GetPressureTable().GetAt(test.stored).TestFlag(bit));
    EXPECT_EQ(Graph().GetGraph()->GetCurve(0)->GetDataSet(ECurveSlot::SelectionMask)->GetDoubles()[test.clicked], 0);
    window.reset();
  }
}

TEST_F(InteractiveReport, TheLangmuirRangeIsShownInTheUsersUnitAndKeptInTheInternalOne) {
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  Type(report_id::Langmuir).GetPressureRange().Set(76, 380, false);
  Open(report_id::Langmuir);

  EXPECT_THAT(owner.isotherm.asked, ElementsAre(true, false, false));
  // 760 mmHg are 101.325 kPa.
  EXPECT_NEAR(Graph().GetFrom(), 10.1325, 1e-5);
  EXPECT_NEAR(Graph().GetTo(), 50.6625, 3e-5);
  const CPressureRange& range = Type(report_id::Langmuir).GetPressureRange();
  EXPECT_NEAR(range.GetFrom(), 76, 1e-9);
  EXPECT_NEAR(range.GetTo(), 380, 1e-9);
  EXPECT_TRUE(range.IsAbsolute());
}

TEST_F(InteractiveReport, TheMenuOffersPoreDataOnlyToPoreSizeReports) {
  using R = CInteractiveReport;
  Open(report_id::Bet);
  EXPECT_THAT(MenuCommands(), testing::IsSupersetOf({R::SelectForOutput, R::ShowOverlays, R::ChooseOverlays}));
  EXPECT_THAT(MenuCommands(), testing::Not(testing::Contains(R::PastePoreData)));
  EXPECT_THAT(MenuCommands(), testing::Not(testing::Contains(R::ShowPoreData)));

  Open(report_id::BjhDesorption);
  EXPECT_THAT(MenuCommands(), testing::IsSupersetOf({R::PastePoreData, R::ShowPoreData}));
  EXPECT_FALSE(IsChecked(R::ShowPoreData));
  Choose(R::ShowPoreData);
  EXPECT_TRUE(Type(report_id::BjhDesorption).GetShowImportedPoreData());
  EXPECT_TRUE(IsChecked(R::ShowPoreData));
}

TEST_F(InteractiveReport, SelectingTheReportForOutputMarksTheSampleModified) {
  Open(report_id::Bet);
  window->SetModified(false);
  owner.page->SetModified(false);
  EXPECT_FALSE(IsChecked(CInteractiveReport::SelectForOutput));

  Choose(CInteractiveReport::SelectForOutput);
  EXPECT_TRUE(options.IsSelectedId(report_id::Bet));
  EXPECT_TRUE(IsChecked(CInteractiveReport::SelectForOutput));
  EXPECT_TRUE(window->IsModified());

  Choose(CInteractiveReport::SelectForOutput);
  EXPECT_FALSE(options.IsSelectedId(report_id::Bet));
}

TEST_F(InteractiveReport, OverlaysAreSwitchedInPlaceAndTheWindowIsRebuiltOnlyWhenThereAreAny) {
  Open(report_id::Bet);
  Choose(CInteractiveReport::ShowOverlays);
  EXPECT_TRUE(Type(report_id::Bet).GetShowOverlays());
  Settle();
  EXPECT_EQ(owner.opened, 1);

  options.GetOverlays().SetNames({L"Other.SMP"});
  AddDataSet();
  Choose(CInteractiveReport::ShowOverlays);
  EXPECT_FALSE(Type(report_id::Bet).GetShowOverlays());
  // The page is replaced once the menu's handler has returned.
  EXPECT_EQ(owner.opened, 1);
  Settle();
  EXPECT_EQ(owner.opened, 2);
}

TEST_F(InteractiveReport, TheIsothermTypeDrawsTheBranchThatThePageEditsFirst) {
  CIsothermReportType isotherm(nullptr);
  owner.drawing = &isotherm;
  Type(report_id::BjhDesorption).GetPressureRange().Set(0.5, 0.95, true);
  Open(report_id::BjhDesorption);
  Screenshot("interactive_report_desorption", window.get());

  const CReportGraphData& graph = *Graph().GetGraph();
  ASSERT_EQ(graph.GetCurves().size(), 2U);
  EXPECT_THAT(graph.GetCurve(0)->GetXDataSet()->GetDoubles(), ElementsAre(0.9, 0.6, 0.4));
  EXPECT_EQ(graph.GetCurve(1)->GetXDataSet()->GetCount(), 6);
  EXPECT_THAT(graph.GetCurve(0)->GetDataSet(ECurveSlot::SelectionMask)->GetDoubles(), ElementsAre(1, 1, 0));
}

TEST_F(InteractiveReport, APoreSizeReportKeepsShowingTheImportedPoreDataThatTheOptionsHold) {
  options.GetImportedPoreData().push_back({{100, 50}, {0.1, 0.2}, L"Mercury"});
  Type(report_id::Bet).SetShowImportedPoreData(1);
  Type(report_id::BjhDesorption).SetShowImportedPoreData(1);
  Open(report_id::Bet);
  EXPECT_FALSE(Type(report_id::Bet).GetShowImportedPoreData());

  Open(report_id::BjhDesorption);
  EXPECT_TRUE(Type(report_id::BjhDesorption).GetShowImportedPoreData());
  EXPECT_TRUE(IsChecked(CInteractiveReport::ShowPoreData));
  // With data to show or hide, the page is drawn anew.
  Choose(CInteractiveReport::ShowPoreData);
  EXPECT_FALSE(Type(report_id::BjhDesorption).GetShowImportedPoreData());
  Settle();
  EXPECT_EQ(owner.opened, 3);
}
