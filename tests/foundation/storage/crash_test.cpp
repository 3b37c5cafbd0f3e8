// Strikes each change that a save makes to the file, in turn and in every way, and looks at what is left.

#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <functional>

#include "storage_fixture.h"

namespace test {
namespace {

using EFault = FaultyFiles::EFault;

struct Scenario {
  const char* name;
  Contents before;
  /// Changes the open document, and perhaps appends to the segment. True when all that succeeded.
  std::function<bool(Document&, CWriteSegment*)> change;
  Contents changes;
  std::size_t segmentLength = 0;
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

const Contents kDocument{{501, "root"}, {502, Pattern(300, 1)}, {504, Pattern(20'000, 2)}};

/// Enough separate free blocks that one more makes the free list, and with it the directory, grow.
constexpr SubsetType kFirstFiller = 600;
Contents WithFillers(Contents contents) {
  for (SubsetType type = kFirstFiller; type < kFirstFiller + 99; ++type) contents[type] = "filler";
  return contents;
}

Scenario Saving(const char* name, const std::string& conditions, const std::string& data, std::size_t segment = 0,
                const Contents& before = kDocument) {
  Contents changes{{502, conditions}, {504, data}};
  if (segment > 0) changes[2000] = Pattern(segment, 7) + "more";
  const auto change = [=](Document& document, CWriteSegment* open) {
    document.conditions.text = conditions;
    document.data.text = data;
    return document.Save() && (!open || open->Write(AsBytes("more")));
  };
  return {name, before, change, changes, segment};
}

const Scenario kScenarios[] = {
    Saving("SameSize", Pattern(300, 3), Pattern(20'000, 4)),
    Saving("GrowsAndShrinks", Pattern(30'000, 3), Pattern(100, 4)),
    Saving("DirectoryMoves", Pattern(400, 3), Pattern(30'000, 4), 0, WithFillers(kDocument)),
    Saving("SameSizeBesideSegment", Pattern(300, 3), Pattern(20'000, 4), 5000),
    Saving("GrowsBeforeShortSegment", Pattern(400, 3), Pattern(30'000, 4), 5000),
    Saving("GrowsBeforeLongSegment", Pattern(400, 3), Pattern(30'000, 4), 100'000),
    Saving("OutgrowsTheGap", Pattern(65'510, 3), Pattern(200'000, 4), 5000),
    Saving("DirectoryMovesBesideSegment", Pattern(400, 3), Pattern(30'000, 4), 5000, WithFillers(kDocument)),
};

class CrashTest : public StorageTest {
 protected:
  /// Runs `attempt` in a process that ends at the fault. False when it got through without meeting it.
  static bool Crashes(const std::function<void()>& attempt) {
    const pid_t child = fork();
    if (child == 0) {
      attempt();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    return WEXITSTATUS(status) == FaultyFiles::kExitCode;
  }

  static std::uint32_t DirectoryOffset(const CFileSpec& file) {
    const Bytes bytes = ReadFile(file);
    return ByteReader(ByteSpan(bytes).subspan(24)).U32();
  }
};

class InterruptedSave : public CrashTest, public testing::WithParamInterface<Scenario> {
 protected:
  void SetUp() override {
    Store(other, GetParam().before);
    before_ = GetParam().before;
    {
      Document document(&manager, other, EAccessMode::Edit);
      for (SubsetType type = kFirstFiller + 1; before_.erase(type); type += 2)
        document.GetSubsetFile()->RemoveSubset(type);
      ASSERT_TRUE(document.Save());
    }
    if (const std::size_t length = GetParam().segmentLength) before_[2000] = Pattern(length, 7);
    after_ = GetParam().changes;
    after_.insert(before_.begin(), before_.end());
    files.RestrictTo(L"run.SMP");
  }

  /// Makes the change to a fresh copy of the file, with a fault at one step, and then calls `afterwards`.
  void Attempt(EFault fault, int step, const std::function<void(Document&, bool saved)>& afterwards) {
    files.Heal();
    WriteFile(path, ReadFile(other));
    Document document(&manager, path, EAccessMode::Edit);
    std::unique_ptr<CWriteSegment> segment;
    if (GetParam().segmentLength > 0) {
      segment = document.GetSubsetFile()->CreateWriteSegment(&document);
      ASSERT_TRUE(segment->Write(AsBytes(before_[2000])));
    }
    files.Inject(fault, step);
    const bool saved = GetParam().change(document, segment.get());
    files.Heal();
    afterwards(document, saved);
  }

  void ExpectOldOrNew() {
    const auto found = ReadContents(path);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), after_.size());
    for (const auto& [type, text] : *found) EXPECT_TRUE(text == before_[type] || text == after_[type]) << type;
    EXPECT_EQ(CFAttrFileReader(path).GetGroup().GetValue(attribute::Creator), L"5917");
  }

  /// What an interrupted save leaves must also stand further writes.
  void ExpectUsable() {
    Contents expected = *ReadContents(path);
    const Contents more{{705, Pattern(250, 5)}, {725, Pattern(15'000, 6)}};
    Store(path, more);
    expected.insert(more.begin(), more.end());
    EXPECT_TRUE(ReadContents(path) == expected);
  }

  Contents before_;
  Contents after_;
};

TEST_P(InterruptedSave, ProcessEnds) {
  int step = 0;
  for (; Crashes([&] { Attempt(EFault::EndProcess, step, [](Document&, bool) {}); }); ++step) {
    SCOPED_TRACE(step);
    ExpectOldOrNew();
    ExpectUsable();
  }
  EXPECT_GT(step, 2);
  EXPECT_TRUE(ReadContents(path) == after_);
  EXPECT_EQ(DirectoryOffset(path) != DirectoryOffset(other), GetParam().before.contains(kFirstFiller));
}

TEST_P(InterruptedSave, WriteFails) {
  const std::pair<EFault, bool> kinds[] = {
      {EFault::FailFromThenOn, false}, {EFault::FailOnce, false}, {EFault::FailOnce, true}};
  for (const auto& [fault, tear] : kinds) {
    files.TearWrites(tear);
    for (int step = 0, struck = true; struck; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << (tear ? ", torn" : ""));
      Attempt(fault, step, [&](Document& document, bool saved) {
        struck = files.HasStruck();
        EXPECT_EQ(saved, !struck);
        ExpectOldOrNew();

        // With room on the disk again, the operator's second try succeeds.
        EXPECT_TRUE(document.Save());
        Contents found = *ReadContents(path);
        if (!saved && found.contains(2000)) found[2000] = after_[2000];
        EXPECT_TRUE(found == after_);
      });
      ExpectUsable();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Storage, InterruptedSave, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

TEST_F(CrashTest, LongRewriteThatStopsHalfwayLeavesOldOrNew) {
  files.TearWrites(true);
  for (int step = 0, struck = true; struck; ++step) {
    Store(path, {{504, Pattern(20'000, 1)}, {705, "last"}});
    Blob data(&manager, path, EAccessMode::Edit, 504);
    data.text = Pattern(20'000, 2);
    files.RestrictTo(L"run.SMP");
    files.Inject(EFault::FailFromThenOn, step);
    struck = !data.Save();
    files.Heal();
    const std::string found = ReadContents(path)->at(504);
    EXPECT_TRUE(found == Pattern(20'000, 1) || found == data.text) << step;
  }
}

TEST_F(CrashTest, SavingOverAnotherFileReplacesAllOfItOrNothing) {
  const Contents old{{501, "same"}, {502, "old conditions"}, {705, "a log that the new document lacks"}};
  Store(path, kDocument);
  files.RestrictTo(L"other.SMP");
  for (const bool existed : {true, false}) {
    for (const bool tear : {false, true}) {
      files.TearWrites(tear);
      for (int step = 0, saved = false; !saved; ++step) {
        SCOPED_TRACE(testing::Message() << "existed " << existed << ", torn " << tear << ", step " << step);
        other.Delete();
        if (existed) Store(other, old);
        Document document(&manager, path, EAccessMode::Edit);
        files.Inject(tear ? EFault::FailOnce : EFault::FailFromThenOn, step);
        saved = document.SaveTo(other);
        files.Heal();
        EXPECT_EQ(saved, !files.HasStruck());
        EXPECT_EQ(document.GetFileSpec(), saved ? other : path);
        if (!saved) {
          EXPECT_EQ(document.GetFileError(), ENOSPC);
        }

        const auto found = other.Exists() ? ReadContents(other) : Contents();
        EXPECT_TRUE(found == kDocument || (!saved && found == (existed ? old : Contents())));
      }
    }
  }
}

TEST_F(CrashTest, NewFileIsAbsentOrOpens) {
  files.RestrictTo(L"run.SMP");
  for (int step = 0; Crashes([&] {
         Document document(&manager, path, EAccessMode::Edit);
         files.Inject(EFault::EndProcess, step);
         static_cast<void>(document.Save());
       });
       ++step) {
    if (path.Exists()) {
      EXPECT_TRUE(ReadContents(path)) << step;
    }
    path.Delete();
  }
  EXPECT_EQ(ReadContents(path)->size(), 3u);
}

// A new file is on the disk before it takes its name, so that a crash of the system cannot leave the name on an empty
// file; from then on each save ends with one sync.
TEST_F(CrashTest, SaveEndsWithOneSync) {
  files.RestrictTo(L".SMP");
  Document document(&manager, path, EAccessMode::Edit);
  EXPECT_TRUE(document.Save());
  EXPECT_EQ(files.Syncs(), 2);
  EXPECT_EQ(files.UnsyncedRenames(), 0);

  document.data.text = Pattern(5000, 1);
  EXPECT_TRUE(document.Save() && document.GetSubsetFile()->WriteAttributes() && document.FlushFile());
  EXPECT_EQ(files.Syncs(), 3);
  EXPECT_TRUE(document.SaveTo(other));
  EXPECT_EQ(files.Syncs(), 5);
  EXPECT_EQ(files.UnsyncedRenames(), 0);
}

TEST_F(CrashTest, FileDeletedWhileOpenIsWrittenAnew) {
  Store(path, kDocument);
  Document document(&manager, path, EAccessMode::Edit);
  ASSERT_TRUE(path.Delete());
  EXPECT_TRUE(document.Save());
  EXPECT_TRUE(ReadContents(path) == kDocument);
  EXPECT_EQ(files.UnsyncedRenames(), 0);
}

// A copy put back in place of the file, as from a backup of a folder that was removed, takes what the document holds:
// the save does not go to the removed file alone while the copy keeps the old content.
TEST_F(CrashTest, FileReplacedWhileOpenIsWrittenOverTheReplacement) {
  Store(path, kDocument);
  Document document(&manager, path, EAccessMode::Edit);
  const QString name = path.GetPath().ToQString();
  ASSERT_TRUE(QFile::copy(name, name + ".copy"));
  ASSERT_TRUE(path.Delete());
  ASSERT_TRUE(QFile::rename(name + ".copy", name));
  document.data.text = "degassed";
  EXPECT_TRUE(document.Save());
  const std::optional<Contents> contents = ReadContents(path);
  ASSERT_TRUE(contents);
  EXPECT_EQ(contents->size(), 3U);
  EXPECT_EQ(contents->at(504), "degassed");
  EXPECT_TRUE(contents->at(502) == Pattern(300, 1));
  EXPECT_EQ(files.UnsyncedRenames(), 0);
}

}  // namespace
}  // namespace test
