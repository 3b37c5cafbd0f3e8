#include "gasads_reports/summary_legacy_flags.h"

#include <gtest/gtest.h>

TEST(SummaryLegacyFlags, ASelectionNeedsBothTables) {
  CSummaryLegacyFlags::Clear();
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, 2, true);
  EXPECT_FALSE(CSummaryLegacyFlags::IsSelected(2));
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, 2, true);
  EXPECT_TRUE(CSummaryLegacyFlags::IsSelected(2));
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, 10, true);  // Outside: ignored.
  EXPECT_FALSE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::B, 10));
  CSummaryLegacyFlags::Clear();
  EXPECT_FALSE(CSummaryLegacyFlags::IsSelected(2));
}
