#include <gtest/gtest.h>

#include "degas/script/script_dsg.h"
#include "degas/steps/comment_step.h"
#include "degas/steps/dsg_step_library.h"
#include "degas/steps/outgas_step.h"
#include "degas/steps/record_steps.h"
#include "degas/steps/repeat_step.h"
#include "degas/steps/servo_step.h"
#include "degas/steps/temperature_step.h"
#include "degas/steps/wait_step.h"
#include "foundation/format.h"
#include "foundation/logger.h"
#include "link/link_fixtures.h"
#include "script_tests/anl_script.h"
#include "script_tests/record_block_list.h"
#include "script_tests/set_valves.h"
#include "script_tests/step_library.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/degas_steps.h"
#include "ui_framework/forms.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

using test::Hex;

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

/// A text in its stream form, as the steps store it.
Bytes Text(const std::wstring& text) {
  ByteWriter out;
  out.U8(0xE0);
  out.U16(1);
  out.U32(text.empty() ? 0 : static_cast<std::uint32_t>(2 * text.size() + 2));
  for (const wchar_t c : text) out.U16(static_cast<std::uint16_t>(c));
  if (!text.empty()) out.U16(0);
  return out.Take();
}

class DegasSteps : public testing::Test {
 protected:
  DegasSteps() { RegisterDegasStepLibrary(); }
  ~DegasSteps() override {
    ReleaseScriptStepTables();
    Library().SetRecordItems({});
  }

  static CScrStepLibrary& Library() { return GetScrStepLibrary(kDegas); }
  template <class Step>
  static std::unique_ptr<Step> New(std::uint16_t type) {
    std::unique_ptr<CScrAnlStep> step = Library().CreateStep(type);
    EXPECT_NE(dynamic_cast<Step*>(step.get()), nullptr) << type;
    return std::unique_ptr<Step>(static_cast<Step*>(step.release()));
  }
  /// The records that the step appends, after what the script held.
  static Bytes Commands(const CScrAnlStep& step, CScrRecordBlockList& blocks, std::uint16_t firstPrompt = 0) {
    CScrScriptDSG script(4096);
    step.AppendCommands(script, firstPrompt, blocks);
    EXPECT_FALSE(script.HasOverflowed());
    return script.GetBytes();
  }
  static Bytes Commands(const CScrAnlStep& step) {
    CScrRecordBlockList blocks(kDegas);
    return Commands(step, blocks);
  }
};

TEST_F(DegasSteps, TheLibraryHoldsTheElevenKindsAndTheTwentyVariables) {
  const CScrStepLibrary& library = Library();
  EXPECT_EQ(library.GetName(), L"Drystage");
  EXPECT_EQ(library.GetVersion(), 1);
  ASSERT_EQ(library.GetStepCount(), 11);
  const TextId names[] = {text::DsgCommentName, text::DsgRecordStartName, TextId{5033},
                          text::DsgStoreName,   text::DsgRepeatName,      TextId{5032},
                          text::DsgServoName,   text::DsgSetValvesName,   text::DsgSetTemperaturesName,
                          text::DsgOutgasName,  text::DsgWaitName};
  for (std::uint16_t type = 0; type < 11; ++type) {
    const CScrAnlStep& step = *library.GetPrototype(type);
    EXPECT_EQ(step.GetTypeId(), type);
    EXPECT_EQ(step.GetKindName(), CStr(names[type])) << type;
    EXPECT_EQ(step.HasEditor(), type != 2 && type != 5) << type;
  }
  EXPECT_TRUE(library.GetPrototype(2)->IsRecordStop());
  EXPECT_TRUE(library.GetPrototype(5)->IsRepeatStop());

  ASSERT_EQ(library.GetRecordItemCount(), 20);
  struct Row {
    std::uint16_t index, name, unit, width, decimals;
    bool exponent;
  };
  for (const Row& row :
       {Row{0, 11501, 3330, 9, 4, false}, Row{1, 11502, 3330, 5, 2, true}, Row{3, 11504, 3330, 5, 2, true},
        Row{4, 11517, 3330, 9, 4, false}, Row{5, 11505, 3316, 5, 2, false}, Row{16, 11516, 3316, 5, 2, false},
        Row{17, 11518, 3330, 9, 4, false}, Row{18, 11519, 3330, 5, 2, true}, Row{19, 11520, 3316, 5, 2, false}}) {
    const SScrRecordItem& item = library.GetRecordItem(row.index);
    EXPECT_EQ(item.nameId, row.name) << row.index;
    EXPECT_EQ(item.unitId, row.unit) << row.index;
    EXPECT_EQ(item.width, row.width) << row.index;
    EXPECT_EQ(item.decimals, row.decimals) << row.index;
    EXPECT_EQ(item.exponent, row.exponent) << row.index;
  }
  // A second registration changes nothing.
  const CScrAnlStep* first = library.GetPrototype(0);
  RegisterDegasStepLibrary();
  EXPECT_EQ(library.GetPrototype(0), first);
}

TEST_F(DegasSteps, NewStepsHaveTheirBytes) {
  const Bytes zeros16(16);
  struct Case {
    std::uint16_t type;
    Bytes bytes;
  };
  const Bytes flags11(22);
  const Bytes flags20(40);
  const Case cases[] = {
      {0, Hex("01") + Text(L"REM ")},
      {1, Hex("01") + Hex("01") + Text(L"Continuous") + flags11 + Hex("000000000000f03f")},
      {2, Hex("01")},
      {3, Hex("01") + Hex("01") + Text(L"Store") + flags20 + Text(L"") + Text(L"") + Text(L"")},
      {4, Hex("01 0000 000000000000f03f 000000000000f03f 0000 000000000000f03f 000000000000f03f 0000000000002640")},
      {6, Hex("02 0000 0000000000c08740 0000000000001440 000000000000f03f 0000")},
      {7, Hex("01 0200 0200 0200 0200 0200 0200 0200 0200 0200")},
      {8, Hex("01 0000") + Bytes(24) +
              Hex("0000000000003440 0000000000003440 0000000000003440 0000000000003440 "
                  "0000000000003440 0000000000003440 0000000000002440 0000000000002440 "
                  "0000000000002440 0000000000002440 0000000000002440 0000000000002440")},
      {9, Hex("01 0000 0000 0000000000806640") + Text(L"Outgas Data")},
  };
  for (const Case& each : cases) {
    const auto step = Library().CreateStep(each.type);
    EXPECT_EQ(test::BytesOf(*step), each.bytes) << each.type;
    EXPECT_EQ(step->GetSize(), each.bytes.size()) << each.type;
    const auto read = Library().CreateStep(each.type);
    EXPECT_TRUE(test::ReadAll(*read, each.bytes)) << each.type;
    EXPECT_EQ(test::BytesOf(*read->Clone()), each.bytes) << each.type;
  }
  const auto wait = Library().CreateStep(10);
  const Bytes waitBytes = test::BytesOf(*wait);
  EXPECT_EQ(Bytes(waitBytes.begin(), waitBytes.begin() + 19), Hex("01 0000 000000000000f03f 000000000000f03f"));
  EXPECT_EQ(waitBytes.size(), 1 + 2 + 16 + Text(L"Prompt").size() + 2 + 8 + 2 + 8 + 8 + 8 + 2 + 7 * 8);
}

TEST_F(DegasSteps, AVersionOneServoStepRampsAndComesBackAsVersionTwo) {
  const auto step = New<CScrDSGSetServo>(6);
  const Bytes version1 = Hex("01 0000 0000000000407f40 0000000000002440 0000000000000440");
  ASSERT_TRUE(test::ReadAll(*step, version1));
  EXPECT_TRUE(step->ramp);
  EXPECT_EQ(test::BytesOf(*step), Hex("02 0000 0000000000407f40 0000000000002440 0000000000000440 0100"));
  EXPECT_EQ(Commands(*step), Hex("08000000 10000000 0000fa43 00002041 f0490200 01000000"));
  EXPECT_EQ(step->GetDescription(), L"Servo valve to 500 mmHg at 10 mmHg/s for 2.50 min") << "the rate's own unit";
  EXPECT_EQ(step->GetListingText(), CStr(LoadFormat(text::DsgServoTarget) % 500.0));

  step->ramp = false;
  EXPECT_EQ(Commands(*step), Hex("07000000 08000000 0000fa43 01000000"));
  step->mode = CScrDSGSetServo::EMode::Off;
  EXPECT_EQ(Commands(*step), Hex("07000000 08000000 00000000 00000000"));
  EXPECT_EQ(step->GetDescription(), CStr(text::DsgServoOff));

  // A version above the class's leaves the defaults.
  EXPECT_FALSE(test::ReadAll(*step, Hex("03 0000 0000000000407f40 0000000000002440 0000000000000440 0100")));
  EXPECT_EQ(step->target.GetValue(), 760);
}

TEST_F(DegasSteps, TheRepeatStepCountsOrWaitsUntilStable) {
  const auto step = New<CScrDSGRepeatStart>(4);
  step->count.SetValue(3);
  EXPECT_EQ(Commands(*step), Hex("f27f0000 08000000 0300 0000 00000000"));
  EXPECT_EQ(Commands(*step->CreateMatchingStop()), Hex("f37f0000 00000000"));
  EXPECT_EQ(step->CreateMatchingStop()->GetTypeId(), 5);
  EXPECT_EQ(step->GetListingText(), CStr(LoadFormat(text::DsgRepeatCount) % L"3"));

  step->kind = CScrDSGRepeatStart::EKind::UntilStable;
  step->variant = 1;
  step->maxRepeats.SetValue(5);
  step->slopeLimit.SetValue(0.5);
  step->interval.SetValue(2.75);
  step->stablePoints.SetValue(12);
  EXPECT_EQ(Commands(*step), Hex("f57f0000 18000000 05000100 00000000 0000003f 02000000 0c000000 00000000"));
  EXPECT_EQ(step->GetListingText(),
            CStr(LoadFormat(text::DsgRepeatUntilStableFit) % L"5" % L"0.500000" % L"" % L"2.75" % L"12"));
}

TEST_F(DegasSteps, WaitsSendTheirRecordsAndLongWaitsSaturate) {
  const auto step = New<CScrDSGWait>(10);
  using EType = CScrDSGWait::EType;
  step->minutes.SetValue(1.5);
  EXPECT_EQ(Commands(*step), Hex("00000000 08000000 905f0100 00000000"));
  double minutes = 0;
  EXPECT_TRUE(step->GetDurationMinutes(&minutes));
  EXPECT_EQ(minutes, 1.5);
  EXPECT_FALSE(step->GetDurationSeconds(nullptr));
  // 99,999.99 minutes, which a script of an older version may hold, are more milliseconds than a record holds: the
  // longest wait stands for them.
  step->minutes.SetValue(99999.99);
  EXPECT_EQ(Commands(*step), Hex("00000000 08000000 ffffffff 00000000"));

  step->type = EType::Seconds;
  step->seconds.SetValue(0.01);
  EXPECT_EQ(Commands(*step), Hex("00000000 08000000 0a000000 00000000"));

  step->type = EType::PressureWithTimeout;
  step->targetWithTimeout.SetValue(0.5);
  step->pressureTimeout.SetValue(2);
  step->conditionWithTimeout = 1;
  step->gauge = 1;
  EXPECT_EQ(Commands(*step), Hex("02000000 18000000 000000000000e03f c0d40100 01000000 01000000 01000000"));

  for (const auto& [mantle, index] : {std::pair{1.0, "00000000"}, std::pair{6.0, "05000000"}}) {
    step->type = EType::Temperature;
    step->mantle.SetValue(mantle);
    step->temperature.SetValue(150);
    EXPECT_EQ(Commands(*step), Hex("04000000 10000000 00001643 00000000 00000000") + Hex(index));
  }
  // 150 °C in the kelvins that a new home shows temperatures in.
  EXPECT_EQ(step->GetDescription().ToUtf8(), "Wait until heater 6 reaches 423 K");
}

TEST_F(DegasSteps, AWaitIsListedWithWhatItWaitsForAndRunsUnderItsKind) {
  using EType = CScrDSGWait::EType;
  CScrAnlScript script(kDegas);
  auto owned = New<CScrDSGWait>(10);
  CScrDSGWait* step = owned.get();
  ASSERT_EQ(script.InsertStep(std::move(owned), 0), nullptr);
  const struct {
    EType type;
    const char* listed;  // In the step list and the printed script alike.
  } cases[] = {
      {EType::Minutes, "Wait 1.50 min"},
      {EType::Seconds, "Wait 42.00 s"},
      {EType::Prompt, "Wait for the operator: Open port 2"},
  };
  step->minutes.SetValue(1.5);
  step->seconds.SetValue(42);
  step->prompt = L"Open port 2";
  for (const auto& c : cases) {
    step->type = c.type;
    EXPECT_EQ(step->GetListingText().ToUtf8(), c.listed);
    EXPECT_EQ(step->GetReportText().ToUtf8(), c.listed);
    // The run's strip shows the kind, and the time of a timed wait beside it as it passes.
    EXPECT_EQ(script.GetStepLine(0), L"1. Wait");
  }
}

TEST_F(DegasSteps, PromptsAreNumberedAcrossTheScript) {
  CScrAnlScript script(kDegas);
  script.InsertStep(Library().CreateStep(0), 0);
  script.InsertStep(Library().CreateStep(6), 1);
  auto wait = New<CScrDSGWait>(10);
  wait->type = CScrDSGWait::EType::Prompt;
  wait->prompt = L"Open the port";
  script.InsertStep(std::move(wait), 2);
  script.InsertStep(Library().CreateStep(10), 3);
  script.InsertStep(Library().CreateStep(9), 4);

  CScrScriptDSG commands(4096);
  script.BuildCommands(commands);
  const Bytes bytes = commands.GetBytes();
  // Script start, step 0, step 1, servo record, step 2, then the prompt: its number is the comment's one message on.
  const Bytes prompt = Hex("fd7f0000 08000000 0200 0000 00000000 01000000 08000000 00000000 01000000");
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), prompt.begin(), prompt.end()), bytes.end());
  EXPECT_EQ(script.GetWaitPromptText(0), L"REM ");
  EXPECT_EQ(script.GetWaitPromptText(1), L"Open the port");
  EXPECT_EQ(script.GetWaitPromptText(2), L"Prompt");
  EXPECT_EQ(script.GetWaitPromptText(3), L"Outgas Data");
  EXPECT_EQ(script.GetWaitPromptText(4), L"");
}

TEST_F(DegasSteps, ASetTemperaturesStepSendsEveryPort) {
  const auto step = New<CScrDSGSetTemperature>(8);
  step->ports[2].include = step->ports[2].heat = true;
  step->ports[2].target.SetValue(150);
  step->ports[2].rate.SetValue(5);
  const Bytes other = Hex("0000a041 00002041 00000000 00000000");
  EXPECT_EQ(Commands(*step), Hex("0a000000 68000000") + other + other + Hex("00001643 0000a040 01000000 01000000") +
                                 other + other + other + Hex("00000000 00000000"));
  EXPECT_EQ(step->GetDescription(), CStr(text::DsgSetTemperatures) + L" " +
                                        CStr(LoadFormat(text::DsgHeaterTo) % 3 % step->ports[2].target.GetValueText() %
                                             step->ports[2].rate.GetValueText()));
  step->ports[4].include = true;
  EXPECT_TRUE(step->GetDescription().EndsWith(L" " + CStr(LoadFormat(text::DsgHeaterOff) % 5)));
}

TEST_F(DegasSteps, ASetValvesStepSendsThreeLists) {
  const auto step = New<NScrSetValves::CStep>(7);
  step->GetState().valves[3] = NScrSetValves::EValveState::First;
  step->GetState().valves[6] = step->GetState().valves[8] = NScrSetValves::EValveState::Second;
  EXPECT_EQ(Commands(*step), Hex("06000000 78000000 03000000 ff000000") + Bytes(32) +
                                 Hex("06000000 08000000 ff000000") + Bytes(28) + Hex("ff000000") + Bytes(36));
  EXPECT_EQ(step->GetDescription(), L"Open valve 4. Close valve 7. Close valve 9. ");
}

TEST_F(DegasSteps, RecordingsShareTheirNumbersAndChannels) {
  CScrRecordBlockList blocks(kDegas);
  const auto record = New<CScrDSGRecordStart>(1);
  EXPECT_EQ(record->GetListingText(), CStr(LoadFormat(text::DsgRecordStartShort) % L"Continuous" % 1.0));
  std::array<bool, 11> channels{};
  channels[0] = channels[5] = true;
  record->Data().SetSelection(L"Continuous", channels);
  record->interval = 2.5;
  record->RegisterBlocks(blocks);
  EXPECT_EQ(Commands(*record, blocks), Hex("f87f0000 08000000 0100 0000 00000000") +
                                           Hex("f97f0000 08000000 0000 0200 00000000") +
                                           Hex("fa7f0000 10000000 c4090000 0000 0200 0000 0500 00000000"));
  EXPECT_EQ(record->GetDescription(), CStr(LoadFormat(text::DsgRecordStartListing) % L"Continuous" % 2.5) +
                                          CStr(text::DsgVarPressure) + L", " + CStr(text::DsgVarHeater1));

  // A store into the same recording must record the same channels.
  const auto store = New<CScrDSGStoreRecording>(3);
  std::array<bool, 20> stored{};
  stored[0] = true;
  store->Data().SetSelection(L"Continuous", stored);
  EXPECT_FALSE(store->CheckBlocks(blocks));
  stored[5] = true;
  store->Data().SetSelection(L"Continuous", stored);
  EXPECT_TRUE(store->CheckBlocks(blocks));
  store->RegisterBlocks(blocks);
  EXPECT_EQ(blocks.Find(L"Continuous")->GetUseCount(), 2);

  // Outgas rates by the vacuum gauge go into a recording of their own; "Outgas Data" sorts first.
  const auto outgas = New<CScrDSGMeasureOutgasLeak>(9);
  outgas->gauge = true;
  outgas->RegisterBlocks(blocks);
  EXPECT_EQ(blocks.Find(L"Outgas Data")->GetColumns(), std::vector<std::uint16_t>{3});
  const auto second = New<CScrDSGMeasureOutgasLeak>(9);
  EXPECT_FALSE(second->CheckBlocks(blocks));
  second->gauge = true;
  EXPECT_TRUE(second->CheckBlocks(blocks));
  EXPECT_EQ(blocks.IndexOf(L"Continuous"), 0);
  EXPECT_EQ(blocks.IndexOf(L"Outgas Data"), 1);
}

TEST_F(DegasSteps, AnOutgasStepMeasuresIntoItsRecording) {
  CScrRecordBlockList blocks(kDegas);
  blocks.Add(L"A");
  blocks.Add(L"B");
  const auto step = New<CScrDSGMeasureOutgasLeak>(9);
  step->option = true;
  step->name = L"C";
  step->RegisterBlocks(blocks);
  EXPECT_EQ(Commands(*step, blocks), Hex("f87f0000 08000000 0300 0000 00000000") +
                                         Hex("f97f0000 08000000 0200 0100 00000000") +
                                         Hex("0d000000 10000000 01000000 00000000 20bf0200 02000000"));
  EXPECT_EQ(step->GetDescription(), CStr(LoadFormat(text::DsgOutgasListing) % L"C" % CStr(text::DsgGauge0) %
                                         step->duration.GetValueText() % CStr(text::DsgOutgasOption)));
}

TEST_F(DegasSteps, AStoreStepKeepsItsPromptsInTheirOrder) {
  const auto step = New<CScrDSGStoreRecording>(3);
  step->pressurePrompt = L"P";
  step->vacuumPrompt = L"V";
  step->temperaturePrompt = L"T";
  const Bytes bytes = test::BytesOf(*step);
  const Bytes tail = Text(L"P") + Text(L"T") + Text(L"V");
  EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);
  EXPECT_EQ(step->GetDataPromptText(17), L"P");
  EXPECT_EQ(step->GetDataPromptText(18), L"V");
  EXPECT_EQ(step->GetDataPromptText(19), L"T");
  EXPECT_EQ(step->GetDataPromptText(16), L"");

  CScrRecordBlockList blocks(kDegas);
  std::array<bool, 20> channels{};
  channels[18] = true;
  step->Data().SetSelection(L"Store", channels);
  step->RegisterBlocks(blocks);
  EXPECT_EQ(Commands(*step, blocks), Hex("f87f0000 08000000 0100 0000 00000000") +
                                         Hex("f97f0000 08000000 0000 0100 00000000") +
                                         Hex("fc7f0000 10000000 0000 0100 00000000 1200 0000 00000000"));
}

TEST_F(DegasSteps, ARecordingIsNotStartedInsideAnother) {
  std::vector<std::unique_ptr<CScrAnlStep>> steps;
  steps.push_back(Library().CreateStep(0));
  steps.push_back(Library().CreateStep(1));
  steps.push_back(Library().CreateStep(10));
  steps.push_back(Library().CreateStep(2));
  const CScrAnlStep& record = *Library().GetPrototype(1);
  EXPECT_TRUE(record.CanInsertAt(steps, 0));
  EXPECT_TRUE(record.CanInsertAt(steps, 1));
  EXPECT_FALSE(record.CanInsertAt(steps, 2));
  EXPECT_FALSE(record.CanInsertAt(steps, 3));
  EXPECT_TRUE(record.CanInsertAt(steps, 4));
  EXPECT_TRUE(Library().GetPrototype(0)->CanInsertAt(steps, 2));
  EXPECT_EQ(record.CreateMatchingStop()->GetTypeId(), 2);
}

// Editors.

/// The dialog stays open and tells this, and nothing else.
void ExpectMessage(TextId text) {
  const auto messages = GetLogger().TakePendingMessages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_EQ(messages[0].text, CStr(text));
}

enum WaitControl { FirstWaitType = 236, WaitMinutes = 247, WaitPrompt = 251, Gauge0 = 264, Slope = 267, Mantle = 278 };

TEST_F(DegasSteps, TheWaitEditorEnablesWhatTheTypeUses) {
  Driver ui;
  GetBaseUnits().SetActiveUnit(AbsTemp_T::Instance(), EUnit::Celsius);
  GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), EUnit::MmHg);
  const auto step = New<CScrDSGWait>(10);
  ui.OnDialog([&] {
    EXPECT_TRUE(ui.IsEnabled(WaitMinutes));
    EXPECT_FALSE(ui.IsEnabled(Slope));
    // Every value stands beside its unit: the two times, the two targets of each kind and the time-outs.
    const std::pair<int, const char*> units[] = {{290, "min"}, {291, "s"},  {292, "mmHg"}, {293, "mmHg"}, {294, "min"},
                                                 {295, "min"}, {296, "°C"}, {297, "°C"},   {298, "min"}};
    for (const auto& [id, unit] : units) EXPECT_EQ(ui.Text(id), unit) << id;
    ui.Press(FirstWaitType + 4);
    for (const int id : {Gauge0, Slope}) EXPECT_TRUE(ui.IsEnabled(id)) << id;
    for (const int id : {int{WaitMinutes}, int{WaitPrompt}, int{Mantle}, 254, 258, 260, 262, 269, 271, 273, 276, 281})
      EXPECT_FALSE(ui.IsEnabled(id)) << id;
    Driver::Screenshot("degas-wait-step");
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(step->Edit(nullptr, true, nullptr, true));
  EXPECT_EQ(step->type, CScrDSGWait::EType::Minutes);
  EXPECT_FALSE(step->HasSnapshot());

  ui.OnDialog([&] {
    // The unit holds a wait in 32 bits of milliseconds: 80,000 minutes would not fit, 71,582.78 do.
    ui.Enter(WaitMinutes, "80000");
    EXPECT_EQ(ui.StatusText(), "Out of range: enter 0.01 to 71,582.78.");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Enter(WaitMinutes, "71582.78");
    EXPECT_TRUE(ui.IsEnabled(form::OkButton));
    ui.Press(FirstWaitType + 1);
    ui.Enter(249, "2.25");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(step->Edit(nullptr, true, nullptr, true));
  EXPECT_EQ(Commands(*step), Hex("00000000 08000000 ca080000 00000000"));
}

enum TemperatureControl {
  FirstInclude = 100,
  FirstHeat = 106,
  FirstRate = 118,
  FirstTarget = 136,
  SetAll = 149,
  AllOff = 151
};
enum ServoControl {
  ServoControls = 168,
  ServoOff = 169,
  ServoTarget = 170,
  ServoRate = 174,
  ServoTime = 177,
  ServoRamp = 284
};

TEST_F(DegasSteps, TheTemperatureEditorOpensAPortsValuesOnlyWhileThePortIsSetAndHeated) {
  Driver ui;
  const auto step = New<CScrDSGSetTemperature>(8);
  const auto valuesEnabled = [&](int port) {
    const bool target = ui.IsEnabled(FirstTarget + port);
    EXPECT_EQ(ui.IsEnabled(FirstRate + port), target) << port;
    return target;
  };
  ui.OnDialog([&] {
    for (int port = 0; port < 6; ++port) EXPECT_FALSE(valuesEnabled(port)) << port;
    ui.SetChecked(FirstInclude + 2, true);
    EXPECT_FALSE(valuesEnabled(2)) << "set, but not heated";
    ui.SetChecked(FirstHeat + 2, true);
    EXPECT_TRUE(valuesEnabled(2));
    EXPECT_FALSE(valuesEnabled(1));
    ui.SetChecked(FirstInclude + 2, false);
    EXPECT_FALSE(valuesEnabled(2)) << "heated, but not set";

    // The buttons change the step, and the controls follow.
    ui.SetChecked(FirstHeat + 0, true);
    ui.Press(SetAll);
    EXPECT_TRUE(ui.IsChecked(FirstInclude + 5));
    EXPECT_TRUE(valuesEnabled(0) && valuesEnabled(2));
    EXPECT_FALSE(valuesEnabled(1));
    ui.Press(AllOff);
    for (int port = 0; port < 6; ++port) {
      EXPECT_TRUE(ui.IsChecked(FirstInclude + port)) << port;
      EXPECT_FALSE(ui.IsChecked(FirstHeat + port)) << port;
      EXPECT_FALSE(valuesEnabled(port)) << port;
    }
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(step->Edit(nullptr, true, nullptr, true));
  // Every port set and switched off: include 1 and heater 0 after each port's default target and rate, 20 and 10.
  std::string expected = "0a000000 68000000";
  for (int port = 0; port < 6; ++port) expected += " 0000a041 00002041 01000000 00000000";
  EXPECT_EQ(Commands(*step), Hex(expected + " 00000000 00000000"));
}

TEST_F(DegasSteps, TheServoEditorOpensTheRampOnlyWhileTheValveControlsAndRamps) {
  Driver ui;
  const auto step = New<CScrDSGSetServo>(6);
  const auto enabled = [&](std::initializer_list<int> ids) {
    std::vector<bool> states;
    for (const int id : ids) states.push_back(ui.IsEnabled(id));
    return states;
  };
  const std::initializer_list<int> all = {ServoTarget, ServoRamp, ServoRate, ServoTime};
  ui.OnDialog([&] {
    EXPECT_EQ(enabled(all), (std::vector{true, true, false, false})) << "control without a ramp";
    ui.SetChecked(ServoRamp, true);
    EXPECT_EQ(enabled(all), (std::vector{true, true, true, true}));
    ui.Press(ServoOff);
    EXPECT_EQ(enabled(all), (std::vector{false, false, false, false}));
    ui.Press(ServoControls);
    EXPECT_EQ(enabled(all), (std::vector{true, true, true, true})) << "the ramp is still ticked";
    ui.SetChecked(ServoRamp, false);
    EXPECT_EQ(enabled(all), (std::vector{true, true, false, false}));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(step->Edit(nullptr, true, nullptr, true));
  EXPECT_FALSE(step->ramp) << "Cancel takes the edits back";
}

TEST_F(DegasSteps, TheRecordEditorWantsAChannelAndAMatchingRecording) {
  Driver ui;
  CScrRecordBlockList blocks(kDegas);
  const auto other = New<CScrDSGStoreRecording>(3);
  std::array<bool, 20> stored{};
  stored[1] = true;
  other->Data().SetSelection(L"Continuous", stored);
  other->RegisterBlocks(blocks);

  const auto step = New<CScrDSGRecordStart>(1);
  ui.OnDialog([&] {
    ui.Press(form::OkButton);
    ExpectMessage(text::DsgNoChannelChosen);
    ui.SetChecked(181, true);
    ui.Press(form::OkButton);
    ExpectMessage(text::DsgRecordingDiffers);
    ui.SetChecked(181, false);
    ui.SetChecked(182, true);
    Driver::Screenshot("degas-record-step");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(step->Edit(nullptr, true, &blocks, true));
  EXPECT_EQ(blocks.Find(L"Continuous")->GetUseCount(), 2);

  // Cancelled, an edit of the step leaves it and its recording as they were.
  ui.OnDialog([&] {
    ui.Enter(179, "Other");
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(step->Edit(nullptr, true, &blocks, false));
  EXPECT_EQ(step->GetBlockName(), L"Continuous");
  EXPECT_EQ(blocks.Find(L"Continuous")->GetUseCount(), 2);
  EXPECT_EQ(blocks.Find(L"Other"), nullptr);
}

TEST_F(DegasSteps, EveryEditorOpens) {
  Driver ui;
  for (std::uint16_t type = 0; type < 11; ++type) {
    if (type == 2 || type == 5) continue;
    const auto step = Library().CreateStep(type);
    ui.OnDialog([&] {
      Driver::Screenshot(QString("degas-step-%1").arg(type));
      ui.Press(form::CancelButton);
    });
    std::vector<std::unique_ptr<CScrAnlStep>> steps;
    EXPECT_FALSE(step->EditInScript(nullptr, true, nullptr, true, steps, 0)) << type;
  }
}

}  // namespace
