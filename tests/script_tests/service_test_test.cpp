#include <gtest/gtest.h>

#include "foundation/profile.h"
#include "script_tests/service/wnd_status.h"
#include "script_tests/ui/service/service_test_states.h"
#include "support/environment.h"

namespace {

TEST(ServiceTestStatus, ShowsTheShareOfTheStepsDone) {
  struct Case {
    std::uint16_t index;
    std::uint16_t count;
    int percent;
  };
  const Case cases[] = {{3, 8, 37}, {5, CScrWndStatus::kUnknownCount, 0}, {0, 0, 0}, {7, 8, 87}, {1, 3, 33}};
  for (const Case& c : cases) EXPECT_EQ(StepPercent(c.index, c.count), c.percent) << c.index << "/" << c.count;
}

TEST(ServiceTestResults, KeepTheUpperPanesShareWithinItsBounds) {
  using View = CServiceTestAnalysisStateView;
  EXPECT_EQ(View::ReadBodyPosition(), 0.5);  // Nothing stored.
  struct Case {
    double share;
    const wchar_t* stored;
  };
  const Case cases[] = {{0.02, L"0.100000"}, {0.97, L"0.900000"}, {0.25, L"0.250000"}, {1.0 / 3, L"0.333333"}};
  for (const Case& c : cases) {
    View::WriteBodyPosition(c.share);
    EXPECT_EQ(ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos"), c.stored);
  }
  for (const auto* text : {L"0.05", L"2", L"none"}) {
    WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", text);
    const double share = View::ReadBodyPosition();
    EXPECT_TRUE(share >= 0.1 && share <= 0.9) << share;
  }
  WriteProfileStringAt(GetSettingsFile(), EProfileSection::Private, L"BodyPos", L"0.05");
  EXPECT_EQ(View::ReadBodyPosition(), 0.1);
}

}  // namespace
