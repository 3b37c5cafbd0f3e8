#include "python_reports/udr_report_items.h"

#include <gmock/gmock.h>

#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_color.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"

// How the curves that a script declares come to the graph: their colours, markers and axes.

namespace {

SUDRCurve Curve(int color = SUDRCurve::kAutomaticColor, int marker = SUDRCurve::kAutomaticMarker,
                bool firstYAxis = true) {
  SUDRCurve curve;
  curve.name = L"c";
  curve.color = color;
  curve.marker = marker;
  curve.firstYAxis = firstYAxis;
  curve.points = {{1, 2}, {3, 4}};
  return curve;
}

class ScriptGraph : public testing::Test {
 protected:
  CReportGraphData& Draw(const SUDRGraph& declared) {
    CReportGraphData& graph = *model.AddReportTypeData(L"graph")->AddGraphItem();
    SUDRGraphToGraphItem(declared, model.GetDataSets(), graph);
    SUDRGraphToCurves(declared, graph);
    return graph;
  }

  CReportModel model;
};

TEST_F(ScriptGraph, AutomaticColoursComeFromThePaletteWithTheFirstCurveGreyed) {
  SUDRGraph declared;
  declared.curves = {Curve(), Curve(), Curve()};
  const CReportGraphData& graph = Draw(declared);
  // The palette's first colour (224, 0, 0): the channels' integer mean 74, each channel 74 + 0.4 × (channel − 74).
  EXPECT_EQ(graph.GetCurve(0)->GetColor(), MakeReportColor(134, 44, 44));
  EXPECT_EQ(graph.GetCurve(1)->GetColor(), MakeReportColor(0, 128, 0));
  EXPECT_EQ(graph.GetCurve(2)->GetColor(), MakeReportColor(0, 0, 225));
  EXPECT_EQ(graph.GetCurve(2)->GetSecondColor(), MakeReportColor(0, 0, 225));

  // A colour of its own, black included, is taken as it is, also by the first curve.
  declared.curves = {Curve(0), Curve(MakeReportColor(10, 20, 30))};
  const CReportGraphData& chosen = Draw(declared);
  EXPECT_EQ(chosen.GetCurve(0)->GetColor(), MakeReportColor(0, 0, 0));
  EXPECT_EQ(chosen.GetCurve(1)->GetColor(), MakeReportColor(10, 20, 30));
}

TEST_F(ScriptGraph, AutomaticMarkersRunThroughNineAndAChosenOneStays) {
  SUDRGraph declared;
  for (int i = 0; i < 10; ++i) declared.curves.push_back(Curve());
  declared.curves.push_back(Curve(SUDRCurve::kAutomaticColor, static_cast<int>(ECurveMarker::None)));
  declared.curves.push_back(Curve(SUDRCurve::kAutomaticColor, 42));
  const CReportGraphData& graph = Draw(declared);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(static_cast<int>(graph.GetCurve(i)->GetMarker()), i % 9) << i;
  EXPECT_EQ(graph.GetCurve(10)->GetMarker(), ECurveMarker::None);
  // Out of range counts as automatic: curve 11 takes 11 mod 9.
  EXPECT_EQ(static_cast<int>(graph.GetCurve(11)->GetMarker()), 2);
}

TEST_F(ScriptGraph, ASecondAxisComesOnlyWithACurveThatAsksForItAndTakesThatCurveAlone) {
  SUDRGraph declared;
  declared.xLabel = L"x";
  declared.yLabel = L"y";
  declared.yyLabel = L"yy";
  declared.xLinear = false;
  declared.curves = {Curve(), Curve()};
  EXPECT_EQ(Draw(declared).GetAxes().size(), 2U);

  declared.curves.push_back(Curve(SUDRCurve::kAutomaticColor, SUDRCurve::kAutomaticMarker, false));
  CReportGraphData& graph = Draw(declared);
  ASSERT_EQ(graph.GetAxes().size(), 3U);
  const CRSGraphAxisData* second = graph.FindAxis(kSecondYAxisId);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetKind(), EAxisKind::SecondY);
  EXPECT_EQ(second->GetTitle(), L"yy");
  EXPECT_EQ(graph.GetCurve(0)->GetYAxisId(), kYAxisId);
  EXPECT_EQ(graph.GetCurve(1)->GetYAxisId(), kYAxisId);
  EXPECT_EQ(graph.GetCurve(2)->GetYAxisId(), kSecondYAxisId);
  EXPECT_EQ(graph.GetCurve(2)->GetYDataSet()->GetName(), L"yy");
  // The x axis is logarithmic as asked; the linear y axis starts at 0.
  EXPECT_FALSE(graph.FindAxis(kXAxisId)->IsLinear());
  EXPECT_TRUE(graph.FindAxis(kYAxisId)->IsLinear());
  EXPECT_EQ(graph.FindAxis(kYAxisId)->GetMinimum(), 0);

  // Drawn again, each curve holds its points once.
  SUDRGraphToCurves(declared, graph);
  EXPECT_EQ(graph.GetCurve(2)->GetPointCount(), 2);
}

}  // namespace
