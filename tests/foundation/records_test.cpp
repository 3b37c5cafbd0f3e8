#include <gmock/gmock.h>

#include "foundation/records/date_time_value.h"
#include "foundation/records/double_array.h"
#include "foundation/records/point.h"
#include "support/environment.h"

using test::BytesOf;
using test::Hex;
using test::ReadAll;
using testing::ElementsAre;

namespace {

struct Record final : CDataContainer {
  void SetDefaults() override { *this = Record(); }
  uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override { return in.Read(value) && (StoredVersion() < 2 || in.Read(AsFlag16(on))); }
  bool WriteData(ByteWriter& out) const override { return out.Write(value, AsFlag16(on)); }

  int16_t value = 7;
  bool on = false;
};

}  // namespace

TEST(DataContainer, ReadsItsOwnAndOlderVersionsAndElseFallsBackToDefaults) {
  const std::tuple<const char*, bool, int> kCases[] = {
      {"02 0500 0100", true, 5}, {"01 0500", true, 5},  {"03 0500 0100", false, 7},
      {"00 0500", false, 7},     {"02 0500", false, 7}, {"", false, 7},
  };
  for (const auto& [bytes, good, value] : kCases) {
    Record record;
    record.value = 1;
    EXPECT_EQ(ReadAll(record, Hex(bytes)), good) << bytes;
    EXPECT_EQ(record.value, value) << bytes;
  }
  EXPECT_EQ(BytesOf(Record()), Hex("02 0700 0000"));
  EXPECT_EQ(Record().GetSize(), 5u);
}

TEST(DataContainer, SnapshotsNestAndAreNotCopied) {
  Record record;
  for (const int16_t value : {1, 2}) {
    record.value = value;
    record.PushSnapshot();
  }
  record.PopSnapshot();
  record.RestoreSnapshot();
  EXPECT_EQ(record.value, 1);
  EXPECT_TRUE(record.HasSnapshot());
  EXPECT_FALSE(Record(record).HasSnapshot());
  record = Record();
  EXPECT_FALSE(record.HasSnapshot());
}

TEST(DynamicTable, RefusesEditsOutOfRangeAndOfAFixedCount) {
  TDynamicTableBase<int> table{1, 2};
  table.SetDefault(9);
  EXPECT_FALSE(table.InsertAt(5, 3) || table.RemoveAt(2));
  EXPECT_EQ(table.GetAt(2), 9);
  table.SetCount(3);
  EXPECT_THAT(std::vector(table.begin(), table.end()), ElementsAre(1, 2, 9));

  TDynamicTableBase<int, 3> fixed;
  fixed.RemoveAll();
  EXPECT_FALSE(fixed.RemoveAt(0) || fixed.Add(1));
  EXPECT_EQ(fixed.SetCount(4), 3);
}

TEST(DynamicTable, HasBothStreamForms) {
  const Bytes plain = Hex("01 0200 0900 0100 0200");
  TDynamicTable<int16_t> numbers;
  numbers.SetCount(5);
  ASSERT_TRUE(ReadAll(numbers, plain));
  EXPECT_EQ(numbers.GetAt(2), 9);
  EXPECT_EQ(BytesOf(numbers), plain);
  EXPECT_FALSE(ReadAll(numbers, Hex("01 FFFF 0900 0100")));
  EXPECT_EQ(numbers.GetCount(), 2);

  const Bytes nested = Hex("01 0100 0000 02 0700 0000 02 0300 0100");
  TDynamicTableDC<Record> records;
  ASSERT_TRUE(ReadAll(records, nested));
  EXPECT_EQ(BytesOf(records), nested);
  EXPECT_FALSE(ReadAll(records, Hex("01 0200 0000 02 0700 0000 02 0300 0100 00 0400 0100")));
  EXPECT_EQ(records[0].value, 7);
}

TEST(DoubleArray, KeepsValuesAndChecksStoredCounts) {
  CDoubleArray array{1, 2};
  array.Resize(3);
  EXPECT_FALSE(ReadAll(array, Hex("02000000 000000000000F03F")));
  EXPECT_EQ(array, (CDoubleArray{1, 2, 0}));

  CDoubleMatrix matrix;
  const Bytes stored = Hex("02000000 01000000 000000000000F03F 0000000000000040");
  ASSERT_TRUE(ReadAll(matrix, stored));
  EXPECT_EQ(matrix(1, 0), 2);
  for (const char* bytes : {"00000100 00000100", "00000010 00000000"}) EXPECT_FALSE(ReadAll(matrix, Hex(bytes)));
  EXPECT_EQ(BytesOf(matrix), stored);
}

TEST(SmallRecords, HaveEighteenBytes) {
  EXPECT_EQ(BytesOf(CKQPoint(1, 2)), Hex("0200 000000000000F03F 0000000000000040"));

  const CDateTimeValue friday = CDateTimeValue::Now();
  EXPECT_EQ(BytesOf(friday), Hex("0000 0000 0A00 0F00 0200 7C00 0500 4A00 0000"));
  EXPECT_EQ(friday.GetTime(), test::Clock().Now());
  EXPECT_EQ(friday.GetDateTimeText(), L"3/15/2024 10:00:00 AM");
  EXPECT_EQ(CDateTimeValue().GetTime(), 0);
  EXPECT_EQ(CDateTimeValue().GetDateTimeText(), L"");
}

TEST(SmallRecords, AStampAtOrBefore1970HasNoText) {
  // No run of the program's was that early: such fields come from a damaged file, or from a sample that an older build
  // converted from a blank date "  /  /  " and time "  :  :  ", which it stored as 28 September 1808. Their seconds
  // printed as 1/1/1970.
  // The fields: seconds, minutes, hours, day, month - 1, year - 1900, weekday, day of the year - 1, summer time.
  for (const char* stored : {"0400 0100 0D00 1C00 0800 A4FF 0300 0F01 0000",     // 28 September 1808, 13:01:04
                             "0000 0000 0000 0100 0000 0000 0100 0000 0000",     // 1 January 1900
                             "0000 0000 0000 0100 0000 4600 0400 0000 0000"}) {  // 1 January 1970, 0:00:00
    const Bytes bytes = Hex(stored);
    ByteReader in(bytes);
    CDateTimeValue stamp;
    ASSERT_TRUE(stamp.Read(in));
    ASSERT_FALSE(stamp.IsEmpty());
    EXPECT_EQ(stamp.GetDateTimeText(), L"") << stored;
  }
  // A second later, 1 January 1970 (UTC, the tests' zone) is a moment.
  EXPECT_EQ(CDateTimeValue(1).GetDateTimeText(), L"1/1/1970 12:00:01 AM");
}
