#include "script_tests/ui/service/problem_package.h"

#include <gtest/gtest.h>

#include "script_tests/service/problem_data.h"
#include "support/data_folders.h"
#include "support/environment.h"

namespace {

using test::Hex;

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ProblemPackage, TheSettingsGoWithoutTheirSecrets) {
  struct Case {
    std::string_view settings;
    std::string_view kept;
  };
  const Case cases[] = {
      {"[Private]\nServiceAccessCode=$argon2id$x\nPCIP=1.2.3.4\n", "[Private]\nPCIP=1.2.3.4\n"},
      {"[a]\r\n optionpresentationPASSWORD = 12\r\nKey=ServiceAccessCode\r\n", "[a]\r\nKey=ServiceAccessCode\r\n"},
      {"ServiceAccessCodeOld=1\nServiceAccessCode", "ServiceAccessCodeOld=1\nServiceAccessCode"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SettingsWithoutSecrets(Text(c.settings)), Text(c.kept)) << c.settings;
}

TEST(ProblemPackage, TheOperatorsDetailsAreUtf16WithLineFeeds) {
  test::DataFolders folders;
  CProblemDiagnosticData data(test::HomeFile(L"probdiagDEMO.dat"));
  data.Contact(0) = L"Ada";
  data.Contact(1) = L"1 Road\nTown";
  const Bytes text = UserInformationText(data, L"Leak");
  // The byte-order mark, then "Name: Ada" and a line feed.
  EXPECT_EQ(Bytes(text.begin(), text.begin() + 22), Hex("fffe 4e00 6100 6d00 6500 3a00 2000 4100 6400 6100 0a00"));
  EXPECT_EQ(text.size(), 2U * (1 + 10 + 21 + 12 + 9 + 10 + 14));
  EXPECT_EQ(ProblemPackageName(2026, 3, 5), L"Problem20260305");
}

TEST(ProblemPackage, TheContactDetailsAreWrittenByteForByte) {
  test::DataFolders folders;
  CProblemDiagnosticData data(test::HomeFile(L"probdiagDEMO.dat"));
  EXPECT_TRUE(test::HomeFile(L"probdiagDEMO.dat").Exists());
  EXPECT_EQ(data.GetSize(), 1U + 5 * 7);
  data.Contact(4) = L"X";
  EXPECT_EQ(test::BytesOf(data), Hex("01  e0 0100 00000000  e0 0100 00000000  e0 0100 00000000  e0 0100 00000000"
                                     "e0 0100 04000000 5800 0000"));
}

}  // namespace
