#include "script_tests/collected_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "foundation/storage/subset_file.h"
#include "link/records/record_block.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "samples/sample_status.h"
#include "script_tests/coll_data_block.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "texts/script_tests.h"

namespace {

using test::Hex;

/// The least document that holds recorded data. Its file keeps the block types below the segments, as the script-test
/// document's does.
class TestDocument final : public CCoordSubset {
 public:
  TestDocument(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : CCoordSubset(manager, path, mode) {
    if (CSubsetFile* file = GetSubsetFile()) file->SetSegmentBoundary(3100);
    data = std::make_unique<CScrCollectedData>(this);
    AddParts({data.get()});
    Load();
  }

  SubsetType GetTypeId() const override { return subset_type::ScriptTest; }
  void SetDefaults() override {}
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

  std::unique_ptr<CScrCollectedData> data;
};

/// An entry of `values` values: the time, then time + 0.5, time + 1.5...
Bytes Entry(std::uint32_t time, std::uint16_t values) {
  ByteWriter out;
  out.U32(time);
  for (std::uint16_t i = 0; i < values; ++i) out.F32(static_cast<float>(time) + i + 0.5F);
  return out.Take();
}

std::uint32_t TimeOf(std::span<const std::uint8_t> entry) {
  std::uint32_t time = 0;
  if (entry.size() >= 4) std::memcpy(&time, entry.data(), 4);
  return time;
}

float ValueOf(std::span<const std::uint8_t> entry, std::size_t value) {
  float number = 0;
  std::memcpy(&number, entry.data() + 4 + 4 * value, 4);
  return number;
}

/// A block of the unit's as it arrives: entries 0 to count - 1, one second apart.
CRecordBlock UnitBlock(std::uint16_t stream, std::uint16_t sequence, std::uint16_t count, bool complete = false,
                       std::uint16_t values = 2) {
  CRecordBlock block(stream, values, sequence);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::vector<float> row(values, static_cast<float>(sequence * 100 + i));
    block.Add(1000U * (sequence * 100U + i), row);
  }
  if (complete) block.MarkComplete();
  return block;
}

class CollectedDataTest : public testing::Test {
 protected:
  std::unique_ptr<TestDocument> Open(EAccessMode mode = EAccessMode::Edit) {
    return std::make_unique<TestDocument>(&folders.manager, test::HomeFile(L"test.DAV-529"), mode);
  }

  test::DataFolders folders;
};

TEST_F(CollectedDataTest, StoresAnEmptyRecordIn1968Bytes) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  // 1 + 768 + 7 + 128 x 9 + 36 + 4.
  EXPECT_EQ(data.GetSize(), 1968U);
  const Bytes bytes = test::BytesOf(data);
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(Bytes(bytes.begin() + 769, bytes.begin() + 776), Hex("e0 0100 00000000"));
  EXPECT_EQ(Bytes(bytes.begin() + 776, bytes.begin() + 785), Hex("01 0000 00000000 0000"));  // Table 0.
}

/// The record of the fourth version, written by hand: table 1 has two blocks, and two conditions have results.
Bytes FourthVersionRecord() {
  ByteWriter out;
  out.U8(4);
  for (int array = 0; array < 3; ++array)
    for (int t = 0; t < 128; ++t) out.U16(t == 1 ? 6 + array : 0);
  out.Raw(Hex("e0 0100 06000000 5500 3100 0000"));  // "U1"
  for (int t = 0; t < 128; ++t) {
    out.U8(1);
    if (t == 1) {
      out.Raw(Hex("0200 d007 0300 d107 0200 05000000 0200"));  // 2000 with 3 entries, 2001 with 2; 5 of 2 values
    } else {
      out.Raw(Hex("0000 00000000 0000"));
    }
  }
  out.Raw(Hex("7b00 0000 0100 0000 0000 0000 0000 0000 0000"));  // The start: 1900 + 123.
  out.Zeros(18);
  out.Raw(Hex("02000000 03000000 0100 07000000 0000"));
  return out.Take();
}

TEST_F(CollectedDataTest, ReadsTheRecordOfEachVersion) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  ASSERT_TRUE(test::ReadAll(data, FourthVersionRecord()));
  EXPECT_EQ(data.GetRunSourceText(), L"U1");
  EXPECT_EQ(data.GetTable(1).GetEntryCount(), 5U);
  EXPECT_EQ(data.GetTable(1).GetValuesPerRow(), 2);
  EXPECT_EQ(data.GetTable(1).GetLastBlockType(), 2001);
  EXPECT_EQ(data.GetConditionResult(3), 1);
  EXPECT_EQ(data.GetConditionResult(7), 0);
  EXPECT_EQ(data.GetConditionResult(4), 0);
  EXPECT_FALSE(data.GetRunStartTime().IsEmpty());
  EXPECT_EQ(test::BytesOf(data), FourthVersionRecord());

  // The third version has no condition results: those that the data holds stay.
  Bytes third = FourthVersionRecord();
  third.resize(third.size() - 16);
  third[0] = 3;
  data.MergeConditionResults({{9, 1}});
  ASSERT_TRUE(test::ReadAll(data, third));
  EXPECT_EQ(data.GetConditionResult(9), 1);
  EXPECT_EQ(data.GetTable(1).GetEntryCount(), 5U);

  // The second has the text in 64 narrow characters.
  Bytes second = third;
  second[0] = 2;
  const Bytes narrow = Hex("5532" + std::string(124, '0'));  // "U2"
  second.erase(second.begin() + 769, second.begin() + 769 + 13);
  second.insert(second.begin() + 769, narrow.begin(), narrow.end());
  ASSERT_TRUE(test::ReadAll(data, second));
  EXPECT_EQ(data.GetRunSourceText(), L"U2");
  EXPECT_EQ(data.GetTable(1).GetEntryCount(), 5U);
  EXPECT_EQ(data.GetTable(1).GetLastBlockType(), 2001);

  // The first has 32 tables and its text in 64 narrow characters.
  ByteWriter first;
  first.U8(1);
  for (int array = 0; array < 3; ++array)
    for (int t = 0; t < 32; ++t) first.U16(t == 31 ? 2 : 0);
  first.FixedNarrow(L"Unit 7", 64);
  for (int t = 0; t < 32; ++t) first.Raw(Hex(t == 31 ? "01 0100 d007 0100 01000000 0200" : "01 0000 00000000 0000"));
  first.Zeros(36);
  ASSERT_TRUE(test::ReadAll(data, first.Take()));
  EXPECT_EQ(data.GetRunSourceText(), L"Unit 7");
  EXPECT_EQ(data.GetTable(31).GetEntryCount(), 1U);
  EXPECT_EQ(data.GetTable(1).GetEntryCount(), 0U);
  EXPECT_EQ(data.GetTable(127).GetEntryCount(), 0U);
  EXPECT_EQ(data.GetTable(200).GetEntryCount(), 0U);
  EXPECT_EQ(&data.GetTable(200), &data.GetTable(0));
}

TEST_F(CollectedDataTest, RefusesABlockListThatWouldReachAnotherPartOfTheFile) {
  const auto withTable1 = [](const char* table) {
    Bytes bytes = FourthVersionRecord();
    const Bytes replacement = Hex(table);
    const std::size_t at = 1 + 768 + 13 + 9;  // Table 1.
    bytes.erase(bytes.begin() + at, bytes.begin() + at + 17);
    bytes.insert(bytes.begin() + at, replacement.begin(), replacement.end());
    return bytes;
  };
  for (const char* table : {"01 0200 d007 0300 b80b 0200 05000000 0200",     // type 3000
                            "01 0200 cf07 0300 d107 0200 05000000 0200",     // type 1999
                            "01 0200 d007 0300 d007 0200 05000000 0200",     // used twice
                            "01 0200 d007 0300 d107 0200 06000000 0200"}) {  // a total that is not the sum
    SCOPED_TRACE(table);
    const auto document = Open();
    EXPECT_FALSE(test::ReadAll(*document->data, withTable1(table)));
    EXPECT_EQ(document->data->GetTable(1).GetEntryCount(), 0U);
  }
}

TEST_F(CollectedDataTest, TakesOnlyTheEntriesOfABlockThatItHasNotTaken) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  CScrCollTableData& table = data.GetTable(3);
  std::vector<std::uint32_t> counts;
  for (const CRecordBlock& block :
       {UnitBlock(3, 0, 5), UnitBlock(3, 0, 9), UnitBlock(3, 0, 9, true), UnitBlock(3, 1, 2), UnitBlock(3, 7, 3)}) {
    data.AddRecordBlock(block);
    counts.push_back(table.GetEntryCount());
  }
  // 5, 4 and 0 more; the next block from its first entry; and a block of an unexpected number from its first as well.
  EXPECT_EQ(counts, (std::vector<std::uint32_t>{5, 9, 9, 11, 14}));
  std::vector<std::uint32_t> times;
  for (std::uint32_t i = 0; i < table.GetEntryCount(); ++i) times.push_back(TimeOf(table.GetEntry(i)) / 1000);
  EXPECT_EQ(times, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 700, 701, 702}));

  // Blocks for no table, and of another width, are dropped.
  data.AddRecordBlock(UnitBlock(128, 0, 4));
  data.AddRecordBlock(UnitBlock(3, 7, 6, false, 3));
  EXPECT_EQ(table.GetEntryCount(), 14U);
  EXPECT_EQ(table.GetValuesPerRow(), 2);
}

TEST_F(CollectedDataTest, FillsABlockUpTo56KB) {
  const auto document = Open();
  struct Case {
    std::uint16_t values;
    std::uint16_t perBlock;
  };
  for (const Case c : {Case{2, 4694}, Case{6, 2012}, Case{20, 671}, Case{256, 55}}) {
    SCOPED_TRACE(c.values);
    CScrCollTableData& table = document->data->GetTable(c.values);
    for (std::uint32_t i = 0; i <= c.perBlock; ++i) ASSERT_TRUE(table.AddEntry(Entry(i, c.values), c.values));
    ASSERT_EQ(table.GetBlocks().size(), 2U);
    EXPECT_EQ(table.GetBlocks()[0].entries, c.perBlock);
    EXPECT_EQ(table.GetBlocks()[1].entries, 1);
    EXPECT_EQ(table.GetBlocks()[1].type, table.GetBlocks()[0].type + 1);
    // The block refuses what the table would not give it.
    EXPECT_EQ(ValueOf(table.GetEntry(c.perBlock - 1), c.values - 1), c.perBlock - 1 + c.values - 0.5F);
  }
  CScrCollDataBlock block(2999, 0, document->data.get());
  for (int i = 0; i < 55; ++i) ASSERT_TRUE(block.AppendEntry(Entry(i, 256), 256));
  EXPECT_EQ(block.GetUsedBytes(), 56'540U);
  EXPECT_FALSE(block.AppendEntry(Entry(55, 256), 256));
  EXPECT_FALSE(block.AppendEntry(Entry(0, 255), 2));  // Too short.
}

TEST_F(CollectedDataTest, StoresABlockAsItsCountItsWidthAndItsEntries) {
  const auto document = Open();
  CScrCollDataBlock block(2000, 0, document->data.get());
  ASSERT_TRUE(block.AppendEntry(Entry(1000, 1), 1));
  ASSERT_TRUE(block.AppendEntry(Entry(2000, 1), 1));
  // Two entries of one value: 1000 ms and 1000.5, 2000 ms and 2000.5.
  const Bytes expected = Hex("01 0200 0100 e8030000 00207a44 d0070000 0010fa44");
  EXPECT_EQ(test::BytesOf(block), expected);
  CScrCollDataBlock read(2001, 0, document->data.get());
  ASSERT_TRUE(test::ReadAll(read, expected));
  EXPECT_EQ(read.GetEntryCount(), 2);
  EXPECT_EQ(TimeOf(read.GetEntry(1)), 2000U);
  EXPECT_EQ(ValueOf(read.GetEntry(1), 0), 2000.5F);
  EXPECT_FALSE(test::ReadAll(read, Hex("01 0200 0100 e8030000 00207a44")));  // One entry short.
  EXPECT_EQ(read.GetEntryCount(), 0);
}

TEST_F(CollectedDataTest, OpensEachNewBlockAboveTheLastOfAllTables) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  data.GetTable(0).AddEntry(Entry(0, 6), 6);
  data.GetTable(5).AddEntry(Entry(0, 6), 6);
  for (int i = 1; i <= 2012; ++i) data.GetTable(0).AddEntry(Entry(i, 6), 6);
  EXPECT_EQ(data.GetTable(0).GetLastBlockType(), 2002);
  EXPECT_EQ(data.GetTable(5).GetLastBlockType(), 2001);
  EXPECT_EQ(data.NextFreeBlockType(), 2003);
}

TEST_F(CollectedDataTest, GivesEveryEntryBackFromTheFile) {
  {
    const auto document = Open();
    CScrCollectedData& data = *document->data;
    for (std::uint32_t i = 0; i < 5000; ++i) ASSERT_TRUE(data.GetTable(2).AddEntry(Entry(10 * i, 6), 6));
    ASSERT_TRUE(data.GetTable(9).AddEntry(Entry(3, 1), 1));
    data.SetRunSourceText(L"Unit 2");
    ASSERT_TRUE(document->Save());
  }
  const auto document = Open(EAccessMode::Read);
  CScrCollTableData& table = document->data->GetTable(2);
  ASSERT_EQ(table.GetEntryCount(), 5000U);
  EXPECT_EQ(table.GetBlocks().size(), 3U);
  for (std::uint32_t i = 0; i < 5000; i += 7) {
    ASSERT_EQ(TimeOf(table.GetEntry(i)), 10 * i);
    ASSERT_EQ(ValueOf(table.GetEntry(i), 5), 10 * i + 5.5F);
  }
  EXPECT_EQ(TimeOf(table.GetEntry(4999)), 49990U);
  EXPECT_TRUE(table.GetEntry(5000).empty());
  EXPECT_EQ(TimeOf(document->data->GetTable(9).GetEntry(0)), 3U);
  EXPECT_EQ(document->data->GetRunSourceText(), L"Unit 2");

  EXPECT_EQ(table.FindFirstEntryAtOrAfter(0), 0U);
  EXPECT_EQ(table.FindFirstEntryAtOrAfter(25'001), 2501U);
  EXPECT_EQ(table.FindFirstEntryAtOrAfter(25'000), 2500U);
  EXPECT_EQ(table.FindFirstEntryAtOrAfter(49'991), 5000U);
  EXPECT_EQ(document->data->GetTable(4).FindFirstEntryAtOrAfter(0), 0U);
}

TEST_F(CollectedDataTest, StoresAFullBlockBeforeItLeavesMemoryAndWritesNothingForReading) {
  const CFileSpec path = test::HomeFile(L"test.DAV-529");
  {
    const auto document = Open();
    CScrCollTableData& table = document->data->GetTable(0);
    for (std::uint32_t i = 0; i < 2012; ++i) ASSERT_TRUE(table.AddEntry(Entry(i, 6), 6));
    EXPECT_FALSE(document->GetSubsetFile()->HasSubset(2000));
    ASSERT_TRUE(table.AddEntry(Entry(2012, 6), 6));
    // 1 + 4 + 2012 x 28 bytes.
    EXPECT_EQ(document->GetSubsetFile()->GetSubsetLength(2000), 56'341U);
    ASSERT_TRUE(document->Save());
  }
  const Bytes saved = test::ReadFile(path);
  {
    const auto document = Open();
    CScrCollTableData& table = document->data->GetTable(0);
    EXPECT_EQ(TimeOf(table.GetEntry(2012)), 2012U);
    EXPECT_EQ(TimeOf(table.GetEntry(0)), 0U);
    EXPECT_EQ(TimeOf(table.GetEntry(2012)), 2012U);
  }
  EXPECT_EQ(test::ReadFile(path), saved);
}

TEST_F(CollectedDataTest, CopiesEveryBlockToAnotherFileAlsoWhenReadOnly) {
  {
    const auto document = Open();
    for (std::uint32_t i = 0; i < 3000; ++i) ASSERT_TRUE(document->data->GetTable(0).AddEntry(Entry(i, 6), 6));
    ASSERT_TRUE(document->Save());
  }
  const CFileSpec copy = test::HomeFile(L"copy.DAV-529");
  {
    const auto document = Open(EAccessMode::Read);
    ASSERT_EQ(TimeOf(document->data->GetTable(0).GetEntry(100)), 100U);  // The first block is loaded.
    ASSERT_TRUE(document->SaveTo(copy));
  }
  TestDocument copied(&folders.manager, copy, EAccessMode::Read);
  CScrCollTableData& table = copied.data->GetTable(0);
  ASSERT_EQ(table.GetEntryCount(), 3000U);
  for (const std::uint32_t i : {0U, 2011U, 2012U, 2999U}) EXPECT_EQ(TimeOf(table.GetEntry(i)), i);
}

TEST_F(CollectedDataTest, AnswersNoEntryOfABlockThatCannotBeReadAndDoesNotCopyIt) {
  test::CapturedMessages messages;
  {
    const auto document = Open();
    for (std::uint32_t i = 0; i < 3; ++i) ASSERT_TRUE(document->data->GetTable(0).AddEntry(Entry(i + 1, 2), 2));
    ASSERT_TRUE(document->Save());
    document->GetSubsetFile()->RemoveSubset(2000);  // The block is lost; the table still lists it.
    ASSERT_TRUE(document->GetSubsetFile()->WriteSubset(*document->data));
  }
  const auto document = Open(EAccessMode::Read);
  CScrCollTableData& table = document->data->GetTable(0);
  EXPECT_EQ(table.GetEntryCount(), 3U);
  EXPECT_TRUE(table.GetEntry(1).empty());
  EXPECT_EQ(table.FindFirstEntryAtOrAfter(2), 3U);
  // Its last block cannot take an entry either, and the table does not count what it did not store.
  EXPECT_FALSE(table.AddEntry(Entry(4, 2), 2));
  EXPECT_EQ(table.GetEntryCount(), 3U);
  EXPECT_EQ(table.GetBlocks().back().entries, 3);
  EXPECT_FALSE(document->SaveTo(test::HomeFile(L"copy.DAV-529")));
}

TEST_F(CollectedDataTest, EveryFailedWriteFailsTheSave) {
  // Save writes into the own file, SaveTo copies every block into another one.
  for (const bool copy : {false, true}) {
    for (int goodChanges = 0;; ++goodChanges) {
      SCOPED_TRACE(testing::Message() << "copy " << copy << ", good changes " << goodChanges);
      const CStr name = CStr::FromInt(goodChanges) + (copy ? L"-copy" : L"-own");
      test::FaultyFiles faults;
      faults.RestrictTo(L".DAV-529");
      TestDocument document(&folders.manager, test::HomeFile(name + L".DAV-529"), EAccessMode::Edit);
      // Two blocks, the second one loaded.
      for (std::uint32_t i = 0; i <= 2012; ++i) ASSERT_TRUE(document.data->GetTable(0).AddEntry(Entry(i, 6), 6));
      if (copy) {
        ASSERT_TRUE(document.Save());
      }
      faults.Inject(test::FaultyFiles::EFault::FailOnce, goodChanges);
      const bool saved = copy ? document.SaveTo(test::HomeFile(name + L"-2.DAV-529")) : document.Save();
      ASSERT_EQ(saved, !faults.HasStruck());
      if (saved) break;
    }
  }
}

TEST_F(CollectedDataTest, DropsEntriesBeyondTheLastBlockAndSaysSoOnce) {
  test::CapturedMessages messages;
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  // A table whose last block has the highest type of all.
  Bytes record = test::BytesOf(data);
  const Bytes table = Hex("01 0100 b70b 0000 00000000 0000");
  const std::size_t at = 1 + 768 + 7 + 9;
  record.erase(record.begin() + at, record.begin() + at + 9);
  record.insert(record.begin() + at, table.begin(), table.end());
  ASSERT_TRUE(test::ReadAll(data, record));
  EXPECT_EQ(data.NextFreeBlockType(), 0);

  EXPECT_FALSE(data.GetTable(2).AddEntry(Entry(1, 2), 2));
  EXPECT_FALSE(data.GetTable(3).AddEntry(Entry(1, 2), 2));
  data.AddRecordBlock(UnitBlock(4, 0, 3));
  EXPECT_EQ(data.GetTable(2).GetEntryCount(), 0U);
  EXPECT_EQ(data.GetTable(4).GetEntryCount(), 0U);
  ASSERT_EQ(messages.Count(text::RecordedDataFull), 1);
  // It arrives while the unit sends data, so it must not wait for the operator.
  const auto told = std::ranges::find_if(
      messages.All(), [](const auto& message) { return test::MatchesText(message.text, text::RecordedDataFull); });
  EXPECT_EQ(told->type, EMessageType::Notice);
  EXPECT_TRUE(told->text.StartsWith(L"test.DAV-529 ")) << told->text;
}

class Listener final : public CScrCollTableDataNotify, public CScrCollDataNotify {
 public:
  void OnTableDataChanged() override { ++tableChanges; }
  void OnCollectedDataChanged() override { ++dataChanges; }
  void OnTableDeleted() override { ++tableDeletes; }
  int tableChanges = 0;
  int tableDeletes = 0;
  int dataChanges = 0;
};

TEST_F(CollectedDataTest, TellsItsListeners) {
  std::array<Listener, 11> listeners;  // They outlive the document, which tells them when its tables go.
  auto document = Open();
  CScrCollectedData& data = *document->data;
  for (Listener& listener : listeners) data.GetTable(1).AddTableNotify(&listener);
  data.AddDataNotify(&listeners[0]);
  data.GetTable(1).RemoveTableNotify(&listeners[3]);
  data.AddRecordBlock(UnitBlock(1, 0, 2));
  std::vector<int> told;
  for (const Listener& listener : listeners) told.push_back(listener.tableChanges);
  // The eleventh was never registered.
  EXPECT_EQ(told, (std::vector<int>{1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ(listeners[0].dataChanges, 1);
  data.RemoveDataNotify(&listeners[0]);
  data.AddRecordBlock(UnitBlock(1, 0, 3));
  EXPECT_EQ(listeners[0].dataChanges, 1);
  document.reset();
  told.clear();
  for (const Listener& listener : listeners) told.push_back(listener.tableDeletes);
  EXPECT_EQ(told, (std::vector<int>{1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0}));
}

TEST_F(CollectedDataTest, KeepsConditionResultsThatItHas) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  data.MergeConditionResults({{1, 1}, {4, 0}});
  data.MergeConditionResults({{1, 0}, {2, 1}});
  EXPECT_EQ(data.GetConditionResults(), (std::map<std::uint32_t, std::uint16_t>{{1, 1}, {2, 1}, {4, 0}}));
  data.SetDefaults();
  EXPECT_EQ(data.GetConditionResults().size(), 3U);
}

TEST_F(CollectedDataTest, ListsTheRunInTheReport) {
  const auto document = Open();
  CScrCollectedData& data = *document->data;
  data.SetRunSourceText(L"Unit 1, 529/123");
  CReportModel model;
  const auto& table = dynamic_cast<CReportTableData&>(
      *data.AddToReport(model.AddReportTypeData(L"Run"), model, nullptr, sample_status::Complete));
  ASSERT_EQ(table.GetRowCount(), 3);
  EXPECT_EQ(table.GetColumn(0)->GetCellText(0), CStr(text::RecordedRunSource));
  EXPECT_EQ(table.GetColumn(1)->GetCellText(0), L"Unit 1, 529/123");
  EXPECT_EQ(table.GetColumn(1)->GetCellText(2), L"");
}

}  // namespace
