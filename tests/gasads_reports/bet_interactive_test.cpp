#include <gmock/gmock.h>

#include "chemisorption_reports/ui/interactive.h"
#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/graph_overlay_data.h"
#include "report_views/windows/report_graph_range_win.h"
#include "support/driver.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

using namespace test;

namespace {

/// A document whose only editor is the interactive page of its BET report.
class BetPageOwner final : public CCoordSubset {
 public:
  BetPageOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return bet->OpenInteractivePage(window, *isotherm, dataSets, 0); }

  CBETReportType* bet = nullptr;
  CReportType* isotherm = nullptr;
  std::shared_ptr<GADList> dataSets;
};

class BetInteractivePage : public GasReportSamples, public Driver {
 protected:
  BetInteractivePage() {
    options.AddSelected(report_id::Bet);
    sample = MakeSample(L"Fixture.SMP", kFixturePoints);
    owner.bet = &Bet();
    owner.isotherm = &Isotherm();
    owner.dataSets = std::make_shared<CGasAdsReportGen>(*sample, options);
    window = std::make_unique<CContainer>(&owner, false);
    EXPECT_TRUE(window->CreateAndShow());
    window->resize(1100, 700);
    Settle();
  }
  ~BetInteractivePage() override { window.reset(); }

  CReportGraphRangeWin& Range(int pane) const {
    return dynamic_cast<CReportGraphRangeWin&>(*Interactive().GetGraphWindow(pane));
  }
  CKQIEditor* Editor() const { return dynamic_cast<CKQIEditor*>(window->GetCurrentView()); }
  CInteractive& Interactive() const { return dynamic_cast<CInteractive&>(*Editor()); }
  QStringList Results() const { return PageRows(*Interactive().GetReportModel().GetPages().front()); }

  std::unique_ptr<CGasAdsSample> sample;
  BetPageOwner owner{&folders.manager, CFileSpec::InHome(L"page.SMP")};
  std::unique_ptr<CContainer> window;
};

TEST_F(BetInteractivePage, MovesTheLimitsOnBothGraphsAndRecalculates) {
  ASSERT_NE(Editor(), nullptr);
  EXPECT_TRUE(Bet().GetOptionFlag());
  EXPECT_DOUBLE_EQ(Range(CInteractive::TopLeft).GetFrom(), 0.05);
  EXPECT_DOUBLE_EQ(Range(CInteractive::BottomLeft).GetTo(), 0.3);
  EXPECT_TRUE(Results().contains("BET surface area: 217.5908 ± 0.0778 m²/g")) << Results().join('\n').toStdString();
  Screenshot("bet_interactive_page", window.get());

  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.1, 0.25);
  EXPECT_DOUBLE_EQ(Range(CInteractive::BottomLeft).GetFrom(), 0.1);
  EXPECT_DOUBLE_EQ(Range(CInteractive::BottomLeft).GetTo(), 0.25);
  EXPECT_DOUBLE_EQ(Bet().lowerLimit.GetValue(), 0.1);
  EXPECT_EQ(Bet().GetFit(0).GetFittedPoints().relativePressures.GetCount(), 4);
  EXPECT_TRUE(Editor()->IsModified());
  EXPECT_EQ(Interactive().GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetPointCount(), 4);
  EXPECT_EQ(Interactive().GetGraph(CInteractive::TopLeft)->GetCurve(0)->GetSubCurve()->GetPointCount(), 2);

  Interactive().OnRangeChanged(CInteractive::BottomLeft, true, 0.15, 0.3);
  EXPECT_DOUBLE_EQ(Range(CInteractive::TopLeft).GetFrom(), 0.15);
  EXPECT_DOUBLE_EQ(Bet().upperLimit.GetValue(), 0.3);

  // The limits are the type's own, which its record keeps.
  ByteWriter out;
  ASSERT_TRUE(Bet().Write(out));
  CBETReportType reopened(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(reopened.Read(in));
  EXPECT_DOUBLE_EQ(reopened.lowerLimit.GetValue(), 0.15);
  EXPECT_DOUBLE_EQ(reopened.upperLimit.GetValue(), 0.3);

  window.reset();
  EXPECT_FALSE(Bet().GetOptionFlag());
}

TEST_F(BetInteractivePage, OnlyTheBetPlotDrawsTheFitLineAlsoAfterTheLimitsMove) {
  const auto visibleLine = [this](int pane) {
    const CRSGraphOverlayData* line = Interactive().GetGraph(pane)->GetCurve(0)->GetLineOverlay();
    return line && line->IsVisible();
  };
  EXPECT_TRUE(visibleLine(CInteractive::TopLeft));
  EXPECT_FALSE(visibleLine(CInteractive::BottomLeft));
  // Redrawn after a move, each curve is shown again, and with it any line that it holds.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.1, 0.25);
  EXPECT_TRUE(visibleLine(CInteractive::TopLeft));
  EXPECT_FALSE(visibleLine(CInteractive::BottomLeft));
  Screenshot("bet_interactive_limits_moved", window.get());
}

TEST_F(BetInteractivePage, LimitsBeyondTheReportsRangeAreToldUntilTheRangeTakesTheirPoints) {
  const QString note = CStr(text::BetWidenRangeOnIsotherm).ToQString();
  const auto told = [&] { return !Results().filter(note).isEmpty(); };
  EXPECT_FALSE(told());
  // Below the range's 0.05 the fixture has no point: nothing is lost, and nothing said.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.02, 0.3);
  EXPECT_FALSE(told());
  // Up to 0.45 the limits take in the point at 0.40, which the range (0.05 to 0.30) keeps out of the fit.
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.02, 0.45);
  EXPECT_EQ(Bet().GetFit(0).GetFittedPoints().relativePressures.GetCount(), 6);
  EXPECT_TRUE(told()) << Results().join('\n').toStdString();
  Screenshot("bet_interactive_limits_beyond_range", window.get());

  Interactive().OnRangeSelection(CInteractive::BottomRight, true, 0.05, 0.45, {});
  EXPECT_EQ(Bet().GetFit(0).GetFittedPoints().relativePressures.GetCount(), 7);
  EXPECT_FALSE(told());
}

TEST_F(BetInteractivePage, ARangeOfOnePointLeavesTheReportItsErrorPage) {
  Interactive().OnRangeChanged(CInteractive::TopLeft, true, 0.12, 0.18);
  EXPECT_TRUE(Results().contains(
      CStr(text::FitNeedsTwoPoints).ToQString().prepend(CStr(text::BetResultLabel).ToQString() + " ")))
      << Results().join('\n').toStdString();
  window.reset();
  const auto report = RunReports(*sample);
  ASSERT_EQ(report->GetPages().size(), 1U);
  EXPECT_TRUE(PageRows(*report->GetPages()[0])
                  .contains("BET Calculation: At least 2 Points must be supplied for the BET Calculation's Least "
                            "Squares Fit"));
}

}  // namespace

namespace {

/// A document whose only editor is the option editor of its BET report.
class BetOptionsOwner final : public CCoordSubset {
 public:
  BetOptionsOwner(CFileManager* manager, const CFileSpec& path, CBETReportType& type)
      : CCoordSubset(manager, path, EAccessMode::Edit), bet(type) {
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override { return bet.Edit(window); }

  CBETReportType& bet;
};

class BetOptionEditor : public GasReportSamples, public Driver {};

TEST_F(BetOptionEditor, EnablesThePlotsFieldsByTheirBoxesAndRestoresThemOnCancel) {
  Bet().betPlotSelected = false;
  Bet().isothermAutoX = false;
  BetOptionsOwner owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), Bet());
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  Screenshot("bet_option_editor", window.get());
  // With a plot off, its overlays and scaling are off too.
  EXPECT_FALSE(editor->FindField(11046)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11032)->IsEnabled());
  EXPECT_FALSE(editor->FindField(11044)->IsEnabled());

  Bet().upperLimit.Value() = 0.25;
  Bet().reportSelected = false;
  editor->RevertData();
  EXPECT_DOUBLE_EQ(Bet().upperLimit.GetValue(), 0.3);
  EXPECT_TRUE(Bet().reportSelected);
}

TEST_F(BetOptionEditor, SaysBeneathTheLimitsWhenTheyReachBeyondTheReportsRange) {
  constexpr int kLimitsNote = 11682;
  BetOptionsOwner owner(&folders.manager, CFileSpec::InHome(L"options.SMP"), Bet());
  auto window = std::make_unique<CContainer>(&owner, false);
  ASSERT_TRUE(window->CreateAndShow());
  Settle();
  // The default limits are the default range, 0.05 to 0.30.
  EXPECT_FALSE(In(window.get()).IsVisible(kLimitsNote));
  In(window.get()).Enter(11678, "0.01");
  EXPECT_DOUBLE_EQ(Bet().lowerLimit.GetValue(), 0.01);
  ASSERT_TRUE(In(window.get()).IsVisible(kLimitsNote));
  EXPECT_TRUE(In(window.get()).Text(kLimitsNote).contains(CStr(text::BetWidenRangeWithPressures).ToQString()));
  Screenshot("bet_option_editor_limits_beyond_range", window.get());
  In(window.get()).Enter(11678, "0.05");
  EXPECT_FALSE(In(window.get()).IsVisible(kLimitsNote));

  // Cancel takes back the limits and the note with them.
  auto* editor = dynamic_cast<CKQIEditor*>(window->GetCurrentView());
  ASSERT_NE(editor, nullptr);
  In(window.get()).Enter(11679, "0.5");
  EXPECT_TRUE(In(window.get()).IsVisible(kLimitsNote));
  editor->RevertData();
  EXPECT_DOUBLE_EQ(Bet().upperLimit.GetValue(), 0.3);
  EXPECT_FALSE(In(window.get()).IsVisible(kLimitsNote));
}

}  // namespace
