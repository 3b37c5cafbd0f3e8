#include "texts/diagnostics.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "instrument/config/inst_config_base.h"
#include "manual_control/diagnostics/analysis_count_diag.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/diagnostics/pump_svc_diag.h"
#include "manual_control/diagnostics/statistic_diag.h"
#include "manual_control/diagnostics/ui/diag_view_base.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Lamps = CManifoldOutgasRateDiag::Lamps;

constexpr float kLimit = 7;

class TestData final : public CDiagData {
 public:
  enum Item { Pump, Outgas, Count, Temperature, Pressure };

  explicit TestData(bool allKinds = true) : CDiagData(test::HomeFile(L"unit.sst"), L"Unit 1") {
    AddItem(std::make_unique<CPumpSvcDiag>(*this, CInstConfigBase(1, L"", L"Unit %d", 0)));
    AddItem(std::make_unique<CManifoldOutgasRateDiag>(*this, kLimit));
    if (allKinds) {
      AddItem(std::make_unique<CAnalysisCountDiag>(*this));
      AddItem(std::make_unique<CManifoldTempDiag>(*this));
      AddItem(std::make_unique<CNitrogenP0Diag>(*this));
    }
    LoadOrCreate();
  }
  std::uint8_t GetVersion() const override { return 1; }

  void Feed(Item item, double value) { SetItemValues(item, {&value, 1}); }
  int Days() const { return static_cast<CPumpSvcDiag*>(GetItem(Pump))->GetRemainingDays(); }
  Lamps Lit() const { return static_cast<CManifoldOutgasRateDiag*>(GetItem(Outgas))->GetLitLamps(); }
  auto Summary(Item item) const { return static_cast<CStatisticDiag*>(GetItem(item))->GetSummary(); }
};

class Diagnostics : public testing::Test {
 protected:
  static void SetCycle(const CStr& days) {
    WriteProfileString(GetSettingsFile(), L"Unit 1", L"RoughingPumpServiceCycle", days);
  }

  /// Opens the context menu at a point and chooses its item. False when there is no menu, or the item is grey.
  static bool ResetAt(QWidget& view, QPoint point) {
    bool chosen = false;
    QTimer hand;
    hand.callOnTimeout([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      chosen = menu->actions().front()->isEnabled();
      if (chosen) menu->setActiveAction(menu->actions().front());
      QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
    });
    hand.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.mapToGlobal(point));
    QApplication::sendEvent(&view, &event);
    return chosen;
  }

  test::DataFolders folders;
  test::CapturedMessages messages;
};

TEST_F(Diagnostics, StoresItsItemsInOrder) {
  TestData pumpAndOutgas(false);
  pumpAndOutgas.Feed(TestData::Outgas, 1.5);
  pumpAndOutgas.SetItemValues(TestData::Outgas, std::array{2.0, 3.0});
  pumpAndOutgas.SetItemValues(9, std::array{2.0});
  EXPECT_EQ(test::BytesOf(pumpAndOutgas), test::Hex("01 01 01 0000C03F"));

  TestData all;
  all.SetItemCounts(TestData::Count, std::array{4, 2});
  all.CountItemEvents(TestData::Count, std::array{true, false});
  all.CountItemEvents(TestData::Count, std::array{true});
  EXPECT_EQ(test::BytesOf(*all.GetItem(TestData::Count)), test::Hex("01 05000000 02000000"));
}

TEST_F(Diagnostics, ADamagedItemResetsThemAll) {
  TestData data;
  data.Feed(TestData::Outgas, kLimit);
  Bytes record = test::BytesOf(data);
  EXPECT_TRUE(test::ReadAll(data, record));
  constexpr int kFirstRingIndex = 1 + 1 + 5 + 9 + 1 + 4;
  record[kFirstRingIndex] = 100;
  EXPECT_FALSE(test::ReadAll(data, record));
  EXPECT_EQ(data.Lit(), Lamps{});
}

TEST_F(Diagnostics, PumpCountsDownAcrossRestarts) {
  for (const wchar_t* nonsense : {L"0", L"400"}) {
    SetCycle(nonsense);
    EXPECT_EQ(TestData().Days(), 365);
  }
  SetCycle(L"1");
  test::Clock().Jump(36h);
  TestData data;
  EXPECT_EQ(data.Days(), 0);
  test::Clock().Jump(24h);
  EXPECT_EQ(data.Days(), -1);
  EXPECT_EQ(ReadProfileString(test::HomeFile(L"status/tarvex.INI"), L"Unit 1", L"PumpServiceResetTime"), L"1710496800");
}

TEST_F(Diagnostics, LampsClimbWithTheOutgasRate) {
  const std::pair<double, Lamps> cases[] = {
      {0.29, {0, 0, 0, 0, 0}}, {0.3, {1, 0, 0, 0, 0}},  {0.6, {1, 1, 0, 0, 0}},
      {0.9, {1, 1, 1, 1, 0}},  {1.09, {1, 1, 1, 1, 0}}, {1.1, {1, 1, 1, 0, 1}},
  };
  TestData data;
  for (const auto& [share, lit] : cases) {
    data.Feed(TestData::Outgas, share * kLimit);
    EXPECT_EQ(data.Lit(), lit) << share;
  }
}

TEST_F(Diagnostics, StatisticsCoverTheLastHundredReadingsAndSurviveARestart) {
  {
    TestData data;
    for (double value : {1.0, 1.0, 0.0, 3.0}) data.Feed(TestData::Pressure, value);
    EXPECT_THAT(data.Summary(TestData::Pressure), testing::FieldsAre(2, 2, 1, 3));
    for (int value = 301; value <= 401; ++value) data.Feed(TestData::Temperature, value);
  }
  // The variance of n consecutive whole numbers is (n² - 1) / 12.
  EXPECT_THAT(TestData().Summary(TestData::Temperature),
              testing::FieldsAre(351.5, testing::DoubleNear(2 * std::sqrt(9999.0 / 12), 1e-6), 302, 401));
}

TEST_F(Diagnostics, ABurstOfChangesIsToldOnce) {
  struct : CDiagData::CObserver {
    void OnDiagDataChanged() override { ++calls; }
    int calls = 0;
  } observer;
  TestData data;
  data.AddObserver(&observer);
  data.AddObserver(&observer);
  EXPECT_EQ(observer.calls, 1);
  data.Feed(TestData::Outgas, 1);
  test::Clock().Advance(50ms);
  data.Feed(TestData::Outgas, 2);
  test::Clock().Advance(10s);
  EXPECT_EQ(observer.calls, 2);
}

TEST_F(Diagnostics, AResetThatCannotBeStoredIsReportedAndDoesNotCount) {
  TestData data;
  test::Clock().Jump(240h);
  test::FaultyFiles files;
  files.RestrictTo(L"status");
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  EXPECT_FALSE(data.GetItem(TestData::Pump)->Reset(false, {}));
  EXPECT_EQ(data.Days(), 355);
  EXPECT_EQ(messages.Count(text::DiagNotSaved), 1);
}

TEST_F(Diagnostics, TilesWrapAndResetThroughTheirMenus) {
  Driver ui;
  const auto data = std::make_shared<TestData>();
  data->Feed(TestData::Outgas, kLimit);
  for (double kelvin : {308.15, 308.45}) data->Feed(TestData::Temperature, kelvin);
  test::Clock().Jump(240h);
  CDiagViewBase view(nullptr, data);
  // Two 140-pixel tiles and their gaps need 15 + 140 + 15 + 140 + 15 = 325 pixels; a narrower view wraps.
  view.resize(325, 440);
  EXPECT_THAT(view.GetTiles(), ElementsAre(QRect(15, 15, 140, 90), QRect(170, 15, 140, 90), QRect(15, 120, 140, 90),
                                           QRect(15, 225, 220, 90), QRect(15, 330, 220, 90)));
  view.resize(300, 440);
  EXPECT_THAT(view.GetTiles(), ElementsAre(QRect(15, 15, 140, 90), QRect(15, 120, 140, 90), QRect(15, 225, 140, 90),
                                           QRect(15, 330, 220, 90), QRect(15, 435, 220, 90)));
  view.resize(100, 440);  // Narrower than a tile: still one to a row.
  for (const QRect& tile : view.GetTiles()) EXPECT_EQ(tile.left(), 15);
  view.resize(500, 230);
  ui.Show(&view);

  const QPoint pump(50, 50), gap(162, 50), outgas(200, 50);
  EXPECT_FALSE(ResetAt(view, gap));
  messages.AnswerNext(EMessageAnswer::No);
  EXPECT_TRUE(ResetAt(view, outgas));
  EXPECT_TRUE(data->Lit()[0]);
  messages.AnswerNext(EMessageAnswer::Yes);
  EXPECT_TRUE(ResetAt(view, outgas));
  EXPECT_EQ(TestData().Lit(), Lamps{});

  EXPECT_FALSE(ResetAt(view, pump));
  SetOption(EOption::ServiceMode);
  messages.AnswerNext(EMessageAnswer::Yes);
  EXPECT_TRUE(ResetAt(view, pump));
  EXPECT_EQ(data->Days(), 365);
  EXPECT_EQ(TestData().Days(), 365);
}

}  // namespace
