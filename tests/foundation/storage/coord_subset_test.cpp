#include <cerrno>
#include <filesystem>

#include "foundation/storage/file_type_data.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/storage_hooks.h"
#include "foundation/storage/subset_registry.h"
#include "storage_fixture.h"
#include "texts/storage.h"

namespace test {
namespace {

namespace fs = std::filesystem;

using Subsets = StorageTest;

void MakeReadOnly(const CFileSpec& file) { fs::permissions(file.GetPath().ToUtf8(), fs::perms::owner_read); }

TEST_F(Subsets, TwoSpellingsShareOneFileWithOneWriter) {
  fs::create_directory_symlink(path.GetDirectory().ToUtf8(), HomeFile(L"link").GetPath().ToUtf8());
  const CFileSpec respelled = HomeFile(L"link/./run.SMP");
  auto editor = std::make_unique<Document>(&manager, path, EAccessMode::Edit);
  editor->data.text = "unsaved";

  Document second(&manager, respelled, EAccessMode::Edit);
  EXPECT_FALSE(second.IsLoaded() || second.data.IsLoaded());
  EXPECT_FALSE(second.ReportOpenStatus());
  EXPECT_EQ(messages.Count(text::FileInUse), 1);

  auto reader = std::make_unique<Document>(&manager, respelled, EAccessMode::Read);
  EXPECT_EQ(reader->GetSubsetFile(), editor->GetSubsetFile());
  EXPECT_EQ(reader->data.text, "unsaved");
  EXPECT_FALSE(reader->Save());
  EXPECT_FALSE(path.Exists());

  editor.reset();
  EXPECT_EQ(reader->GetSubsetFile()->GetUseCount(), 1);
  EXPECT_TRUE(Document(&manager, path, EAccessMode::Edit).IsLoaded());
  reader.reset();
  EXPECT_FALSE(manager.IsFileRegistered(path));
}

class Listener final : public CBaseKQI {
 public:
  Listener(CFileManager& manager, const CSubsetKey& key, EAnswer reply, EAccessMode mode = EAccessMode::Use)
      : CBaseKQI(&manager) {
    manager.RegisterSubsetUse(this, key, mode);
    answer = reply;
  }
  void NotifyChange(const CSubsetKey&, CBaseRequest&) override {
    ++notices;
    victim.reset();
  }
  EAnswer MatchRequest(const CSubsetKey&, CBaseRequest& request) override {
    return request.GetKind() == ERequestKind::Open ? EAnswer::NotConcerned : answer;
  }

  EAnswer answer = EAnswer::NotConcerned;
  int notices = 0;
  std::unique_ptr<Listener> victim;
};

TEST_F(Subsets, RequestsGetTheirThreeAnswers) {
  const CSubsetKey key(501, path);
  CBaseRequest request(ERequestKind::IsComplete);
  Listener sender(manager, key, EAnswer::Refused);
  Listener passive(manager, key, EAnswer::Refused, EAccessMode::Passive);
  Listener elsewhere(manager, key.WithType(502), EAnswer::Refused);
  EXPECT_EQ(manager.Query(&sender, key, request), EAnswer::NotConcerned);

  Listener first(manager, key, EAnswer::Accepted);
  first.victim = std::make_unique<Listener>(manager, key, EAnswer::NotConcerned);
  EXPECT_EQ(manager.Query(&sender, key, request), EAnswer::Accepted);
  EXPECT_EQ(manager.Query(&elsewhere, key, request), EAnswer::Refused);
  first.victim->answer = EAnswer::Refused;
  EXPECT_EQ(manager.Query(&sender, key, request), EAnswer::Refused);

  manager.Notify(&elsewhere, key, request);
  manager.Notify(&sender, key, request);  // The first addressee destroys the second.
  EXPECT_EQ(first.notices, 1);
  EXPECT_EQ(sender.notices + passive.notices + elsewhere.notices, 0);
}

TEST(Requests, CarryOnlyWhatFits) {
  CodeRequest codes(2, ERequestKind::GetStatus);
  codes.SetCodes(8, std::array{1, 2, 3});
  EXPECT_EQ(codes.GetCode(), 8);
  EXPECT_EQ(std::vector(codes.GetValues().begin(), codes.GetValues().end()), (std::vector{1, 2}));
  EXPECT_EQ(UnionRequest(3, std::array{0.5F}).GetNumbers().values, std::vector{0.5});
  EXPECT_EQ(UnionRequest(L"text").GetNumbers().code, 0);
}

TEST_F(Subsets, MissingSubsetComesFromTheDefaultFileButADamagedOneDoesNot) {
  Store(other, {{102, "private"}, {502, "usual conditions"}, {504, "usual data"}});
  Open(other)->SetAttribute(attribute::Origin, L"Default");
  ASSERT_TRUE(Open(other)->WriteAttributes());
  manager.SetDefaultFilePath(other, 501);
  EXPECT_TRUE(manager.IsDefaultFile(other));

  Store(path, {{504, "measured"}});
  std::string bytes = ReadText(path);
  bytes[bytes.find("measured") - 1] = 9;  // A version from the future.
  WriteFile(path, bytes);

  Document document(&manager, path, EAccessMode::Edit);
  EXPECT_EQ(document.text, "default");
  EXPECT_EQ(document.conditions.text, "usual conditions");
  EXPECT_EQ(document.GetSubsetFile()->GetAttribute(attribute::Origin), L"Default");
  EXPECT_EQ(Blob(&document, 102).text, "default");
  EXPECT_EQ(document.data.text, "default");
  EXPECT_EQ(messages.Count(text::RecordUnreadable), 1);
}

TEST_F(Subsets, SavingElsewhereRebindsARootWithItsParts) {
  Store(path, {{504, "stored"}});
  Document document(&manager, path, EAccessMode::Update);
  document.data.text = "saved";
  ASSERT_TRUE(document.SaveTo(other));
  EXPECT_EQ(document.data.GetFileSpec(), other);
  EXPECT_EQ(document.GetAccessMode(), EAccessMode::Update);
  EXPECT_FALSE(manager.IsFileRegistered(path));

  ASSERT_TRUE(document.Rebind(path, EAccessMode::Scratch));
  document.data.text = "unsaved";
  EXPECT_EQ(Document(&manager, path, EAccessMode::Read).data.text, "unsaved");
  EXPECT_EQ(Document(&manager, other, EAccessMode::Read).data.text, "saved");
  EXPECT_FALSE(document.Save());
  ASSERT_TRUE(document.SaveTo(other));
  EXPECT_EQ(document.GetAccessMode(), EAccessMode::Edit);
}

TEST_F(Subsets, SavingAChildOrADefaultDocumentElsewhereIsACopy) {
  Document document(&manager, path, EAccessMode::Edit);
  document.conditions.text = "conditions";
  ASSERT_TRUE(document.conditions.SaveTo(other));
  EXPECT_EQ(ReadContents(other), (Contents{{502, "conditions"}}));
  EXPECT_EQ(document.conditions.GetRoot(), &document);

  GetStorageHooks().getOpenSubset = [&](SubsetType) { return &document; };
  ASSERT_TRUE(document.SaveTo(other));
  EXPECT_EQ(document.GetFileSpec(), path);
  EXPECT_FALSE(manager.IsFileRegistered(other));
  GetStorageHooks() = {};
}

TEST_F(Subsets, SavingOntoAProtectedOrBusyFileFails) {
  Document document(&manager, path, EAccessMode::Edit);
  Store(other, {{501, "theirs"}});
  {
    Blob editor(&manager, other, EAccessMode::Edit);
    EXPECT_FALSE(document.SaveTo(other));
    EXPECT_EQ(document.GetFileError(), file_error::InUse);
  }
  MakeReadOnly(other);
  EXPECT_FALSE(document.SaveTo(other));
  EXPECT_EQ(document.GetFileError(), EACCES);
  EXPECT_EQ(ReadContents(other), (Contents{{501, "theirs"}}));

  Blob reader(&manager, other, EAccessMode::Read);
  EXPECT_TRUE(Blob(&manager, other, EAccessMode::Inspect).IsLoaded());
  EXPECT_FALSE(Blob(&manager, other, EAccessMode::Edit).IsLoaded());
  EXPECT_EQ(manager.GetState(), EACCES);
}

TEST_F(Subsets, AFileOpenedReadOnlyForWantOfTheRightIsWrittenOnceItMayBeAndOneOpenedSoOnPurposeIsNot) {
  Store(other, {{501, "theirs"}});
  MakeReadOnly(other);
  const Blob reader(&manager, other, EAccessMode::Read);  // It holds the file open, as one that may not be written.
  EXPECT_FALSE(Blob(&manager, other, EAccessMode::Edit).IsLoaded());
  EXPECT_EQ(manager.GetState(), EACCES);

  fs::permissions(other.GetPath().ToUtf8(), fs::perms::owner_read | fs::perms::owner_write);
  Blob writer(&manager, other, EAccessMode::Edit);
  ASSERT_TRUE(writer.IsLoaded());
  EXPECT_EQ(writer.text, "theirs");
  writer.text = "mine";
  EXPECT_TRUE(writer.Save());
  EXPECT_EQ(ReadContents(other), (Contents{{501, "mine"}}));

  Store(path, {{501, "read"}});
  ASSERT_NE(Open(path, EOpenType::ReadOnly), nullptr);
  EXPECT_FALSE(Blob(&manager, path, EAccessMode::Edit).IsLoaded());
  EXPECT_EQ(manager.GetState(), EACCES);
}

TEST_F(Subsets, AQuietSaveElsewhereShowsNoFailureAndKeepsTheBinding) {
  Document document(&manager, path, EAccessMode::Edit);
  ASSERT_TRUE(document.Save());
  const CFileSpec gone = HomeFile(L"gone/other.SMP");
  files.RestrictTo(L"other.SMP");
  files.Inject(FaultyFiles::EFault::FailFromThenOn);
  // The plain save shows the file layer's message; the quiet one keeps only the error.
  EXPECT_FALSE(document.SaveTo(other));
  EXPECT_EQ(messages.Shown().size(), 1U);
  messages.Clear();
  for (const CFileSpec& target : {other, gone}) {
    EXPECT_FALSE(SaveQuietly(document, target)) << target.GetPath();
    EXPECT_NE(document.GetFileError(), 0) << target.GetPath();
    EXPECT_EQ(document.GetFileSpec(), path);
    EXPECT_FALSE(target.Exists());
  }
  EXPECT_TRUE(messages.Shown().empty());
  files.Heal();
  ASSERT_TRUE(SaveQuietly(document, other));
  EXPECT_EQ(document.GetFileSpec(), other);
  // Only while the save lasts: a later failure of the same file is shown again.
  files.Inject(FaultyFiles::EFault::FailFromThenOn);
  document.text = "changed";
  EXPECT_FALSE(document.Save());
  EXPECT_EQ(messages.Shown().size(), 1U);
}

TEST_F(Subsets, ReadingAnotherFileKeepsTheBinding) {
  Store(other, {{501, "root"}, {502, "imported"}, {504, "data"}});
  Document document(&manager, path, EAccessMode::Edit);
  EXPECT_TRUE(document.ReadFrom(other));
  EXPECT_EQ(document.conditions.text, "imported");
  EXPECT_EQ(document.GetFileSpec(), path);
  EXPECT_FALSE(manager.IsFileRegistered(other));
  EXPECT_FALSE(document.ReadFrom(CapturedMessages::LogFile()));
  EXPECT_EQ(document.GetFileError(), file_error::NotASubsetFile);
}

TEST_F(Subsets, CopiesOutliveTheirOriginal) {
  auto document = std::make_unique<Document>(&manager, path, EAccessMode::Edit);
  const Blob root = *document;
  const Blob part = document->data;
  EXPECT_EQ(document->FindChild(504), &document->data);
  EXPECT_EQ(part.GetAccessMode(), EAccessMode::Edit);
  document.reset();
  EXPECT_EQ(root.GetFileSpec(), path);
  EXPECT_EQ(part.GetSubsetFile(), nullptr);
}

TEST_F(Subsets, FeaturesFollowTheProductThatMadeTheFile) {
  BuildProductFeatureTable(L"5917");
  SelectProductFeatures(L"unknown");
  const auto features = [&](const wchar_t* program, const wchar_t* creator, const wchar_t* product) {
    CFileManager own(program, true);
    own.SetCreatorName(300, L"8261 Ligar");
    own.OpenFile(nullptr, path, EAccessMode::Read, false, EOpenType::Create)
        ->SetAttributes({{attribute::Creator, creator}, {attribute::CreatorProduct, product}});
    const Document document(&own, path, EAccessMode::Read);
    return std::pair(document.data.HasFeature(EFeature{4107}), document.data.HasFeature(EFeature{4108}));
  };
  EXPECT_EQ(features(L"5917", L"", L""), std::pair(true, false));
  EXPECT_EQ(features(L"5917", L"8261 Ligar", L""), std::pair(false, true));
  EXPECT_EQ(features(L"5917", L"6190", L""), std::pair(true, false)) << "not a creator known here";
  EXPECT_EQ(features(L"5917", L"nobody", L""), std::pair(false, false));
  EXPECT_EQ(features(L"Lumeno", L"5917", L"6190"), std::pair(false, true));
}

TEST_F(Subsets, RegistryOpensTheTypeThatFitsBest) {
  const std::pair<SubsetType, int> priorities[] = {{320, 1}, {341, 4}, {501, 3}, {502, 2}, {503, 1}, {725, 9}};
  for (const auto& entry : priorities) {
    const auto create = [type = entry.first](CFileManager* owner, const CFileSpec& file, EAccessMode mode) {
      return std::make_unique<Blob>(owner, file, mode, type);
    };
    EXPECT_TRUE(RegisterSubsetCreator(entry.first, create, ESubsetPriority{entry.second}));
  }
  EXPECT_FALSE(RegisterSubsetCreator<Document>(501, ESubsetPriority::Method));

  const std::pair<SubsetType, int> addedAndBest[] = {{705, 0},   {320, 320}, {503, 503}, {502, 502},
                                                     {725, 725}, {501, 501}, {341, 341}};
  for (const auto& [added, best] : addedAndBest) {
    Store(path, {{added, "x"}});
    const auto subset = OpenBestCoordSubset(&manager, path, EAccessMode::Edit);
    EXPECT_EQ(subset ? subset->GetTypeId() : 0, best);
  }

  const auto created = CreateCoordSubset(&manager, 501, other, EAccessMode::Edit);
  EXPECT_EQ(created->GetSubsetFile()->GetAttribute(attribute::CreatorProduct), L"5917");
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(CreateCoordSubset(&manager, 501, HomeFile(L"absent/new.SMP"), EAccessMode::Edit)->IsLoaded());
  EXPECT_EQ(messages.Count(text::FolderOfFileMissing), 1);
}

TEST(FileTypes, AreFoundInTableOrder) {
  EXPECT_EQ(CFileTypeData::FindByPattern(L"/a/b.dav-529").type, EFileType{20});
  EXPECT_EQ(CFileTypeData::FindByPattern(L"*.xyz").type, EFileType::None);
  EXPECT_EQ(CFileTypeData::FindByFileName(L"list.lst").type, EFileType{14});
  EXPECT_EQ(CFileTypeData::FindByNumber(EFileType{19}).type, EFileType::None);
  EXPECT_STREQ(CFileTypeData::Lookup(EFileCategory{2}).pattern, L"*.DEG");
}

}  // namespace
}  // namespace test
