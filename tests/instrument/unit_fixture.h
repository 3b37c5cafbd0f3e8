#pragma once

#include <gmock/gmock.h>

#include "foundation/profile.h"
#include "instrument/config/inst_config_5917.h"
#include "link/link_fixtures.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"

inline std::shared_ptr<CInstConfig5917> ConfigWithSerial(const CStr& serial, int unitNumber = 1) {
  EXPECT_TRUE(WriteProfileString(GetSettingsFile(), L"Unit " + CStr::FromInt(unitNumber), L"Serial", serial));
  return CreateInstConfig5917(unitNumber);
}

/// Overwrites the bytes at an offset.
inline void Put(Bytes& bytes, std::size_t offset, const auto&... values) {
  std::ranges::copy(wire::Encode(values...), bytes.begin() + offset);
}

/// The real analyzer "101" without the application around it. The test plays the analyzer's side of the link.
class UnitTest : public testing::Test {
 protected:
  test::DataFolders files;
  test::CapturedMessages messages;
  std::shared_ptr<CInstConfig5917> config = ConfigWithSerial(L"101");
  LocalLink link;
};
