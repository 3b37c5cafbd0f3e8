#include <gtest/gtest.h>

#include "support/driver.h"
#include "support/environment.h"
#include "test_library.h"
#include "ui_framework/forms.h"

namespace {

using test::Hex;
using test::MakeRecordStep;

TEST(RecordBlockList, StepsOfOneNameShareABlockThatGoesWithTheLast) {
  CScrRecordBlockList blocks(1);
  auto first = MakeRecordStep(L"Outgas", {2, 5});
  auto second = MakeRecordStep(L"Outgas", {2, 5});
  first->RegisterBlocks(blocks);
  second->RegisterBlocks(blocks);
  ASSERT_EQ(blocks.GetCount(), 1);
  EXPECT_EQ(blocks.Find(L"Outgas")->GetUseCount(), 2);

  first->ReleaseBlocks(blocks);
  ASSERT_NE(blocks.Find(L"Outgas"), nullptr);
  EXPECT_EQ(blocks.Find(L"Outgas")->GetUseCount(), 1);
  second->ReleaseBlocks(blocks);
  EXPECT_EQ(blocks.Find(L"Outgas"), nullptr);
  EXPECT_EQ(blocks.GetCount(), 0);
}

TEST(RecordBlockList, SortsByUtf16CodeUnits) {
  CScrRecordBlockList blocks(1);
  blocks.Add(L"b");
  blocks.Add(L"a");
  EXPECT_EQ(blocks.IndexOf(L"a"), 0);
  EXPECT_EQ(blocks.IndexOf(L"b"), 1);
  EXPECT_EQ(blocks.IndexOf(L"missing"), 0);
  EXPECT_EQ(blocks.Find(L"missing"), nullptr);
  // Upper case before lower, whatever the locale says; and a character beyond the basic plane, whose surrogates stand
  // at 0xD83D, before the full-width letter 0xFF21, though its code point is higher.
  blocks.Add(L"B");
  blocks.Add(L"\uFF21");
  blocks.Add(L"\U0001F600");
  const std::vector<CStr> expected{L"B", L"a", L"b", L"\U0001F600", L"\uFF21"};
  for (std::uint16_t i = 0; i < blocks.GetCount(); ++i) EXPECT_EQ(blocks.GetBlock(i).GetName(), expected[i]) << i;
}

TEST(RecordBlockList, ChecksASelectionAgainstTheBlockOfItsName) {
  CScrRecordBlockList blocks(1);
  MakeRecordStep(L"Leak", {2, 5})->RegisterBlocks(blocks);
  EXPECT_TRUE(MakeRecordStep(L"Leak", {2, 5})->CheckBlocks(blocks));
  EXPECT_FALSE(MakeRecordStep(L"Leak", {2})->CheckBlocks(blocks));
  EXPECT_FALSE(MakeRecordStep(L"Leak", {2, 5, 6})->CheckBlocks(blocks));
  EXPECT_TRUE(MakeRecordStep(L"Other", {1})->CheckBlocks(blocks));
  // An item that the store step does not offer still counts as a column.
  MakeRecordStep(L"Store", {3, 4}, test::StoreStep)->RegisterBlocks(blocks);
  EXPECT_EQ(blocks.Find(L"Store")->GetColumns(), (std::vector<std::uint16_t>{3, 4}));
  EXPECT_FALSE(MakeRecordStep(L"Store", {4}, test::StoreStep)->CheckBlocks(blocks));
}

TEST(RecordData, RegistersItsColumnsAndSendsTheirCodes) {
  CScrRecordBlockList blocks(1);
  const auto step = MakeRecordStep(L"Outgas", {5, 2});
  step->RegisterBlocks(blocks);
  blocks.Add(L"Zero");
  const CScrRecordBlock& block = *blocks.Find(L"Outgas");
  EXPECT_EQ(block.GetColumns(), (std::vector<std::uint16_t>{2, 5}));
  EXPECT_EQ(block.FindRecordedColumn(5), 1);
  EXPECT_EQ(block.FindRecordedColumn(3), 2);

  CScrScriptBase script(1000);
  step->AppendCommands(script, 0, blocks);
  EXPECT_EQ(script.GetBytes(), Hex("f87f0000 08000000 0200 0000 00000000"  // two blocks
                                   "f97f0000 08000000 0000 0200 00000000"  // block 0, two columns
                                   "fa7f0000 10000000 cf070000 0000 0200"  // every 1999 ms into block 0
                                   "0200 0500 00000000"));                 // items 2 and 5

  CScrScriptBase store(1000);
  MakeRecordStep(L"Zero", {3, 7}, test::StoreStep)->AppendCommands(store, 0, blocks);
  EXPECT_EQ(store.GetBytes(), Hex("f87f0000 08000000 0200 0000 00000000"
                                  "f97f0000 08000000 0100 0000 00000000"  // its block has no columns here
                                  "fc7f0000 10000000 0100 0100 00000000"  // block 1, one code:
                                  "0700 0000 00000000"));                 // item 3 is not offered
}

TEST(RecordData, StoresItsNameAndOneFlagForEachItem) {
  const auto step = MakeRecordStep(L"A", {0, 7});
  const Bytes expected = Hex("01 e0 0100 04000000 4100 0000 0100 0000 0000 0000 0000 0000 0000 0100");
  EXPECT_EQ(test::BytesOf(step->Data()), expected);
  EXPECT_EQ(step->Data().GetSize(), expected.size());

  auto read = MakeRecordStep(L"Other", {});
  ASSERT_TRUE(test::ReadAll(read->Data(), expected));
  EXPECT_EQ(read->Data().GetName(), L"A");
  EXPECT_TRUE(read->Data().IsRecorded(0) && read->Data().IsRecorded(7) && !read->Data().IsRecorded(1));
  EXPECT_TRUE(read->Data().HasSelection());

  read->Data().SetDefaults();
  EXPECT_EQ(read->Data().GetName(), L"Block");
  EXPECT_FALSE(read->Data().HasSelection());
  // Assignment takes name and flags only.
  read->Data() = step->Data();
  EXPECT_EQ(read->Data().GetName(), L"A");
  EXPECT_TRUE(read->Data().IsRecorded(7));
}

TEST(RecordData, NamesTheRecordedItems) {
  const test::ScriptLibrary library;
  EXPECT_EQ(MakeRecordStep(L"A", {1, 0, 4})->Data().GetItemsText(), CStr(text::ScriptStepNumberHeading) + L", " +
                                                                        CStr(text::ScriptStepActionHeading) + L", " +
                                                                        CStr(text::ScriptStepNumberHeading));
  EXPECT_EQ(MakeRecordStep(L"A", {})->Data().GetItemsText(), L"");
}

enum Control { BlockName = 401, FirstItem = 410 };

/// The offered items of the store step: all but item 3.
const form::Template kSelectionForm{
    17020, L"Store",
    form::Column{
        form::Rows{{form::Label{L"&Block:"}, form::TextEdit{BlockName}}},
        form::Row{form::Check{FirstItem, L"0"}, form::Check{FirstItem + 1, L"1"}, form::Check{FirstItem + 2, L"2"},
                  form::Check{FirstItem + 4, L"4"}, form::Check{FirstItem + 5, L"5"}, form::Check{FirstItem + 6, L"6"}},
        form::OkCancel{},
    }};

TEST(RecordData, BindsTheNameAndTheOfferedItemsBelowTheLimit) {
  Driver ui;
  const auto step = MakeRecordStep(L"Store", {}, test::StoreStep);
  CMessageFormDlg dialog(nullptr, kSelectionForm);
  step->Data().AddFields(dialog, BlockName, FirstItem, 7);
  ui.OnDialog([&] {
    ui.Enter(BlockName, "Leak rate");
    ui.SetChecked(FirstItem + 5, true);
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(dialog.RunModal());
  EXPECT_EQ(step->Data().GetName(), L"Leak rate");
  EXPECT_TRUE(step->Data().IsRecorded(5));
  EXPECT_FALSE(step->Data().IsRecorded(4));
}

}  // namespace
