#include "script_tests/set_valves.h"

#include <gtest/gtest.h>

#include "foundation/format.h"
#include "script_tests/anl_script.h"
#include "support/driver.h"
#include "support/environment.h"
#include "test_library.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using NScrSetValves::EValveState;
using test::Hex;

enum Control { FirstRadio = 202, AllFirst = 229, AllSecond = 230, AllUnchanged = 231, CopyPrevious = 232 };

constexpr std::uint16_t kValvesType = 7;

std::vector<Cells> ValveLines() {
  std::vector<Cells> lines;
  for (int valve = 0; valve < 9; ++valve) {
    const int first = FirstRadio + 3 * valve;
    lines.push_back({Label{L"Valve " + std::to_wstring(valve + 1)}, Radio{first, L"Open"}, Radio{first + 1, L"Close"},
                     Radio{first + 2, L"Unchanged"}});
  }
  return lines;
}

const Template kValvesForm{
    17047, L"Set Valves",
    Column{
        Group{L"Valves", Rows(ValveLines())},
        Row{Button{AllFirst, L"All &open"}, Button{AllSecond, L"All &close"}, Button{AllUnchanged, L"All &unchanged"},
            Spring{}, Button{CopyPrevious, L"Copy &previous step"}},
        OkCancel{},
    }};

/// A command script that lets the configuration add its unit's own record.
class UnitScript final : public CScrScriptBase {
 public:
  UnitScript() : CScrScriptBase(10'000) {}
  using CScrScriptBase::AddRecord;
};

/// Nine valves named "1" to "9", stored as 2 bytes each, and one command of three lists of ten valve numbers: those
/// in the first state, those in the second, and an empty third list; each ends with 0xFF. That is how a degas unit
/// takes them.
class NineValves final : public NScrSetValves::CConfig {
 public:
  NineValves() {
    for (std::uint32_t valve = 0; valve < 9; ++valve) {
      const int first = FirstRadio + 3 * static_cast<int>(valve);
      table_.valves.push_back({valve, {first, first + 1, first + 2}});
    }
    table_.templateId = kValvesForm;
    table_.allFirstId = AllFirst;
    table_.allSecondId = AllSecond;
    table_.allUnchangedId = AllUnchanged;
    table_.copyPreviousId = CopyPrevious;
  }

  std::uint16_t GetTypeId() const override { return kValvesType; }
  const NScrSetValves::SValveTable& GetValveTable() const override { return table_; }
  CStr GetValveName(std::uint32_t number) const override { return number < 9 ? CStr::FromInt(number + 1) : CStr(); }
  std::uint8_t GetVersion() const override { return 1; }
  bool ReadStates(ByteReader& in, std::uint8_t, NScrSetValves::SScrState& states) const override {
    for (EValveState& state : states.valves) in.Read(state);
    return in.Good();
  }
  bool WriteStates(ByteWriter& out, const NScrSetValves::SScrState& states) const override {
    for (const EValveState state : states.valves) out.Write(state);
    return out.Good();
  }
  void AppendCommands(CScrScriptBase& script, const std::vector<std::uint32_t>& numbers,
                      const NScrSetValves::SScrState& states) const override {
    std::array<std::array<std::uint32_t, 10>, 3> lists{};
    std::array<std::size_t, 3> used{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto list = static_cast<std::size_t>(states.valves[i]);
      if (list < 2) lists[list][used[list]++] = numbers[i];
    }
    ByteWriter payload;
    for (std::size_t list = 0; list < 3; ++list) {
      lists[list][used[list]] = 0xFF;
      payload.Write(lists[list]);
    }
    dynamic_cast<UnitScript&>(script).AddRecord(6, payload.Data());
  }

 private:
  NScrSetValves::SValveTable table_;
};

/// The degas record of type 6 with the three lists.
Bytes ValvesCommand(std::initializer_list<std::uint32_t> first, std::initializer_list<std::uint32_t> second) {
  ByteWriter out;
  out.Write(std::uint32_t{6}, std::uint32_t{120});
  for (const auto& list : {first, second, std::initializer_list<std::uint32_t>{}}) {
    for (const std::uint32_t valve : list) out.U32(valve);
    out.U32(0xFF);
    out.Zeros(4 * (9 - list.size()));
  }
  return out.Take();
}

class SetValvesTest : public testing::Test {
 protected:
  std::unique_ptr<NScrSetValves::CStep> NewStep() { return std::make_unique<NScrSetValves::CStep>(config); }

  std::shared_ptr<NineValves> config = std::make_shared<NineValves>();
};

TEST_F(SetValvesTest, ANewStepChangesNoValve) {
  const auto step = NewStep();
  EXPECT_EQ(step->GetState().valves, std::vector<EValveState>(9, EValveState::Unchanged));
  EXPECT_EQ(step->GetState().extra, EValveState::NoGroup);
  EXPECT_EQ(step->GetDescription(), L"");
  EXPECT_EQ(step->GetListingText(), CStr(text::SetValvesName));
  EXPECT_EQ(step->GetTypeId(), kValvesType);
  EXPECT_EQ(step->GetSize(), 19U);
  EXPECT_EQ(test::BytesOf(*step), Hex("01 0200 0200 0200 0200 0200 0200 0200 0200 0200"));

  UnitScript script;
  CScrRecordBlockList blocks(1);
  step->AppendCommands(script, 0, blocks);
  EXPECT_EQ(script.GetBytes(), ValvesCommand({}, {}));
}

TEST_F(SetValvesTest, SendsTheValvesOfEachState) {
  const auto step = NewStep();
  step->GetState().valves[3] = step->GetState().valves[5] = EValveState::First;
  step->GetState().valves[1] = EValveState::Second;
  UnitScript script;
  CScrRecordBlockList blocks(1);
  step->AppendCommands(script, 0, blocks);
  EXPECT_EQ(script.GetBytes(), ValvesCommand({3, 5}, {1}));
  EXPECT_EQ(step->GetDescription(), CStr(LoadFormat(text::ValveToSecondState) % L"2") +
                                        CStr(LoadFormat(text::ValveToFirstState) % L"4") +
                                        CStr(LoadFormat(text::ValveToFirstState) % L"6"));

  const auto read = NewStep();
  ASSERT_TRUE(test::ReadAll(*read, test::BytesOf(*step)));
  EXPECT_EQ(read->GetState(), step->GetState());
  EXPECT_EQ(test::BytesOf(*step->Clone()), test::BytesOf(*step));
}

TEST_F(SetValvesTest, EditsTheStatesAndCopiesThoseOfTheStepBefore) {
  Driver ui;
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(NewStep());
  steps.push_back(std::make_unique<test::TestPromptStep>());
  steps.push_back(NewStep());
  auto& first = static_cast<NScrSetValves::CStep&>(*steps[0]);
  auto& second = static_cast<NScrSetValves::CStep&>(*steps[2]);

  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(CopyPrevious));  // Nothing before the first.
    ui.Press(AllSecond);
    ui.Press(FirstRadio + 3 * 4);  // Valve 5 open.
    Driver::Screenshot("set-valves");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(first.EditInScript(nullptr, true, nullptr, false, steps, 0));
  std::vector<EValveState> expected(9, EValveState::Second);
  expected[4] = EValveState::First;
  EXPECT_EQ(first.GetState().valves, expected);

  ui.OnDialog([&] {
    ui.Press(CopyPrevious);
    EXPECT_TRUE(ui.IsChecked(FirstRadio + 3 * 4));
    EXPECT_TRUE(ui.IsChecked(FirstRadio + 1));
    ui.Press(AllUnchanged);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(second.EditInScript(nullptr, true, nullptr, false, steps, 2));
  EXPECT_EQ(second.GetState().valves, std::vector<EValveState>(9, EValveState::Unchanged));

  ui.OnDialog([&] {
    ui.Press(CopyPrevious);
    ui.Press(FirstRadio + 3 * 8);
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(second.EditInScript(nullptr, true, nullptr, false, steps, 2));
  expected[8] = EValveState::First;
  EXPECT_EQ(second.GetState().valves, expected);
  EXPECT_EQ(first.GetState().extra, EValveState::NoGroup);

  ui.OnDialog([&] {
    ui.Press(AllFirst);
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(first.EditInScript(nullptr, false, nullptr, false, steps, 0));
  EXPECT_EQ(first.GetState().valves[0], EValveState::Second);

  // Of two earlier steps, the nearest one is copied.
  steps.push_back(NewStep());
  auto& third = static_cast<NScrSetValves::CStep&>(*steps[3]);
  ui.OnDialog([&] {
    ui.Press(CopyPrevious);
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(third.EditInScript(nullptr, true, nullptr, false, steps, 3));
  EXPECT_EQ(third.GetState().valves, second.GetState().valves);
  EXPECT_NE(third.GetState().valves, first.GetState().valves);
}

}  // namespace
