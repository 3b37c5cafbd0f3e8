#include <cerrno>

#include "foundation/storage/free_list.h"
#include "platform/clock.h"
#include "storage_fixture.h"
#include "texts/storage.h"

namespace test {
namespace {

using namespace std::string_literals;

constexpr std::size_t kFirstSubset = 14'566;
constexpr std::size_t kDirectoryBody = 32 + 18 + 1;
constexpr std::size_t kFreeListBody = kDirectoryBody + 2 + 14'100 + 1;

Bytes Slice(const Bytes& bytes, std::size_t offset, std::size_t length) {
  return {bytes.begin() + offset, bytes.begin() + offset + length};
}

void Patch(const CFileSpec& path, std::size_t offset, ByteSpan patch) {
  Bytes bytes = ReadFile(path);
  std::ranges::copy(patch, bytes.begin() + offset);
  WriteFile(path, bytes);
}

std::string Dump(const CSubsetFile& file) { return file.Dump().ToUtf8(); }

using SubsetFile = StorageTest;

TEST_F(SubsetFile, NewFileHasExactlyTheseBytes) {
  CSubsetFile* file = Open(path);
  EXPECT_FALSE(path.Exists());
  ASSERT_TRUE(file->WriteSubset(Blob(501, "abc")));

  ByteWriter expected;
  const auto now = static_cast<std::int32_t>(GetClock().Now());
  expected.Raw(AsBytes("^vTVX##&&FS\0"s + "0200"));
  expected.Write(now, now, 32u, 14'516u);
  expected.Raw(AsBytes("SUBSET101\0\0\0"s));
  expected.Raw(Hex("6500 B4380000  02 0100  F501 E6380000 04000000"));
  expected.Zeros(1409 * 10);
  expected.Raw(Hex("01 3300 0200  FFFFFFFF 00000000  FFFFFF7F 00000000"));
  expected.Zeros(49 * 8);
  ASSERT_EQ(expected.Size(), kFirstSubset);
  expected.Raw(AsBytes("SUBSET501\0\0\0"s));
  expected.Raw(Hex("F501 04000000  01 616263"));
  EXPECT_EQ(ReadFile(path), expected.Data());
}

TEST_F(SubsetFile, UnchangedSizeLeavesLengthAndDirectoryAlone) {
  for (const std::size_t size : {10, 20'000}) {
    const CFileSpec file = HomeFile(CStr::FromInt(size) + L".SMP");
    Store(file, {{501, Pattern(size, 1)}, {502, "next"}});
    const Bytes before = ReadFile(file);
    Store(file, {{501, Pattern(size, 2)}});
    const Bytes after = ReadFile(file);
    EXPECT_EQ(after.size(), before.size());
    EXPECT_EQ(Slice(after, 0, kFirstSubset), Slice(before, 0, kFirstSubset));
    EXPECT_EQ(ReadContents(file), (Contents{{501, Pattern(size, 2)}, {502, "next"}}));
  }
}

TEST_F(SubsetFile, GrownSubsetFreesItsPlaceForTheNextThatFits) {
  Store(path, {{501, Pattern(99, 1)}, {502, "x"}});
  CSubsetFile* file = Open(path);
  const int writes = files.Writes();
  ASSERT_TRUE(file->WriteSubset(Blob(501, Pattern(9999, 1))));
  EXPECT_EQ(files.Writes() - writes, 3) << "the subset, the directory and the mark";
  EXPECT_EQ(Slice(ReadFile(path), kFirstSubset, 18), Hex("465245452020 310000000000 0100 64000000"));

  ASSERT_TRUE(file->WriteSubset(Blob(503, "123456789")));
  EXPECT_EQ(Dump(*file),
            "SubsetFile: \nContents:\n0\tID: 501\t14704\t10000\n1\tID: 502\t14684\t2\n2\tID: 503\t14566\t10\n"
            "FreeList:\n0\t-1\t0\n1\t14594\t90\n2\t2147483647\t0\n");
}

TEST(FreeList, MergesNeighboursAndTakesTheFirstFit) {
  CFreeList list;
  for (const std::uint32_t offset : {100, 300, 500, 400, 90, 200})
    list.Release(offset, offset == 90 ? 10 : offset == 100 ? 50 : 100);
  EXPECT_EQ(list.GetBlocks(), (std::vector<CFreeList::SFreeEntry>{{90, 60}, {200, 400}}));
  EXPECT_EQ(list.Allocate(401), 0u);
  EXPECT_EQ(list.Allocate(61), 200u);
  EXPECT_EQ(list.Allocate(60), 90u);
  EXPECT_EQ(list.GetBlocks(), (std::vector<CFreeList::SFreeEntry>{{261, 339}}));
}

TEST_F(SubsetFile, OldVersionWithTheOlderMagicOpensAndKeepsItsSignature) {
  const std::string signature = "C++ IS GOOD\0"s + "0100";
  ByteWriter old;
  old.Raw(AsBytes(signature));
  old.Write(0, 0, 32u, 603u, Padding{12});
  old.Raw(Hex("6500 5B020000  01 0100  F501 8D020000 03000000"));
  old.Write(Padding{590}, Padding{12});
  old.Raw(Hex("F501 03000000  01 6869"));
  WriteFile(path, old.Data());

  EXPECT_EQ(ReadContents(path), (Contents{{501, "hi"}}));
  Store(path, {{502, "new"}});
  Store(path, {{501, "longer"}});
  EXPECT_EQ(ReadContents(path), (Contents{{501, "longer"}, {502, "new"}}));
  EXPECT_TRUE(ReadText(path).starts_with(signature));
}

TEST_F(SubsetFile, RefusesEntry1411) {
  CSubsetFile* file = Open(path);
  for (SubsetType type = 200; type < 200 + 1410; ++type) ASSERT_TRUE(file->WriteSubset(Blob(type)));
  EXPECT_FALSE(file->WriteSubset(Blob(1999)));
  EXPECT_EQ(file->GetLastError(), file_error::DirectoryFull);
  EXPECT_EQ(messages.Count(text::DirectoryFull), 1);
  EXPECT_TRUE(file->WriteSubset(Blob(200, "a listed type may still grow")));
}

TEST_F(SubsetFile, OpenFailuresHaveTheirNumbers) {
  Store(other, {{501, "abc"}});
  const struct {
    std::size_t offset;
    const char* patch;
    int error;
  } cases[] = {
      {11, "01", file_error::NotASubsetFile},
      {13, "33", file_error::NotASubsetFile},
      {24, "FFFFFF7F", file_error::BeyondEnd},
      {32 + 12, "66", file_error::HeaderMismatch},
      {kDirectoryBody, "8305", file_error::RecordUnreadable},     // 1411 entries
      {kFreeListBody + 2, "3400", file_error::RecordUnreadable},  // 52 free blocks in 51 slots
      {kFreeListBody, "FFFF", file_error::RecordUnreadable},      // more slots than bytes
  };
  for (const auto& damage : cases) {
    WriteFile(path, ReadFile(other));
    Patch(path, damage.offset, Hex(damage.patch));
    EXPECT_EQ(Open(path), nullptr) << damage.offset;
    EXPECT_EQ(manager.GetState(), damage.error) << damage.offset;
  }
  EXPECT_EQ(Open(HomeFile(L"absent.SMP"), EOpenType::Existing), nullptr);
  EXPECT_EQ(manager.GetState(), ENOENT);
}

TEST_F(SubsetFile, TruncatedAnywhereGivesAnErrorAndNeverOtherData) {
  const Contents whole{{501, "first"}, {502, "second"}};
  Store(other, whole);
  const Bytes bytes = ReadFile(other);
  for (std::size_t length = 0; length < bytes.size(); length += length < 80 || length > kFirstSubset - 100 ? 1 : 97) {
    WriteFile(path, ByteSpan(bytes).first(length));
    const auto found = ReadContents(path);
    ASSERT_EQ(found.has_value(), length >= kFirstSubset) << length;
    if (!found) continue;
    EXPECT_THAT(found->at(501), testing::AnyOf("first", "?")) << length;
    // A later write must not make the lost bytes look present.
    Store(path, {{503, Pattern(100, 1)}});
    EXPECT_EQ(ReadContents(path)->at(502), "?") << length;
  }
}

TEST_F(SubsetFile, AnyChangedByteHarmsAtMostWhatItDescribes) {
  {
    Document document(&manager, other, EAccessMode::Edit);
    ASSERT_TRUE(document.Save());
    document.text = "moved, so that there is a free block";
    ASSERT_TRUE(document.Save());
  }
  const Bytes sound = ReadFile(other);
  const Contents whole = *ReadContents(other);
  for (std::size_t offset = 0; offset < sound.size(); ++offset) {
    if (offset == kDirectoryBody + 60) offset = kFreeListBody - 2;  // Past the unused slots.
    if (offset == kFreeListBody + 50) offset = kFirstSubset;
    for (const int change : {0x01, 0xFF}) {
      SCOPED_TRACE(std::to_string(offset) + " ^ " + std::to_string(change));
      Bytes damaged = sound;
      damaged[offset] ^= change;
      WriteFile(path, damaged);
      const auto found = ReadContents(path);
      if (!found) continue;

      Store(path, {{501, "saved after the damage"}, {705, "new"}});
      Contents after = *ReadContents(path);
      EXPECT_EQ(after[501], "saved after the damage");
      EXPECT_EQ(after[705], "new");
      EXPECT_LT(ReadFile(path).size(), 2 * sound.size() + 1000);
      for (const SubsetType type : {502, 504})
        if (found->contains(type) && found->at(type) == whole.at(type)) {
          EXPECT_EQ(after[type], whole.at(type));
        }
    }
  }
}

TEST_F(SubsetFile, UnusedDirectorySlotsAreWrittenBackAsTheyWereFound) {
  Store(path, {{501, "first"}});
  const Bytes stray = Hex("3412 78563412 EFCDAB90");
  Patch(path, kDirectoryBody + 2 + 1000 * 10, stray);
  Store(path, {{502, "second"}});
  const Bytes bytes = ReadFile(path);
  EXPECT_NE(std::ranges::search(bytes, stray).begin(), bytes.end());
  EXPECT_EQ(ReadContents(path), (Contents{{501, "first"}, {502, "second"}}));
}

TEST_F(SubsetFile, SubsetAboveTheDefaultBoundaryIsNotOverwritten) {
  Store(path, {{2500, "an ordinary subset of a script test"}});
  Store(path, {{501, "written by somebody who does not know the boundary"}});
  EXPECT_EQ(ReadContents(path)->at(2500), "an ordinary subset of a script test");
}

// Attributes.

TEST_F(SubsetFile, AttributesHaveTheseBytesAndAreFoundWithoutTheManager) {
  CSubsetFile* file = Open(path);
  file->SetAttribute(attribute::Description, L"old");
  file->SetStatusAttribute(8);
  file->SetAttribute(attribute::Description, L"\u00E9");
  EXPECT_TRUE(file->WriteAttributes());
  EXPECT_FALSE(path.Exists());

  ASSERT_TRUE(file->CreateOnDisk() && file->WriteAttributes());
  const Bytes bytes = ReadFile(path);
  EXPECT_EQ(Slice(bytes, kFirstSubset + 18, bytes.size() - kFirstSubset - 18),
            Hex("02 FFFF 01 0200 0000  FF7F E0010000000000  0400 E0010004000000E9000000  0300 E001000400000038000000"));
  EXPECT_EQ(CFAttrFileReader(path).GetGroup().GetValue(attribute::Status), L"8");
  EXPECT_FALSE(CFAttrFileReader(CapturedMessages::LogFile()).IsValid());
}

/// The attributes of an old layout, as "id=text;...", or "fails".
std::string ReadOldAttributes(std::uint8_t version, std::string_view slots, ByteSpan pool, std::uint16_t count = 0) {
  ByteWriter out;
  out.U8(version);
  out.Raw(Hex(slots));
  out.Zeros(1 + 72 - out.Size());
  out.Raw(pool);
  out.Zeros((version == 2 ? 128 : 64) - pool.size());
  if (version == 2) out.Write(Padding{2}, count);

  CFAttrSubset subset;
  if (!ReadAll(subset, out.Data())) return "fails";
  AttributeValues values;
  subset.GetGroup().List(values);
  std::string listed;
  for (const CFAttrValue& value : values) listed += std::to_string(value.id) + "=" + value.text.ToUtf8() + ";";
  return listed;
}

TEST(Attributes, OlderLayoutsAreRead) {
  const auto narrow = AsBytes("5917caf\xE9");
  EXPECT_EQ(ReadOldAttributes(2, "0000 0400 0000  0400 0400 0400  0000 0100 0000", narrow, 3), "0=5917;4=caf\u00E9;");
  EXPECT_EQ(ReadOldAttributes(2, "0000 0400 0000  0400 0400 0400", narrow, 1), "0=5917;");
  EXPECT_EQ(ReadOldAttributes(2, "0000 0400 0000", narrow, 9999), "0=5917;");
  EXPECT_EQ(ReadOldAttributes(2, "0000 0400 7D00", narrow, 1), "fails");

  const Bytes wide = ToUtf16Le(L"5917ab");
  EXPECT_EQ(ReadOldAttributes(1, "0000 0400 0000  0400 0200 0400  0100 0000 0000  0200 0100 0000", wide),
            "0=5917;4=ab;");
  EXPECT_EQ(ReadOldAttributes(1, "0000 0400 1D00", wide), "fails");
}

TEST(Attributes, Matching) {
  CFAttrGroup group;
  group.SetAll({{attribute::Creator, L"5917"}, {attribute::Status, L"8"}, {attribute::Origin, L""}});
  EXPECT_TRUE(group.Match({attribute::Origin, L""}));
  EXPECT_FALSE(group.HasValue({attribute::Origin, L""}));
  EXPECT_FALSE(group.Match({attribute::Description, L""}));
  EXPECT_FALSE(group.Match({attribute::Creator, L"6143"}));
  EXPECT_FALSE(group.MatchNone({{attribute::Status, L"8"}}, false));
  EXPECT_TRUE(group.MatchNone({{attribute::Status, L"8"}}, true));
}

}  // namespace
}  // namespace test
