#include <gmock/gmock.h>

#include "eventlog_security/log/expansion.h"
#include "eventlog_security/security/system_log.h"
#include "foundation/option_flags.h"
#include "support/stand_in_administration.h"
#include "test_unit.h"
#include "texts/event_log.h"

using namespace NInstLog;
using testing::ElementsAre;

namespace {

struct Listener : CObserver {
  void OnEvent(const CEvent& event) override { keys.push_back(*event.Desc); }
  void OnAudit(int, const CStr&, const CDateTimeValue&) override { ++audits; }

  std::vector<SEventKey> keys;
  int audits = 0;
};

TEST(EventDescs, AreFoundByKeyAndKeepTheirFirstEntry) {
  RegisterEventDesc({20, {9, 1}, TextId::None});
  RegisterEventDesc({21, {9, 3}, TextId::None, false, EEventFlag::Plain, {{EArgKind::Number}, {}, {EArgKind::Text}}});
  RegisterEventDesc({20, {3, 1}, TextId::None});

  EXPECT_EQ(ListEventDescs().size(), 8U);
  EXPECT_EQ(FindEventDesc(3, kNewestVersion)->TextId, TextId{5303});
  EXPECT_EQ(FindEventDesc(9, kNewestVersion)->Args.size(), 2U);
  EXPECT_EQ(FindEventKey(20), (SEventKey{9, 1}));
  EXPECT_TRUE(FindEventKey(99).IsNull());
  for (const SEventKey key : {SEventKey{3, 2}, {8, -1}, {10, -1}, {-1, -1}})
    EXPECT_TRUE(FindEventDesc(key.MessageNum, key.Version)->IsNull()) << key.MessageNum;
}

TEST(InstLog, TellsObserversOfRegisteredEventsAndOfAllTexts) {
  RegisterEventDesc({2001, {2005, 1}, TextId::None, true});
  CFmtNum::AddTextRange(2000, 2003, text::AnalysisEvent);
  const auto log = MakeInstLog(std::make_shared<CInstLogConfig>(nullptr));
  Listener listener;
  log->AddObserver(&listener);
  log->AddObserver(&listener);

  log->LogById(2001, {}, {}, true);
  log->LogById(77, {}, {});
  log->LogText(77, {}, L"text", true);
  EXPECT_THAT(listener.keys, ElementsAre(SEventKey{2005, 1}, SEventKey{0, 0}));
  EXPECT_EQ(listener.audits, 0);
  EXPECT_EQ(log->FormatMessage(2001, {}, nullptr), L"2005-  Calibration event");
  EXPECT_EQ(log->FormatMessage(2002, {}, nullptr), L"Message");
}

TEST(InstLog, CopiesAuditedEventsIntoTheTrail) {
  SetOption(EOption::LogonAndAudit);
  RegisterEventDesc({9, {9, 1}, TextId::None});
  const CFileSpec trail = test::HomeFile(L"trail.log");
  ASSERT_TRUE(CSystemLog::Open(trail.GetPath()));
  const auto log = MakeFileLog(std::make_shared<TestUnit>());

  log->LogCalibrationText(CDateTimeValue(1'700'000'000), L"Zeroed", true);
  log->LogMessageText(CDateTimeValue::Now(), L"Not audited");
  log->LogText(9, CDateTimeValue(1'700'000'001), L"Nine", true);
  EXPECT_THAT(test::StandInAdministration::ReadTrail(trail),
              ElementsAre(L"1700000000||Calibration: Zeroed", L"1700000001||Other: Nine"));
}

}  // namespace
