#include <gmock/gmock.h>

#include <filesystem>

#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "support/environment.h"
#include "support/faulty_files.h"

// A home folder of an earlier version receives what later versions ship, once.

namespace {

using testing::ElementsAre;

class HomeDelivery : public testing::Test {
 protected:
  HomeDelivery() {
    Ship(L"params/Old.ADP", "old gas");
    Ship(L"tarvex.INI", "[public]");
    Ship(L"params/Krypton.ADP", "krypton");
    Ship(L"report.ini", "new settings");
    Ship(L"samples/Mine.SMP", "shipped sample");
    test::WriteFile(CFileSpec(baseline), "# Shipped before the list\nparams/Old.ADP\ntarvex.INI\n");
    Keep(L"samples/Mine.SMP", "the user's own");
  }

  void Ship(const std::wstring& name, std::string_view text) { test::WriteFile(CFileSpec(shipped + name), text); }
  void Keep(const std::wstring& name, std::string_view text) { test::WriteFile(CFileSpec(home + name), text); }
  std::string Read(const std::wstring& name) const { return test::ReadText(CFileSpec(home + name)); }
  bool Has(const std::wstring& name) const { return GetFileStatus(home + name).has_value(); }
  bool Deliver() const { return DeliverShippedFiles(shipped, home, baseline); }

  const std::wstring shipped = HomeFolder() + L"shipped/";
  const std::wstring home = HomeFolder() + L"older/";
  const std::wstring baseline = HomeFolder() + L"baseline.txt";
};

TEST_F(HomeDelivery, GivesWhatANewVersionShipsButNeverOverwritesOrResettles) {
  ASSERT_TRUE(Deliver());
  EXPECT_EQ(Read(L"params/Krypton.ADP"), "krypton");
  EXPECT_FALSE(Has(L"params/Old.ADP")) << "the earlier version gave it, and the user has deleted it";
  EXPECT_FALSE(Has(L"tarvex.INI"));
  EXPECT_FALSE(Has(L"report.ini")) << "settings are never delivered";
  EXPECT_EQ(Read(L"samples/Mine.SMP"), "the user's own");
  EXPECT_EQ(Read(kReceivedFilesList), "params/Krypton.ADP\nparams/Old.ADP\nreport.ini\nsamples/Mine.SMP\ntarvex.INI\n");

  // What the user deletes stays deleted, and a later file comes once.
  CFileSpec(home + L"params/Krypton.ADP").Delete();
  Ship(L"models/Carbon.DF2", "kernel");
  ASSERT_TRUE(Deliver());
  EXPECT_FALSE(Has(L"params/Krypton.ADP"));
  EXPECT_EQ(Read(L"models/Carbon.DF2"), "kernel");
  Keep(L"models/Carbon.DF2", "edited");
  ASSERT_TRUE(Deliver());
  EXPECT_EQ(Read(L"models/Carbon.DF2"), "edited");
}

TEST_F(HomeDelivery, TriesAFailedCopyAgainAtTheNextStart) {
  {
    test::FaultyFiles files;
    files.RestrictTo(L"Krypton");
    files.Inject(test::FaultyFiles::EFault::FailOnce);
    EXPECT_FALSE(Deliver());
    EXPECT_THAT(Read(kReceivedFilesList), testing::Not(testing::HasSubstr("Krypton")));
  }
  CFileSpec(home + L"params/Krypton.ADP").Delete();  // What a failed copy may leave.
  ASSERT_TRUE(Deliver());
  EXPECT_EQ(Read(L"params/Krypton.ADP"), "krypton");
}

TEST(HomeFolder, ListsAllThatItWasGivenWhenNew) {
  const std::wstring fresh = HomeFolder();
  for (const SFileStatus& entry : ListFolder(fresh)) std::filesystem::remove_all(ToUtf8(fresh + entry.name));
  ASSERT_TRUE(PrepareHomeFolder());
  const std::string list = test::ReadText(CFileSpec(fresh + kReceivedFilesList));
  EXPECT_THAT(list, testing::HasSubstr("params/Krypton.ADP\n"));
  EXPECT_THAT(list, testing::HasSubstr("tarvex.INI\n"));
}

}  // namespace
