#include "foundation/storage/attribute_directory.h"

#include <chrono>
#include <filesystem>

#include "foundation/option_flags.h"
#include "foundation/storage/sql_database.h"
#include "foundation/storage/storage_hooks.h"
#include "storage_fixture.h"
#include "texts/storage.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Names = std::vector<CStr>;

class FolderCache : public StorageTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.CreateDirectory());
    files.RestrictTo(L".SMP");
    Restart();
  }

  void Restart() {
    program = std::make_unique<CFileManager>(L"5917");
    program->SetAcceptedFileIds({{attribute::Creator, L"5917"}});
  }

  /// Copies a file into the folder from outside, so that the cache knows nothing of it.
  void Add(const CStr& name, const AttributeValues& attributes = {{attribute::Creator, L"5917"}}) {
    other.Delete();
    CSubsetFile* file = Open(other);
    file->SetAttributes(attributes);
    ASSERT_TRUE(file->CreateOnDisk() && file->WriteAttributes());
    manager.CloseFile(nullptr, file);
    WriteFile(folder.WithFileName(name), ReadFile(other));
  }

  Names List(const AttributeValues& include = {}, const AttributeValues& exclude = {}) {
    const int opens = files.Opens();
    EXPECT_EQ(program->QueryDirectory(folder, items, include, exclude), EQueryResult::Ok);
    opened = files.Opens() - opens;
    Names names;
    for (const CFileSelectorItem& item : items) names.push_back(item.fileName);
    return names;
  }

  Names Select(std::string_view sql) {
    SqlDatabase connection(database.GetPath(), SqlDatabase::EMode::Read);
    Names values;
    for (SqlStatement row = connection.Prepare(sql); row.Next();) values.push_back(row.Text(0));
    return values;
  }

  void SetTime(const CStr& name, std::int64_t seconds) {
    fs::last_write_time(folder.WithFileName(name).GetPath().ToUtf8(),
                        std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds))));
  }

  const CFileSpec folder = HomeFile(L"data/");
  const CFileSpec database = folder.WithFileName(L"TVXDIR.DB3");
  std::unique_ptr<CFileManager> program;
  FileSelectorItems items;
  int opened = 0;
};

TEST_F(FolderCache, OpensOnlyFilesThatChanged) {
  constexpr std::int64_t kYear2100 = 4'102'444'800;
  const CStr hostile = L"o'x'); DROP TABLE Attributes; --.SMP";
  Add(L"a.SMP", {{attribute::Creator, L"5917"}, {attribute::Status, L"2"}, {attribute::Description, L"Pt"}});
  Add(hostile);
  SetTime(L"a.SMP", kYear2100);
  EXPECT_EQ(List(), (Names{L"a.SMP", hostile}));
  EXPECT_EQ(opened, 2);
  EXPECT_FALSE(folder.WithFileName(L"TVXDIR.DB3-journal").Exists()) << "the cache leaves a file in the user's folder";

  Restart();
  EXPECT_EQ(List(), (Names{L"a.SMP", hostile}));
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(std::tuple(items[0].GetPath(), items[0].description, items[0].status, items[0].time),
            std::tuple(folder.WithFileName(L"a.SMP"), CStr(L"Pt"), 2, kYear2100));
  EXPECT_EQ(Select("SELECT FileName FROM LastModified ORDER BY 1").at(1), L"o*x*); DROP TABLE Attributes; --.SMP");

  SetTime(hostile, 1000);
  ASSERT_TRUE(folder.WithFileName(L"a.SMP").Delete());
  EXPECT_EQ(List(), Names{hostile});
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Select("SELECT Value FROM Attributes WHERE FileName = 'a.SMP'"), Names{});
}

TEST_F(FolderCache, ReadAheadServesTheFirstListingUnlessTheDatabaseChangedSince) {
  Add(L"a.SMP", {{attribute::Creator, L"5917"}, {attribute::Description, L"Pt"}});
  Add(L"b.SMP");
  List();

  // Read ahead, the listing needs the database no more: another instance may lock it meanwhile.
  Restart();
  CFAttrDirectory::ReadAhead({folder}).wait();
  {
    SqlDatabase otherInstance(database.GetPath(), SqlDatabase::EMode::ReadWrite);
    ASSERT_TRUE(otherInstance.Run("BEGIN EXCLUSIVE"));
    EXPECT_EQ(List(), (Names{L"a.SMP", L"b.SMP"}));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(messages.Count(text::FolderCacheFailed), 0);
  }

  // Changed after it was read ahead, the database is read again.
  Restart();
  CFAttrDirectory::ReadAhead({folder}).wait();
  {
    SqlDatabase otherInstance(database.GetPath(), SqlDatabase::EMode::ReadWrite);
    ASSERT_TRUE(otherInstance.Run("UPDATE Attributes SET Value = 'Pd' WHERE FileName = 'a.SMP' AND AttributeID = ?",
                                  attribute::Description));
  }
  List();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].description, L"Pd");
  EXPECT_EQ(opened, 0);
}

TEST_F(FolderCache, SavingUpdatesIt) {
  const CFileSpec file = folder.WithFileName(L"new.SMP");
  GetStorageHooks().getPendingAttribute = [](const CFileSpec&, AttributeId) { return L"pending"; };
  Document document(program.get(), file, EAccessMode::Edit);
  EXPECT_EQ(program->GetFileAttribute(file, attribute::Description), L"pending");
  document.text = "saved";
  ASSERT_TRUE(document.Save());
  EXPECT_EQ(manager.GetFileAttribute(file, attribute::Description), L"saved");
  EXPECT_FALSE(folder.WithFileName(L"TVXDIR.DB3-journal").Exists());
  GetStorageHooks() = {};
}

TEST_F(FolderCache, FiltersAndKeepsQuietAboutForeignFiles) {
  Add(L"Own.SMP", {{attribute::Creator, L"5917"}, {attribute::Status, L"8"}});
  Add(L"sister.SMP", {{attribute::Creator, L"6190"}, {attribute::Status, L"1"}, {attribute::Origin, L"x"}});
  WriteFile(folder.WithFileName(L"cut.SMP"), ByteSpan(ReadFile(other)).first(100));
  WriteFile(folder.WithFileName(L"notes.txt"), "text");
  WriteFile(HomeFile(L"data/sub.SMP/inner.SMP"), ReadFile(other));
  Store(folder.WithFileName(L"unit.cfg"), {{1020, "no attributes"}});
  Add(L"own.SMP");
  program->SetDefaultFilePath(other, 501);  // Whose attributes the configuration file must not be listed with.

  EXPECT_EQ(List().size(), 1u) << "names that differ in case are listed once";
  EXPECT_EQ(List({{attribute::Status, L"1"}}, {{attribute::Status, L"8"}}), Names{L"own.SMP"});
  EXPECT_EQ(List({{attribute::Creator, L"6190"}}, {{attribute::Creator, L"5917"}}), Names{L"sister.SMP"});
  EXPECT_EQ(List({{attribute::Creator, L""}}, {{attribute::Origin, L""}}).size(), 1u);
  EXPECT_EQ(messages.Shown(), Names{});
  EXPECT_EQ(program->QueryDirectory(HomeFile(L"absent/"), items), EQueryResult::NoFolder);
}

TEST_F(FolderCache, ListsEveryFolderOfALibrary) {
  Add(L"a.SMP");
  const CFileSpec second = HomeFile(L"second/b.SMP");
  ASSERT_TRUE(program->EnsureDirectory(second));
  WriteFile(second, ReadFile(other));
  GetStorageHooks().getLibraryFolders = [&](const CFileSpec&) { return std::vector{folder, second}; };
  EXPECT_EQ(List(), (Names{L"a.SMP", L"b.SMP"}));
  EXPECT_EQ(items.at(1).GetPath(), second);
  GetStorageHooks() = {};
}

TEST_F(FolderCache, AsksBeforeReadingThe102ndFile) {
  Add(L"0.SMP");
  for (int number = 1; number < 205; ++number)
    WriteFile(folder.WithFileName(CStr::FromInt(number) + L".SMP"), ReadFile(other));
  messages.AnswerNext(EMessageAnswer::No);
  EXPECT_EQ(List().size(), 101u);
  messages.AnswerNext(EMessageAnswer::Yes);
  EXPECT_EQ(List().size(), 205u);
  EXPECT_EQ(messages.Count(text::ContinueReadingFiles), 2);
}

TEST_F(FolderCache, SequenceNumberComesFromTheLegacyCacheAndLasts) {
  const CFileSpec legacy = folder.WithFileName(L"CACHE.TVX");
  WriteFile(legacy, "TVX ATTRIBUTES\0\x2A\0\0\0 and more"s);
  program->IncrementSequenceNumber(folder);
  EXPECT_FALSE(legacy.Exists());
  Restart();
  program->RefreshFolder(folder);
  EXPECT_EQ(Select("SELECT Value FROM Attributes WHERE FileName = 'TVXDIR.DB3' AND AttributeID = 5"), Names{L"43"});
  EXPECT_EQ(program->GetSequenceNumber(HomeFile(L"absent/")), 100'000);
}

TEST_F(FolderCache, CorruptDatabaseIsBegunAnew) {
  Add(L"a.SMP");
  WriteFile(database, Pattern(5000, 1));
  EXPECT_EQ(List(), Names{L"a.SMP"});
  EXPECT_EQ(Select("SELECT FileName FROM LastModified"), Names{L"a.SMP"});
}

TEST_F(FolderCache, LockedDatabaseIsKeptAndNotWaitedFor) {
  Add(L"a.SMP");
  List();
  Add(L"b.SMP");
  Restart();
  {
    SqlDatabase otherInstance(database.GetPath(), SqlDatabase::EMode::ReadWrite);
    ASSERT_TRUE(otherInstance.Run("BEGIN EXCLUSIVE"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(List(), (Names{L"a.SMP", L"b.SMP"}));
    EXPECT_TRUE(Document(program.get(), folder.WithFileName(L"c.SMP"), EAccessMode::Edit).Save());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
  EXPECT_EQ(Select("SELECT FileName FROM LastModified"), Names{L"a.SMP"});
  EXPECT_EQ(messages.Count(text::FolderCacheFailed), 1);
  EXPECT_EQ(messages.Shown(), Names{});
  List();
  EXPECT_EQ(Select("SELECT FileName FROM LastModified").size(), 3u);
}

TEST_F(FolderCache, ReadOnlyArchiveIsCachedInMemory) {
  Add(L"a.SMP");
  fs::permissions(folder.GetPath().ToUtf8(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(List(), Names{L"a.SMP"});
  List();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(Blob(program.get(), folder.WithFileName(L"a.SMP"), EAccessMode::Read).IsLoaded());
  EXPECT_FALSE(database.Exists());
  EXPECT_EQ(messages.Shown(), Names{});
  fs::permissions(folder.GetPath().ToUtf8(), fs::perms::owner_all);
}

TEST_F(FolderCache, InAuditModeOnlyTheProgramsOwnSavesCount) {
  Names trail;
  GetStorageHooks().secureFile = [&](const CFileSpec& file) { return trail.push_back(file.GetFileName()), 0; };
  GetStorageHooks().writeAuditLine = [&](const CStr& line) { trail.push_back(line); };
  SetOption(EOption::LogonAndAudit);
  const CFileSpec own = folder.WithFileName(L"own.SMP");
  EXPECT_TRUE(Document(program.get(), own, EAccessMode::Edit).Save());
  EXPECT_EQ(trail, (Names{L"TVXDIR.DB3", L"New directory database created " + database.GetCanonicalPath()}));

  WriteFile(folder.WithFileName(L"smuggled.SMP"), ReadFile(own));
  EXPECT_EQ(List(), Names{L"own.SMP"});
  own.Delete();
  EXPECT_EQ(List(), Names{});
  EXPECT_EQ(Select("SELECT DISTINCT FileName FROM Attributes WHERE AttributeID = 0"), Names{L"own.SMP"});
  ClearOption(EOption::LogonAndAudit);
  GetStorageHooks() = {};
}

}  // namespace
}  // namespace test
