#include "eventlog_security/log/expansion.h"

#include <gmock/gmock.h>

#include "texts/event_log.h"
#include "units/base_units.h"
#include "units/value_types.h"
#include "units/value_types/value_converters.h"

using namespace CFmtNum;
using testing::ElementsAre;

namespace {

/// Takes a number and stands for a text.
class ValveState final : public CExpandType {
 public:
  SFormatted Format(double value) const override { return {value != 0 ? L"open" : L"closed"}; }
  bool TakesNumber() const override { return true; }
  bool UsesUnits() const override { return false; }
  EValueKind GetValueKind() const override { return EValueKind::Text; }
  std::shared_ptr<const CExpandType> GetShared() const override { return std::make_shared<ValveState>(); }
};

TEST(Expansion, ReplacesTokensInTurn) {
  RegisterExpandType(L"[0]", ValveState());
  const struct {
    const wchar_t* pattern;
    std::vector<double> values;
    const wchar_t* expected;
  } cases[] = {
      {L"Plain", {1}, L"Plain"},
      {L"[SEC], [SEC], [SEC].", {0.2, 12.5, -4}, L"1, 13, 1."},
      {L"[3] [0]", {2, 2.4}, L"2.000 2"},
      {L"[sec] [What] [1]", {7}, L"[sec] [What] 7.0"},
      {L"[1] [2] [SEC]", {1}, L"1.0 [2] [SEC]"},
      {L"a [b", {}, L"a [b"},
      {L"a [", {1}, L"a ["},
  };
  for (const auto& [pattern, values, expected] : cases) EXPECT_EQ(CExpansion(pattern, values, nullptr).Text, expected);
}

TEST(Expansion, StoredValuesGiveTheMessageAgain) {
  RegisterExpandType(L"[valve]", ValveState());
  const CStr pattern = L"[Valve] after [SEC] s";
  const CExpansion logged(pattern, std::vector{1.0F, 2.25F}, nullptr);
  EXPECT_EQ(logged.Text, L"open after 2 s");
  EXPECT_THAT(logged.Values, ElementsAre(SExpandValue(CStr(L"open")), SExpandValue(2.25)));
  EXPECT_EQ(CExpansion(pattern, logged.Values, nullptr).Text, logged.Text);
  EXPECT_EQ(CExpansion(pattern, std::vector<SExpandValue>(), nullptr).Text, pattern);
}

TEST(Expansion, ShowsTheUnitsThatAreActiveWhenItIsRead) {
  RegisterExpandType(L"[PR2]", TBasicConverter<DCalPressure1000Scale>());
  RegisterExpandType(L"[PR-U]", TBasicUnitsConverter<DCalPressure1000Scale>());
  const CStr pattern = L"[PR2] [PR-U]";
  const CExpansion logged(pattern, std::vector{760.0}, nullptr);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::KPa);
  EXPECT_THAT(CExpansion(pattern, logged.Values, nullptr).Text.ToUtf8(), testing::MatchesRegex(R"(101\.32[0-9]* kPa)"));
}

TEST(Expansion, RangesLeadFromNumbersToTexts) {
  EXPECT_EQ(LoadMessageTemplate(5301), CStr(text::CalibrationEvent));
  EXPECT_EQ(LoadMessageTemplate(999'999), L"");
  AddTextRange(2000, 2003, text::AnalysisEvent);
  EXPECT_EQ(LoadMessageTemplate(2002), CStr(text::MessageEvent));
  EXPECT_EQ(LoadMessageTemplate(2003), L"");
  EXPECT_EQ(LoadMessageTemplate(5301), L"");
}

}  // namespace
