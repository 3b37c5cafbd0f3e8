#include <gtest/gtest.h>

#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "script_tests/anl_script.h"
#include "support/environment.h"
#include "test_library.h"

namespace {

using test::Hex;
using test::MakeRecordStep;
using test::TestPromptStep;

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

class ScriptTest : public testing::Test {
 protected:
  void Append(std::unique_ptr<CScrAnlStep> step) {
    step->RegisterBlocks(script.GetBlockList());
    EXPECT_EQ(script.InsertStep(std::move(step), script.GetStepCount()), nullptr);
  }

  test::ScriptLibrary library;
  CScrAnlScript script{kDegas};
};

/// "Testlib" in the stream form of a text.
constexpr const char* kLibraryName = "e0 0100 10000000 5400 6500 7300 7400 6c00 6900 6200 0000";

TEST_F(ScriptTest, WritesTheLibraryAndEachStep) {
  EXPECT_EQ(test::BytesOf(script), Hex(std::string("02") + kLibraryName + "0300 0000"));
  Append(std::make_unique<TestPromptStep>(2));
  Append(MakeRecordStep(L"A", {1}));
  const Bytes expected = Hex(std::string("02") + kLibraryName + "0300 0200" +
                             "0000 01 0200"  // a prompt step with two prompts
                             "0100 01 01 e0 0100 04000000 4100 0000 0000 0100 0000 0000 0000 0000 0000 0000");
  EXPECT_EQ(test::BytesOf(script), expected);
  EXPECT_EQ(script.GetSize(), expected.size());

  CScrAnlScript read(kDegas);
  ASSERT_TRUE(test::ReadAll(read, expected));
  ASSERT_EQ(read.GetStepCount(), 2);
  EXPECT_EQ(read.GetStep(0)->GetWaitPromptCount(), 2);
  EXPECT_EQ(read.GetStep(1)->GetBlockName(), L"A");
  // A step that was read registers its block.
  EXPECT_EQ(read.GetBlockList().GetCount(), 1);
  EXPECT_EQ(read.GetBlockList().GetBlock(0).GetColumns(), std::vector<std::uint16_t>{1});
}

TEST_F(ScriptTest, ReadsTheNarrowNameOfTheFirstVersion) {
  const std::string name = "54657374 6c696200" + std::string(48, '0');  // "Testlib" in 32 bytes
  CScrAnlScript read(kDegas);
  ASSERT_TRUE(test::ReadAll(read, Hex("01" + name + "0300 0100 0000 01 0300")));
  ASSERT_EQ(read.GetStepCount(), 1);
  EXPECT_EQ(read.GetStep(0)->GetWaitPromptCount(), 3);
}

TEST_F(ScriptTest, RefusesWhatItCannotReadWhole) {
  const std::string name = std::string("02") + kLibraryName;
  const std::string goodRecordStep = "0100 01 01 e0 0100 04000000 4100 0000 0000 0100 0000 0000 0000 0000 0000 0000";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"another library", "02 e0 0100 04000000 4100 0000 0300 0100" + goodRecordStep},
      {"another version", name + "0200 0100" + goodRecordStep},
      {"an unknown type id", name + "0300 0200" + goodRecordStep + "0500 01"},
      {"a step that fails", name + "0300 0200" + goodRecordStep + "0100 01 e0 0100"},
      {"fewer steps", name + "0300 0300" + goodRecordStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Append(std::make_unique<TestPromptStep>(1));
    EXPECT_FALSE(test::ReadAll(script, Hex(c.bytes)));
    EXPECT_EQ(script.GetStepCount(), 0);
    EXPECT_EQ(script.GetBlockList().GetCount(), 0);
  }
  // Nothing converts a script of another kind: the analyzer's library has another name.
  Append(MakeRecordStep(L"A", {1}));
  CScrAnlScript analyzer(0);
  EXPECT_FALSE(test::ReadAll(analyzer, test::BytesOf(script)));
  EXPECT_EQ(analyzer.GetStepCount(), 0);
}

TEST_F(ScriptTest, InsertsUpToTheCountAndRemovesWithTheBlocks) {
  Append(MakeRecordStep(L"A", {1}));
  EXPECT_NE(script.InsertStep(std::make_unique<TestPromptStep>(), 2), nullptr);  // Handed back.
  EXPECT_EQ(script.InsertStep(std::make_unique<TestPromptStep>(4), 0), nullptr);
  ASSERT_EQ(script.GetStepCount(), 2);
  EXPECT_EQ(script.GetStep(0)->GetWaitPromptCount(), 4);
  EXPECT_EQ(script.GetStep(2), nullptr);
  for (int i = 0; i < 20; ++i) script.InsertStep(std::make_unique<TestPromptStep>(), 1);
  EXPECT_EQ(script.GetStepCount(), 22);
  script.RemoveStep(22);
  EXPECT_EQ(script.GetStepCount(), 22);
  script.RemoveStep(21);
  EXPECT_EQ(script.GetBlockList().GetCount(), 0);
  script.SetDefaults();
  EXPECT_EQ(script.GetStepCount(), 0);
}

TEST_F(ScriptTest, NumbersWaitPromptsAcrossTheScript) {
  for (const std::uint16_t prompts : {1, 0, 2}) Append(std::make_unique<TestPromptStep>(prompts));
  CScrScriptBase commands(1000);
  script.BuildCommands(commands);
  // The script start, then for each step its number and its first prompt.
  EXPECT_EQ(commands.GetBytes(), Hex("f07f0000 00000000"
                                     "fd7f0000 08000000 0000 0000 00000000 f17f0000 08000000 0000 0000 00000000"
                                     "fd7f0000 08000000 0100 0000 00000000 f17f0000 08000000 0100 0000 00000000"
                                     "fd7f0000 08000000 0200 0000 00000000 f17f0000 08000000 0100 0000 00000000"));
  EXPECT_FALSE(commands.HasOverflowed() || commands.HasTooManyTables());

  const std::vector<CStr> texts{script.GetWaitPromptText(0), script.GetWaitPromptText(1), script.GetWaitPromptText(2),
                                script.GetWaitPromptText(3)};
  EXPECT_EQ(texts, (std::vector<CStr>{L"P0", L"P0", L"P1", L""}));
  EXPECT_EQ(script.GetDataPromptText(2, 4), L"D4");
  EXPECT_EQ(script.GetDataPromptText(3, 4), L"");
  EXPECT_EQ(script.CreateDataPrompt(3, 0, L"", nullptr), nullptr);
}

TEST_F(ScriptTest, CompilesAnEmptyScriptToItsStartAlone) {
  CScrScriptBase commands(1000);
  script.BuildCommands(commands);
  EXPECT_EQ(commands.GetBytes(), Hex("f07f0000 00000000"));
}

TEST_F(ScriptTest, FlagsMoreBlocksThanAUnitTakes) {
  for (int block = 0; block < 128; ++block) Append(MakeRecordStep(CStr::FromInt(block), {1}, test::StoreStep));
  CScrScriptBase fits(1'024'000);
  script.BuildCommands(fits);
  EXPECT_FALSE(fits.HasTooManyTables());

  Append(MakeRecordStep(L"one more", {1}, test::StoreStep));
  CScrScriptBase tooMany(1'024'000);
  script.BuildCommands(tooMany);
  EXPECT_TRUE(tooMany.HasTooManyTables());
  EXPECT_FALSE(tooMany.HasOverflowed());
  CScrScriptBase small(64);
  script.BuildCommands(small);
  EXPECT_TRUE(small.HasOverflowed());
}

TEST_F(ScriptTest, AnswersStepLinesAndDurations) {
  Append(std::make_unique<TestPromptStep>(0, 30, 0));  // 30 s
  Append(std::make_unique<TestPromptStep>(0, 0, 2));   // 2 min
  Append(std::make_unique<TestPromptStep>(0, 0, 0));   // known, but none
  Append(std::make_unique<TestPromptStep>(0, -1, 0));  // unknown
  EXPECT_EQ(script.GetStepLine(0), L"1. Prompt");
  EXPECT_EQ(script.GetStepLine(4), L"5. ");

  const std::vector<bool> durations{script.HasDuration(0), script.HasDuration(1), script.HasDuration(2),
                                    script.HasDuration(3), script.HasDuration(4)};
  EXPECT_EQ(durations, (std::vector<bool>{true, true, false, false, false}));
  double value = 7;
  EXPECT_TRUE(script.GetDurationSeconds(0, &value));
  EXPECT_EQ(value, 30);
  EXPECT_TRUE(script.GetDurationMinutes(1, &value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(script.GetDurationSeconds(9, &value));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(script.CreateSubEditor(nullptr, true), nullptr);  // Nothing makes an editor yet.
}

TEST_F(ScriptTest, ListsItsStepsInTheReport) {
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Steps");
  const auto rows = [](CReportDataItemBase* item) {
    const auto& table = dynamic_cast<CReportTableData&>(*item);
    std::vector<CStr> result;
    for (int row = 0; row < table.GetRowCount(); ++row)
      result.push_back(table.GetColumn(0)->GetCellText(row) + L"|" + table.GetColumn(1)->GetCellText(row));
    return result;
  };
  EXPECT_EQ(rows(script.AddToReport(page, model, nullptr)), std::vector<CStr>{L"|"});
  Append(std::make_unique<TestPromptStep>());
  Append(MakeRecordStep(L"A", {1}));
  CReportDataItemBase* item = script.AddToReport(page, model, nullptr);
  EXPECT_EQ(rows(item), (std::vector<CStr>{L"1|Prompt", L"2|Record"}));
  const auto& table = dynamic_cast<CReportTableData&>(*item);
  EXPECT_EQ(table.GetColumn(0)->title, CStr(text::ScriptStepNumberHeading));
  EXPECT_EQ(table.GetColumn(1)->displayWidth, 600);
}

}  // namespace
