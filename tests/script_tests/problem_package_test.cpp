#include "script_tests/ui/service/problem_package.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "script_tests/service/problem_data.h"
#include "script_tests/service/zip_archive.h"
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

  // A file in UTF-16, either way round, which the program reads as well: "[p]", "ServiceAccessCode=x" and "A=1", each
  // ended by a carriage return and a line feed. The copy is little-endian.
  const Bytes kept = Hex("fffe 5b00 7000 5d00 0d00 0a00  4100 3d00 3100 0d00 0a00");
  EXPECT_EQ(SettingsWithoutSecrets(Hex("fffe 5b00 7000 5d00 0d00 0a00"
                                       "5300 6500 7200 7600 6900 6300 6500 4100 6300 6300 6500 7300 7300"
                                       "4300 6f00 6400 6500 3d00 7800 0d00 0a00  4100 3d00 3100 0d00 0a00")),
            kept);
  EXPECT_EQ(SettingsWithoutSecrets(Hex("feff 005b 0070 005d 000d 000a"
                                       "0053 0065 0072 0076 0069 0063 0065 0041 0063 0063 0065 0073 0073"
                                       "0043 006f 0064 0065 003d 0078 000d 000a  0041 003d 0031 000d 000a")),
            kept);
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

/// What the archive library keeps of the system's cause reaches the message, as the file layer's does.
TEST(ProblemPackage, AnArchiveThatCannotBeWrittenSaysWhy) {
  CZipArchive zip;
  ASSERT_TRUE(zip.Create(test::HomeFile(L"gone/package.zip")));
  ASSERT_TRUE(zip.AddBytes(Text("details"), L"details.txt"));
  EXPECT_FALSE(zip.Close());
  EXPECT_EQ(zip.GetSystemError(), ENOENT);
}

}  // namespace
