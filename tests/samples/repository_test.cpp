#include "texts/repository.h"

#include <gmock/gmock.h>

#include "foundation/option_flags.h"
#include "foundation/profile.h"
#include "foundation/storage/storage_hooks.h"
#include "platform/file_system.h"
#include "samples/repository/ui/cache_rebuild_editor.h"
#include "samples/repository/ui/level_name_editor.h"
#include "samples/repository/ui/repository_add_editor.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"

namespace {

using test::Hex;
using test::HomeFile;
using testing::ElementsAre;
using Add = CRepositoryAddEditor;
using Names = CLevelNameEditor;

CFileSpec InRoot(const CStr& name = {}) { return HomeFile(L"repository/sample/" + name); }

class RepositoryTest : public testing::Test {
 protected:
  RepositoryTest() {
    SetOption(EOption::LogonAndAudit);
    GetStorageHooks().writeAuditLine = [this](const CStr& line) { audit.push_back(line); };
    for (const wchar_t* folder : {L"Catalysts/Nickel", L"Catalysts/Platinum", L"Zeolites", L"tvx_samp/example"}) {
      MakeFolders(InRoot(folder).GetPath());
    }
    test::WriteFile(InRoot(L"Catalysts/notes.txt"), "");
    CRepositoryMap(InRoot()).Generate();
    EXPECT_EQ(messages.Count(text::RepositoryMapUnreadable), 1);
    messages.Clear();
    folders.samples.SetFolder(InRoot(L"Catalysts/Platinum/").GetPath());
  }

  void AddEntry(const QString& category, const QString& subcategory) {
    ui.OnDialog([&] {
      ui.Enter(Add::CategoryName, category);
      ui.Enter(Add::SubcategoryName, subcategory);
      ui.Enter(Add::SequenceNumber, "500");
      ui.Press(form::OkButton);
    });
    EXPECT_TRUE(Add(nullptr).RunModal());
  }

  static CStr KeyOf(const CStr& folder) { return CRepositoryMap(InRoot()).GetLevelKey(InRoot(folder).GetPath()); }

  test::CapturedMessages messages;
  test::DataFolders folders;
  Driver ui;
  std::vector<CStr> audit;
};

TEST_F(RepositoryTest, TheMapFollowsTheFoldersAndRefusesDuplicates) {
  EXPECT_EQ(KeyOf(L"Catalysts/Platinum"), L"Catalysts/Platinum:");
  EXPECT_EQ(KeyOf(L"Catalysts"), L"");
  EXPECT_EQ(KeyOf(L"../Catalysts/Platinum"), L"");

  const size_t size = test::ReadFile(InRoot(L"rep_map.tvx")).size();
  Files().Remove(InRoot(L"Catalysts/Nickel").GetPath());
  Files().Remove(InRoot(L"Zeolites").GetPath());
  CRepositoryMap map(InRoot());
  EXPECT_EQ(map.GetTopLevels().GetCount(), 2);
  EXPECT_EQ(map.GetFolderPath(0, 0), InRoot(L"Catalysts/Platinum/"));
  EXPECT_LT(test::ReadFile(InRoot(L"rep_map.tvx")).size(), size);

  EXPECT_EQ(map.AddTopLevel(L"Catalysts", L"Other"), CRepositoryMap::kRefused);
  EXPECT_EQ(map.AddFileMap(0, L"other", L"Platinum"), CRepositoryMap::kRefused);
  EXPECT_EQ(messages.Count(text::RepositoryFolderTaken), 1);
  EXPECT_EQ(messages.Count(text::RepositoryLabelTaken), 1);
}

TEST_F(RepositoryTest, AnOlderMapIsReadAndWrittenInThePresentLayout) {
  const std::string empty = "E0 0100 00000000";
  const auto letter = [](const std::string& hex) { return "E0 0100 04000000" + hex + "00 0000"; };
  const std::string blank = "01" + empty + empty;
  const std::string body = letter("31") + letter("32") + "01 0100 0000" + blank + "01 0000 0000" + blank +  //
                           "01" + letter("41") + letter("42") + "01 0100 0000" + blank +                    //
                           "01" + letter("78") + letter("79");
  const CFileSpec file = HomeFile(L"old/rep_map.tvx");
  test::WriteFile(file, Hex("01 5245504F5349544F5259204D4150" + body));
  MakeFolders(HomeFile(L"old/A/x").GetPath());

  EXPECT_EQ(CRepositoryMap(file).GetLevelKey(HomeFile(L"old/A/x/").GetPath()), L"B/y:");
  const std::string tag = "E0 0100 1E000000 5200450050004F005300490054004F005200590020004D0041005000 0000";
  EXPECT_EQ(test::ReadFile(file), Hex("02" + tag + body));

  test::WriteFile(file, Hex("01 5845504F5349544F5259204D4150" + body));
  CRepositoryMap wrongTag(file);
  EXPECT_FALSE(wrongTag.IsValid() || wrongTag.Save());
  EXPECT_EQ(messages.Count(text::RepositoryMapInvalid), 1);
}

TEST_F(RepositoryTest, AddsCategoriesAndSubcategoriesInNumberedFolders) {
  AddEntry("Carbons", "Coconut");
  AddEntry("carb", "Coal");
  EXPECT_EQ(KeyOf(L"00000001/00000001"), L"Carbons/Coconut:");
  EXPECT_EQ(KeyOf(L"00000001/00000002"), L"Carbons/Coal:");
  EXPECT_EQ(folders.manager.GetSequenceNumber(InRoot(L"00000001/00000002/")), 500);
  EXPECT_EQ(audit.back(), L"Added to the repository: Category Carbons Subcategory Coal");
  EXPECT_TRUE(messages.Shown().empty());

  AddEntry("carb", "Coal");
  EXPECT_EQ(messages.Count(text::RepositoryLabelTaken), 1);
  EXPECT_FALSE(InRoot(L"00000001/00000003/").DirectoryExists());
}

TEST_F(RepositoryTest, TheAddDialogStartsAtTheCurrentFolderAndWantsANewPair) {
  ui.OnDialog([&] {
    EXPECT_EQ(ui.Text(Add::Subcategories), "Platinum");
    EXPECT_EQ(ui.Text(Add::CategoryName), "Catalysts");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Type(Add::SubcategoryName, "Nickel");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Choose(Add::Categories, "Zeolites");
    EXPECT_FALSE(ui.IsEnabled(Add::Subcategories));
    EXPECT_TRUE(ui.IsEnabled(form::OkButton));
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(Add(nullptr).RunModal());
}

TEST_F(RepositoryTest, FromAFolderOutsideItNewFoldersStillGoIntoTheRepository) {
  folders.samples.SetFolder(HomeFile(L"samples/").GetPath());
  AddEntry("Zeolites", "ZSM-5");
  EXPECT_EQ(messages.Count(text::RepositoryFolderUnknown), 1);
  EXPECT_EQ(folders.samples.GetFolderText(), InRoot(L"tvx_samp/example/").GetPath());
  EXPECT_EQ(KeyOf(L"Zeolites/00000001"), L"Zeolites/ZSM-5:");
}

TEST_F(RepositoryTest, OnlyAConfirmedRebuildLetsACopiedFileIn) {
  const CFileSpec copy = InRoot(L"Catalysts/Platinum/copy.SMP");
  test::WriteFile(copy, test::ReadFile(folders.AddFile(L"samples/a.SMP", L"Copied")));
  const auto listedAfter = [&](EMessageAnswer answer) {
    messages.AnswerNext(answer);
    ui.OnDialog([&] { ui.Press(form::OkButton); });
    EXPECT_TRUE(CCacheRebuildEditor(nullptr, L"ada", L"Note: ").RunModal());
    FileSelectorItems items;
    folders.manager.QueryDirectory(copy, items);
    return items.size();
  };
  EXPECT_EQ(listedAfter(EMessageAnswer::No), 0u);
  audit.clear();
  EXPECT_EQ(listedAfter(EMessageAnswer::Yes), 1u);
  EXPECT_THAT(audit, ElementsAre(L"Note: File list rebuilt by ada"));
}

TEST_F(RepositoryTest, EachLevelNameFormWritesTheSettingsThatItShows) {
  const auto setting = [](const CStr& key) {
    return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, key, L"absent");
  };
  test::WriteFile(GetSettingsFile(), "[private]\nPrompt2=Operator\nOmit3=yes\n");
  ui.OnDialog([&] {
    EXPECT_EQ(ui.Text(Names::Prompt2), "Operator");
    ui.Enter(Names::LevelName1, "Project");
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(Names(nullptr, Names::ShortForm).RunModal());
  EXPECT_EQ(CRepositoryMap(InRoot()).GetLevelName1(), L"Project");
  EXPECT_THAT((std::vector{setting(L"Omit2"), setting(L"Omit3"), setting(L"Omit4"), setting(L"UserParameter1")}),
              ElementsAre(L"No", L"Yes", L"absent", L"absent"));

  ui.OnDialog([&] {
    ui.Type(Names::Parameter2, "Batch");
    ui.SetChecked(Names::OmitParameter3, true);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(Names(nullptr, Names::FullForm).RunModal());
  EXPECT_THAT((std::vector{setting(L"Omit4"), setting(L"UserParameter2"), setting(L"OmitUserParam3")}),
              ElementsAre(L"Yes", L"Batch", L"Yes"));
}

}  // namespace
