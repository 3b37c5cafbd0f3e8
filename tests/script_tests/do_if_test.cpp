#include <gtest/gtest.h>

#include "script_tests/do_if_start.h"
#include "support/driver.h"
#include "support/environment.h"
#include "test_library.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using test::Hex;
using NScrShow = EConditionState;

enum Control { Always = 301, FirstCondition = 310 };

/// Three conditions, named by the texts 5032 to 5034.
const Template kConditionsForm{
    17010, L"Condition",
    Column{
        Check{Always, L"&Always"},
        Group{L"Conditions",
              Rows{
                  {Label{L"End of repeat"}, Radio{FirstCondition, L"Holds"}, Radio{FirstCondition + 1, L"Fails"},
                   Radio{FirstCondition + 2, L"Ignored"}},
                  {Label{L"End of recording"}, Radio{FirstCondition + 4, L"Holds"}, Radio{FirstCondition + 5, L"Fails"},
                   Radio{FirstCondition + 6, L"Ignored"}},
                  {Label{L"End of condition"}, Radio{FirstCondition + 8, L"Holds"}, Radio{FirstCondition + 9, L"Fails"},
                   Radio{FirstCondition + 10, L"Ignored"}},
              }},
        OkCancel{},
    }};

/// A do-if kind as a unit would add one.
class TestDoIf final : public CScrAnlDoIfStart {
 public:
  explicit TestDoIf(std::size_t count = 3)
      : CScrAnlDoIfStart(6, 7, text::RepeatStopName, {kConditionsForm, Always, FirstCondition}, 1, count) {}
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<TestDoIf>(*this); }
  void AppendCommands(CScrScriptBase&, std::uint16_t, CScrRecordBlockList&) const override {}
};

void SetStates(CScrShowIfData& data, std::initializer_list<NScrShow> states) {
  data.SetAlways(false);
  std::size_t i = 0;
  for (const NScrShow state : states) data.SetState(i++, state);
}

TEST(ShowIfData, StoresItsFlagAndAStateForEachCondition) {
  CScrShowIfData data(3);
  EXPECT_TRUE(data.IsAlways());
  EXPECT_EQ(test::BytesOf(data), Hex("01 0100 0200 0200 0200"));
  SetStates(data, {NScrShow::MustFail, NScrShow::Ignored, NScrShow::MustHold});
  EXPECT_EQ(test::BytesOf(data), Hex("01 0000 0100 0200 0000"));
  CScrShowIfData read(3);
  ASSERT_TRUE(test::ReadAll(read, test::BytesOf(data)));
  EXPECT_FALSE(read.IsAlways());
  EXPECT_EQ(read.GetState(0), NScrShow::MustFail);
  EXPECT_FALSE(test::ReadAll(read, Hex("01 0000 0100")));  // One state short.
  EXPECT_TRUE(read.IsAlways());
  // A kind without conditions stores the flag alone.
  EXPECT_EQ(CScrShowIfData(0).GetSize(), 3U);
}

TEST(ShowIfBase, TakesTheConditionCountOfItsKind) {
  ShowIfConditionCounts() = {};
  EXPECT_EQ(CScrShowIfBase(1).GetShowIfData().GetConditionCount(), 0U);
  const TestDoIf step(4);
  EXPECT_EQ(ShowIfConditionCounts()[1], 4U);
  EXPECT_EQ(CScrShowIfBase(1).GetShowIfData().GetConditionCount(), 4U);
  EXPECT_EQ(CScrShowIfBase(0).GetShowIfData().GetConditionCount(), 0U);
  ShowIfConditionCounts() = {};
}

TEST(DoIfStart, StoresItsConditionsAfterItsVersion) {
  TestDoIf step;
  EXPECT_EQ(step.GetSize(), 1U + 1 + 2 + 2 * 3);
  SetStates(step.GetShowIfData(), {NScrShow::Ignored, NScrShow::MustHold, NScrShow::MustFail});
  const Bytes expected = Hex("01 01 0000 0200 0000 0100");
  EXPECT_EQ(test::BytesOf(step), expected);
  TestDoIf read;
  ASSERT_TRUE(test::ReadAll(read, expected));
  EXPECT_EQ(read.GetShowIfData().GetState(2), NScrShow::MustFail);
  EXPECT_TRUE(read.IsDoIfStart() && read.HasEditor());
  const auto stop = read.CreateMatchingStop();
  EXPECT_TRUE(stop->IsDoIfStop());
  EXPECT_EQ(stop->GetTypeId(), 7);
  // A copy takes the conditions.
  EXPECT_EQ(test::BytesOf(*read.Clone()), expected);
}

TEST(DoIfStart, ListsAndDescribesTheConditionsThatMatter) {
  TestDoIf step;
  SetStates(step.GetShowIfData(), {NScrShow::MustHold});
  step.GetShowIfData().SetAlways(true);
  EXPECT_EQ(step.GetListingText(), CStr(text::DoIfAlways));
  EXPECT_EQ(step.GetDescription(), CStr(text::DoIfAlways));

  SetStates(step.GetShowIfData(), {NScrShow::Ignored, NScrShow::MustFail, NScrShow::MustHold});
  const CStr doIf(text::DoIfName);
  EXPECT_EQ(step.GetListingText(), doIf + L" " + CStr(text::RecordStopName) + L" " + CStr(text::ConditionMustFail));
  EXPECT_EQ(step.GetDescription(), doIf + L" - " + CStr(text::RecordStopName) + L":" + CStr(text::ConditionMustFail) +
                                       L", " + CStr(text::DoIfStopName) + L":" + CStr(text::ConditionMustHold));
  EXPECT_EQ(step.GetReportText(), step.GetDescription());

  SetStates(step.GetShowIfData(), {NScrShow::Ignored, NScrShow::Ignored, NScrShow::Ignored});
  EXPECT_EQ(step.GetListingText(), doIf);
  EXPECT_EQ(step.GetKindName(), doIf);
}

TEST(DoIfStart, CannotStandInsideAnOpenDoIfBlock) {
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(std::make_unique<TestDoIf>());
  steps.push_back(test::MakeRecordStep(L"A", {1}));
  steps.push_back(NewScrAnlDoIfStop(7));
  steps.push_back(test::MakeRecordStep(L"A", {1}));
  steps.push_back(NewScrAnlRecordStop(2));
  const TestDoIf step;
  const std::vector<bool> allowed{step.CanInsertAt(steps, 0), step.CanInsertAt(steps, 1), step.CanInsertAt(steps, 2),
                                  step.CanInsertAt(steps, 3), step.CanInsertAt(steps, 4), step.CanInsertAt(steps, 5)};
  // Inside the record block that begins at 3 it may stand.
  EXPECT_EQ(allowed, (std::vector<bool>{true, false, false, true, true, true}));
}

TEST(DoIfStart, EditsTheConditionsAndCancelKeepsThem) {
  Driver ui;
  TestDoIf step;
  SetStates(step.GetShowIfData(), {NScrShow::MustHold, NScrShow::Ignored, NScrShow::Ignored});
  const Bytes before = test::BytesOf(step);
  ui.OnDialog([&] {
    EXPECT_TRUE(ui.IsEnabled(FirstCondition + 5));
    ui.Press(FirstCondition + 5);
    ui.SetChecked(Always, true);
    EXPECT_FALSE(ui.IsEnabled(FirstCondition + 5));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(step.Edit(nullptr, true, nullptr, false));
  EXPECT_EQ(test::BytesOf(step), before);
  EXPECT_FALSE(step.HasSnapshot());

  ui.OnDialog([&] {
    Driver::Screenshot("do-if");
    ui.Press(FirstCondition + 5);
    ui.Press(FirstCondition + 2);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(step.Edit(nullptr, true, nullptr, false));
  EXPECT_EQ(step.GetShowIfData().GetState(0), NScrShow::Ignored);
  EXPECT_EQ(step.GetShowIfData().GetState(1), NScrShow::MustFail);

  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));  // Only to look at.
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(step.Edit(nullptr, false, nullptr, false));
}

}  // namespace
