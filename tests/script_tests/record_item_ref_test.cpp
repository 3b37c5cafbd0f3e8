#include "script_tests/record_item_ref.h"

#include <gtest/gtest.h>

#include "support/environment.h"
#include "test_library.h"

namespace {

constexpr int kDegas = static_cast<int>(EScriptKind::Degas);

TEST(RecordItemRef, FormatsAsItsItemPrescribes) {
  const test::ScriptLibrary library;  // Item 0: 9 characters with 4 decimals; item 1: 5 and 2, with an exponent.
  EXPECT_EQ(CScrRecordItemRef(0).FormatValue(kDegas, 1.5), L"   1.5000");
  EXPECT_EQ(CScrRecordItemRef(1).FormatValue(kDegas, 0.000123), L"1.23e-04");
  EXPECT_EQ(CScrRecordItemRef(0).FormatValue(kDegas, -12345.678), L"-12345.6780");  // Longer than its width.
  EXPECT_EQ(CScrRecordItemRef(1).FormatValue(kDegas, 1500), L"1.50e+03");

  EXPECT_TRUE(CScrRecordItemRef(7).IsValid(kDegas));
  EXPECT_FALSE(CScrRecordItemRef(8).IsValid(kDegas));
  EXPECT_EQ(CScrRecordItemRef(8).FormatValue(kDegas, 1.5), L"");
  CScrRecordItemRef cleared(3);
  cleared.Clear();
  EXPECT_EQ(cleared.GetNumber(), CScrRecordItemRef::kNone);
  EXPECT_EQ(cleared.FormatValue(kDegas, 1.5), L"");
  // The analyzer records nothing.
  EXPECT_EQ(CScrRecordItemRef(0).FormatValue(0, 1.5), L"");
  EXPECT_EQ(cleared.Set(1).GetNameTextId(kDegas), text::ScriptStepActionHeading);
  EXPECT_EQ(cleared.GetUnitTextId(kDegas), text::ScriptStepNumberHeading);
}

}  // namespace
