#include <gmock/gmock.h>

#include <QScrollBar>

#include "foundation/option_flags.h"
#include "instrument/config/inst_config_5917.h"
#include "instrument/status/status_src.h"
#include "manual_control/status_views/compact_status_views.h"
#include "manual_control/status_views/inst_schematic_status_view.h"
#include "manual_control/status_views/status_view.h"
#include "support/driver.h"

namespace {

using enum EAnalysisPhase;

QString Shown(const CStr& text) { return text.ToQString().trimmed(); }

class StatusViews : public testing::Test {
 protected:
  void Report(int port, const SPortStatus& now) {
    status.ports[port] = now;
    source.Update(status);
  }

  Driver ui;
  std::shared_ptr<CInstConfig5917> config = std::make_shared<CInstConfig5917>(1);
  SAnalyzerStatus status;
  CStatusSrc source{status, config};
  CStatusView table{nullptr, source, config};
  CInstSchematicStatusView strip{nullptr, source, Qt::black, Qt::white};
};

TEST_F(StatusViews, NameEachPhase) {
  struct Case {
    int code;
    bool suspended;
    const char* stage;
    EAnalysisPhase bar;
    const char *status, *detail;
  };
  const Case cases[] = {
      {0, false, "Running", None, "Running", "Task 2 of 5"},
      {1, false, "Preparation", Preparation, "Starting", ""},
      {5, false, "Preparation", Preparation, "Task 2 of 5", "Soak"},
      {6, false, "Analysis", Analysis, "", "Initializing"},
      {7, true, "Suspended", Analysis, "Suspended", ""},
      {10, false, "Analysis", Analysis, "", "Repeat"},
      {11, false, "Termination", Termination, "Termination", ""},
      {12, false, "Canceled", Termination, "Analysis", "canceled"},
      {13, false, "Idle", None, "Analysis", ""},
      {-1, false, "Idle", None, "Analysis", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Report(
        3,
        {.state = EPortRunState::Running, .phase = c.code, .suspended = c.suspended, .taskNumber = 2, .taskTotal = 5});
    EXPECT_EQ(Shown(table.GetPortData(3)->status), c.stage);
    EXPECT_EQ(table.GetPortData(3)->phase, c.bar);
    EXPECT_EQ(Shown(strip.GetPortTexts(3).status), c.status);
    EXPECT_EQ(Shown(strip.GetPortTexts(3).detail), c.detail);
  }
  Report(3, {.state = EPortRunState::Running});
  Report(3, {});
  EXPECT_EQ(Shown(table.GetPortData(3)->status), "Idle");
  EXPECT_EQ(Shown(strip.GetPortTexts(3).status), "Idle");

  // A run that has ended keeps its last phase while the program takes its results; once the analyzer has freed the
  // port it reads idle, as after a restart, though its bars still show the run that ended.
  Report(3, {.state = EPortRunState::Finished, .phase = 11, .percentDone = 100});
  EXPECT_EQ(Shown(table.GetPortData(3)->status), "Termination");
  EXPECT_EQ(Shown(strip.GetPortTexts(3).status), "Termination");
  Report(3, {.state = EPortRunState::Idle, .phase = 11, .percentDone = 100});
  EXPECT_EQ(Shown(table.GetPortData(3)->status), "Idle");
  EXPECT_EQ(table.GetPortData(3)->phase, Termination);
  EXPECT_EQ(Shown(strip.GetPortTexts(3).status), "Idle");
  // Suspended while idle, the stage says so.
  Report(3, {.state = EPortRunState::Idle, .phase = 11, .percentDone = 100, .suspended = true});
  EXPECT_EQ(Shown(table.GetPortData(3)->status), "Suspended");
}

// The records as the analyzer gives them: at the end of the run, once it has handed the results over and freed the
// port, and as the next run begins.
TEST_F(StatusViews, AFinishedPortKeepsItsBarsFullAndItsReadingsBlankUntilItsNextRun) {
  using enum EPortRunState;
  const SPortStatus finished{.state = Finished,
                             .phase = 11,
                             .percentDone = 100,
                             .countersValid = true,
                             .elapsedTime = 125,
                             .pointNumber = 9,
                             .pointTotal = 9,
                             .readingsValid = true,
                             .pressure = 180.1f,
                             .quantity = 3,
                             .message = {.code = 220}};
  const SPortStatus freed{.state = Idle, .phase = 11, .percentDone = 100, .message = {.code = 220}};
  const SPortStatus next{.state = Running, .phase = 1, .countersValid = true, .pointTotal = 9};

  table.resize(table.sizeHint());
  ui.Show(&table);
  const CStatusView::SPortData& port = *table.GetPortData(0);
  const auto percents = [&] {
    return std::array{port.GetPhasePercent(Preparation), port.GetPhasePercent(Analysis),
                      port.GetPhasePercent(Termination)};
  };
  // The colour near the right end of each bar, where no caption is.
  const auto bars = [&] {
    const QImage picture = table.grab().toImage();
    const auto at = [&](double share) { return picture.pixelColor(static_cast<int>(picture.width() * share), 9); };
    return std::array{at(0.3), at(0.72), at(0.97)};
  };
  const std::array full{QColor(0, 128, 0), QColor(0, 0, 128), QColor(90, 90, 90)};
  const QColor white(Qt::white);

  Report(0, finished);
  EXPECT_EQ(percents(), (std::array{100, 100, 100}));
  EXPECT_EQ(bars(), full);

  Report(0, freed);
  EXPECT_EQ(Shown(port.status), "Idle");
  EXPECT_EQ(percents(), (std::array{100, 100, 100}));
  EXPECT_EQ(bars(), full);
  for (const CStr* reading : {&port.counter, &port.pressure.text, &port.volumeAdsorbed.text, &port.elapsed}) {
    EXPECT_EQ(Shown(*reading), "");
  }

  Report(0, next);
  EXPECT_EQ(Shown(port.status), "Preparation");
  EXPECT_EQ(percents(), (std::array{0, 0, 0}));
  const std::array shown = bars();
  EXPECT_NE(shown[0], full[0]);
  EXPECT_EQ(shown[1], white);
  EXPECT_EQ(shown[2], white);
}

// The phases as the demo analyzer goes through them, each with the percent that it gives: the stage and the bars say
// the same, the free-space step included, which begins the analysis with none of it done.
TEST_F(StatusViews, TheStageAndTheBarUnderWayAgree) {
  const QColor kWhite(Qt::white), kPreparation(0, 128, 0), kAnalysis(0, 0, 128), kTermination(90, 90, 90);
  struct Case {
    int code;
    EPortRunState state;
    int percent;
    const char* stage;
    const char* bars;  // Preparation, Analysis, Termination: done, under way or to come.
  };
  using enum EPortRunState;
  const Case cases[] = {
      {1, Running, 0, "Preparation", "under way, to come, to come"},
      {2, Running, 0, "Preparation", "under way, to come, to come"},
      {5, Running, 75, "Preparation", "under way, to come, to come"},
      {7, Running, 0, "Analysis", "done, under way, to come"},
      {8, Running, 5, "Analysis", "done, under way, to come"},
      {9, Running, 50, "Analysis", "done, under way, to come"},
      {10, Running, 80, "Analysis", "done, under way, to come"},
      {11, Finished, 100, "Termination", "done, done, done"},
      {12, Aborted, 40, "Canceled", "done, done, under way"},
      {11, Idle, 100, "Idle", "done, done, done"},
      {1, Running, 0, "Preparation", "under way, to come, to come"},
  };
  table.resize(table.sizeHint());
  ui.Show(&table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Report(0, {.state = c.state, .phase = c.code, .percentDone = c.percent});
    EXPECT_EQ(Shown(table.GetPortData(0)->status), c.stage);
    const QImage picture = table.grab().toImage();
    // Near the right end of each bar, where the caption is not and a percent up to 80 leaves it unfilled.
    const auto state = [&](double share, const QColor& full) {
      const QColor pixel = picture.pixelColor(static_cast<int>(picture.width() * share), 9);
      return pixel == full ? "done" : pixel == kWhite ? "to come" : "under way";
    };
    EXPECT_EQ(QStringList({state(0.3, kPreparation), state(0.72, kAnalysis), state(0.97, kTermination)}).join(", "),
              c.bars);
  }
}

TEST_F(StatusViews, ShowAPortsValuesPerGramInTheActiveUnits) {
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);
  config->SetGasName(0, L"H2");
  SetOption(EOption::LogonAndAudit);
  source.SetPortSample(1, L"Platinum on alumina", 0.5);
  SPortStatus running{.gasInlet = 2,
                      .phase = 8,
                      .percentDone = 250,
                      .countersValid = true,
                      .elapsedTime = 125,
                      .pointNumber = 3,
                      .pointTotal = 9,
                      .readingsValid = true,
                      .pressure = 180.1f,
                      .quantity = 3};
  Report(1, running);

  const CStatusView::SPortData& port = *table.GetPortData(1);
  const auto row = [&] {
    return QStringList{Shown(port.sample),        Shown(port.counter),
                       Shown(port.pressure.text), Shown(port.volumeAdsorbed.text),
                       Shown(port.elapsed),       Shown(port.gas)};
  };
  // To a thousandth of a mmHg, as the transducer reads, not to a millionth.
  EXPECT_EQ(row(), (QStringList{"Platinum on alumina", "3 of 9", "180.100", "6.0000", "2:05", "H2"}));
  EXPECT_EQ(port.percent, 100);

  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  GetBaseUnits().NotifyUnitsChanged();
  // 180.1 mmHg is 24.0114 kPa, to the ten-thousandth that keeps the thousandth of a mmHg.
  EXPECT_EQ(Shown(port.pressure.text), "24.0114");

  Report(1, {.gasInlet = 1, .countersValid = true, .pointNumber = 4});
  EXPECT_EQ(row(), (QStringList{"Platinum on alumina", "4", "", "", "0:00", "Default"}));
}

TEST_F(StatusViews, HeadTheQuantityOfASampleWithoutAMassAsTheWholeSamples) {
  GetBaseUnits().SetActiveUnit(GasAmountAdsorbed_T::Instance(), EUnit::Cm3Stp);
  source.SetPortSample(1, L"Weighed", 0.5);
  source.SetPortSample(2, L"Not weighed", 0);
  for (const int port : {1, 2}) Report(port, {.phase = 8, .readingsValid = true, .quantity = 3});
  const auto shown = [&](int port) {
    const CStatusView::SPortData& data = *table.GetPortData(port);
    return QStringList{Shown(table.GetQuantityHeading(data)), Shown(data.volumeAdsorbed.text)};
  };
  // 3 cm³ STP over 0.5 g, and the whole sample's 3 cm³ STP divided by nothing.
  EXPECT_EQ(shown(1), (QStringList{"Q (cm³/g STP)", "6.0000"}));
  EXPECT_EQ(shown(2), (QStringList{"Q (cm³ STP)", "3.0000"}));
  table.resize(table.sizeHint());
  ui.Show(&table);
  ui.Screenshot("status-without-mass", &table);

  // Once the sample has gone, the port's heading is per gram again.
  source.SetPortSample(2, {}, 1);
  EXPECT_EQ(shown(2), (QStringList{"Q (cm³/g STP)", "3.0000"}));
}

TEST_F(StatusViews, BarsFillByPhaseAndTheTableScrollsWhenShort) {
  constexpr EPortRunState kRunning = EPortRunState::Running;
  Report(0, {.state = kRunning, .phase = 7, .percentDone = 50, .readingsValid = true, .pressure = 100, .quantity = 1});
  Report(1, {.state = kRunning, .phase = 2, .percentDone = 60, .suspended = true, .message = {.code = 208}});
  Report(2, {.state = EPortRunState::Aborted, .phase = 12, .percentDone = 30});
  source.SetPortSample(0, L"Platinum on alumina", 1);
  table.resize(table.sizeHint());
  ui.Show(&table);
  const QImage picture = table.grab().toImage();
  const auto barAt = [&](double share) { return picture.pixelColor(static_cast<int>(picture.width() * share), 9); };
  EXPECT_EQ(barAt(0.2), QColor(0, 128, 0));
  EXPECT_EQ(barAt(0.45), QColor(0, 0, 128));
  // The rest of the bar of the phase under way is shaded, the bar of the phase to come is white.
  EXPECT_NE(barAt(0.65), QColor(Qt::white));
  EXPECT_NE(barAt(0.65), QColor(0, 0, 128));
  EXPECT_EQ(barAt(0.95), QColor(Qt::white));

  const auto* scrollBar = table.findChild<QScrollBar*>();
  EXPECT_FALSE(scrollBar->isVisible());
  table.resize(table.width(), table.height() - 200);
  EXPECT_TRUE(scrollBar->isVisible());
  EXPECT_EQ(scrollBar->maximum(), 200);
}

TEST_F(StatusViews, TheStripCountsTheStepsOfASequence) {
  source.SetAnalysisValues(2, 3);
  Report(1, {.phase = 3, .taskNumber = 2, .taskTotal = 7});
  ui.Show(&strip);
  EXPECT_EQ(Shown(strip.GetProgressText()), "Step:   2 of 3");
  source.SetAnalysisValues(2, 0);
  EXPECT_EQ(Shown(strip.GetProgressText()), "");
}

TEST_F(StatusViews, CompactViewsShowOnlyTheirPorts) {
  CGasAdsLastPointStatusView lastPoints(nullptr, 6, std::array{1, 4}, Qt::black, Qt::white);
  CGasAdsLiveGraphStatusView lines(nullptr, 6, std::array{1, 4}, Qt::black, Qt::white);
  for (CGasAdsStatusView* view : std::array<CGasAdsStatusView*, 2>{&lastPoints, &lines}) {
    for (int absent : {-1, 0, 6}) view->SetPortPhase(absent, Analysis, false, 0);
    EXPECT_FALSE(view->AnyPortStarted());
    view->SetPortPhase(4, Analysis, true, 0);
    view->SetPortSample(4, L"A sample whose name is too long for its cell", {});
    view->SetPortMessage(4, L"Dosing");
    view->SetPortPressure(4, true, 1.5, 3);
    ui.Show(view);
    EXPECT_TRUE(view->AnyPortStarted());
    EXPECT_EQ(Shown(view->GetPortData(4)->pressure.text), "1.500");

    view->ResetToPort(4);
    EXPECT_EQ(view->GetActivePortCount(), 1);
    EXPECT_FALSE(view->AnyPortStarted());
  }
}

}  // namespace
