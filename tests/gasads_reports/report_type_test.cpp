#include <gmock/gmock.h>

#include "../report_model/report_fixtures.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_text_data.h"
#include "report_model/report_model.h"
#include "support/environment.h"
#include "texts/chem_reports.h"

using namespace test;
using testing::ElementsAre;

namespace {

TEST(GasReportType, OutputTitlesComeFromTheReportId) {
  struct Case {
    ReportId id;
    int output;
    CStr title;
  };
  for (const Case& c :
       {Case{report_id::Bet, 2, CStr(text::BetTitle) + L" - 3"}, Case{report_id::Bet, 0, CStr(text::BetTitle)},
        Case{report_id::Langmuir, 1, CStr(text::LangmuirReportName) + L" - 2"}, Case{115, 0, L""},
        Case{report_id::GasUserDefined, 0, L""}}) {
    EXPECT_EQ(StandInGasReport(nullptr, c.id, true).GetOutputTitle(c.output), c.title) << c.id;
  }
}

TEST(GasReportType, CurvesOfAnInteractiveEditorTellUsedFromExcludedPoints) {
  CReportModel model;
  CReportGraphData* graph = model.AddReportTypeData(L"Page")->AddGraphItem();
  StandInGasReport report(nullptr, report_id::Bet, true);

  CRSGraphCurveData* plain = report.AddPlotCurve(*graph, model, L"Plain", 1, 2, 3, 0, false, 0);
  EXPECT_EQ(plain->GetMarker(), CurveMarkerForIndex(3));
  EXPECT_EQ(plain->GetGraphType(), EGraphType::CurveAndPoints);
  EXPECT_EQ(plain->GetSubCurve(), nullptr);

  report.SetOptionFlag(true);
  CRSGraphCurveData* curve = report.AddPlotCurve(*graph, model, L"Sample", 1, 2, 3, 1, false, 0);
  EXPECT_EQ(static_cast<int>(curve->GetMarker()), 6);
  ASSERT_NE(curve->GetSubCurve(), nullptr);
  EXPECT_EQ(static_cast<int>(curve->GetSubCurve()->GetMarker()), 2);
  EXPECT_EQ(curve->GetSubCurve()->GetName(), CStr(text::ExcludedPointsCurve));
  EXPECT_EQ(curve->GetSubCurve()->GetColor(), BlendColorTowardGray(CurveColorForIndex(3), 0.4F));
  EXPECT_EQ(curve->GetGraphType(), EGraphType::Points);
  EXPECT_EQ(curve->GetXAxisId(), 1U);
  EXPECT_EQ(curve->GetYAxisId(), 2U);
  EXPECT_EQ(graph->GetCurves().size(), 2U);

  // An overlay of an interactive editor without the excluded points is drawn as a line.
  CRSGraphCurveData* overlay = report.AddPlotCurve(*graph, model, L"Overlay", 1, 2, 2, 2, false, 1);
  EXPECT_EQ(overlay->GetMarker(), ECurveMarker::None);
  EXPECT_EQ(overlay->GetColor(), BlendColorTowardGray(CurveColorForIndex(4), 0.4F));
}

TEST(GasReportType, ErrorPageListsTheErrorsOrSaysThatThereAreNone) {
  StandInGasReport report(nullptr, report_id::Bet, true);
  auto linesOf = [&report] {
    CReportModel model;
    return RowsOf(*report.DoError(model.AddReportTypeData(L"Errors"), model, nullptr));
  };
  ASSERT_EQ(linesOf().size(), 1U);
  EXPECT_TRUE(linesOf()[0].Find(L"9997- (INTERNAL) ") >= 0);
  report.AddError(L"2001- Too few points");
  report.AddError(L"2002- No fit");
  ASSERT_EQ(linesOf().size(), 2U);
  EXPECT_TRUE(linesOf()[1].Find(L"2002- No fit") >= 0);
  report.ResetErrors();
  report.SetCollectErrors(false);
  EXPECT_TRUE(linesOf()[0].Find(L"9998- (INTERNAL) ") >= 0);
}

TEST(GasReportType, ReadsTheOverlaysOnlyWhenItShowsThem) {
  GADList sets;
  StandInGasReport report(nullptr, report_id::Bet, true);
  EXPECT_EQ(report.GetUsableDataSetCount(sets), 0);
  for (int i = 0; i < 3; ++i) sets.Adopt(std::make_unique<GAD>(nullptr, nullptr, nullptr));
  EXPECT_EQ(report.GetUsableDataSetCount(sets), 1);  // This one does not want overlays.
  report.SetOptionFlag(true);
  EXPECT_EQ(report.GetUsableDataSetCount(sets), 3);
  report.SetShowOverlays(0);
  EXPECT_FALSE(report.GetShowOverlays());
  EXPECT_TRUE(report.Calculate(sets));
  EXPECT_EQ(report.calculatedWith, 1);
}

TEST(GasReportType, NotesWhatItCouldNotMake) {
  GADList sets;
  sets.Adopt(std::make_unique<GAD>(nullptr, nullptr, nullptr));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Page");
  StandInGasReport report(nullptr, report_id::Bet, true);
  EXPECT_EQ(report.AddNotGeneratedNote(sets, page, nullptr), nullptr);
  report.calculates = false;
  auto* note = dynamic_cast<CReportTextData*>(report.AddNotGeneratedNote(sets, page, nullptr));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetText(), L"Stand-in Reports not generated.");
  EXPECT_TRUE(note->GetFont().italic);
  // Without a validation report nothing is checked.
  EXPECT_FALSE(report.IsValidationEnabled(sets));
  EXPECT_EQ(report.AddValidationWarning(sets, page, note), note);
}

TEST(GasReportType, DefaultPageNamesTheSamplesFile) {
  GADList sets;
  sets.Adopt(std::make_unique<GAD>(nullptr, nullptr, nullptr));
  CReportModel model;
  StandInGasReport report(nullptr, report_id::Bet, true);
  CReportDataItemBase* item = report.BuildReport(0, model, model.AddReportTypeData(L"Page"), sets, nullptr);
  EXPECT_EQ(RowsOf(*item).size(), 2U);
}

}  // namespace
