#include "report_model/ptr_table.h"

#include <gmock/gmock.h>

namespace {

/// A record of one 16-bit value that remembers whether it is still alive.
class Flag : public CDataContainer {
 public:
  explicit Flag(int* alive = nullptr) : alive_(alive) {
    if (alive_) ++*alive_;
  }
  ~Flag() override {
    if (alive_) --*alive_;
  }
  void SetDefaults() override { value = 1; }
  bool ReadData(ByteReader& in) override { return in.Read(value); }
  bool WriteData(ByteWriter& out) const override { return out.Write(value); }
  std::uint16_t value = 1;

 private:
  int* alive_;
};

class Derived final : public Flag {
 public:
  using Flag::Flag;
};

TEST(StoredPointerTable, WritesCountAndEmptyFlagsAndReadsIntoTheObjectsThatStandThere) {
  int alive = 0;
  TDynamicPtrTable<Flag> table(3);
  table.SetSlot(0, std::make_unique<Derived>(&alive));
  table.SetSlot(2, std::make_unique<Flag>(&alive));
  table.GetSlot(2)->value = 7;
  ByteWriter out;
  ASSERT_TRUE(table.Write(out));
  // Version 1, count 3, a held slot (0) with its record (version 1, value 1), an empty one (1), a held one with 7.
  const Bytes expected{1, 3, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 7, 0};
  EXPECT_EQ(out.Data(), expected);
  EXPECT_EQ(table.GetSize(), expected.size());

  // Slot 0 now empty, slot 1 filled, slot 2 with 9, and a fourth slot.
  const Bytes stored{1, 4, 0, 1, 0, 0, 0, 1, 5, 0, 0, 0, 1, 9, 0, 1, 0};
  Flag* kept = table.GetSlot(2);
  ByteReader in(stored);
  ASSERT_TRUE(table.Read(in));
  EXPECT_EQ(table.GetCount(), 4);
  EXPECT_EQ(table.GetSlot(0), nullptr);
  EXPECT_EQ(table.GetSlot(1)->value, 5);
  EXPECT_EQ(table.GetSlot(2), kept);
  EXPECT_EQ(kept->value, 9);
  EXPECT_EQ(alive, 1);

  const Bytes shorter{1, 1, 0, 1, 0};
  ByteReader in2(shorter);
  ASSERT_TRUE(table.Read(in2));
  EXPECT_EQ(table.GetCount(), 1);
  EXPECT_EQ(alive, 0);
}

TEST(StoredPointerTable, RefusesCountsTheBytesCannotHoldAndTablesThatDoNotOwn) {
  TDynamicPtrTable<Flag> table(2);
  const Bytes tooMany{1, 0xFF, 0xFF, 1, 0};
  ByteReader in(tooMany);
  EXPECT_FALSE(table.Read(in));
  EXPECT_EQ(table.GetCount(), 2);

  Flag borrowed;
  TDynamicPtrTable<Flag> borrowing(1, false);
  borrowing.GetAt(0) = &borrowed;
  const Bytes stored{1, 1, 0, 0, 0, 1, 4, 0};
  ByteReader in2(stored);
  EXPECT_FALSE(borrowing.Read(in2));
  EXPECT_EQ(borrowed.value, 1);
}

}  // namespace
