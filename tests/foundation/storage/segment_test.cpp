#include <istream>
#include <ostream>

#include "foundation/storage/seq_segment_streambuff.h"
#include "storage_fixture.h"

namespace test {
namespace {

class Segments : public StorageTest {
 protected:
  Blob owner{&manager, path, EAccessMode::Edit};
  CSubsetFile& file = *owner.GetSubsetFile();
};

TEST_F(Segments, HaveTheseBytesAndAreShiftedByAGap) {
  const auto segment = file.CreateWriteSegment(&owner, 1100);
  ASSERT_TRUE(segment->Write(AsBytes("ab")) && segment->Write(AsBytes("c")));
  const Bytes bytes = ReadFile(path);
  EXPECT_EQ(Bytes(bytes.begin() + 14'566, bytes.end()), Hex("535542534554 333130300000 1C0C 00000000 616263"));

  ASSERT_TRUE(file.WriteSubset(Blob(502, "x")) && segment->Write(AsBytes("d")));
  EXPECT_EQ(file.Dump(),
            L"SubsetFile: \nContents:\n0\tID: 3100\t80102\t22\n1\tID: 502\t14566\t2\n"
            L"FreeList:\n0\t-1\t0\n1\t14586\t65516\n2\t2147483647\t0\n");
  EXPECT_EQ(ReadContents(path), (Contents{{502, "x"}, {3100, "abcd"}}));
}

TEST_F(Segments, StreamsCarryAnyLengthInFewWrites) {
  const std::string text = Pattern(5000, 1);
  {
    const auto segment = file.CreateWriteSegment(&owner);
    CSeqSegmentStreambuff buffer(*segment, 16);
    std::ostream out(&buffer);
    const int writes = files.Writes();
    for (const char character : text) out.put(character);
    EXPECT_EQ(out.tellp(), 5000);
    EXPECT_EQ(files.Writes() - writes, 8) << "four full buffers, each with the directory";
  }
  const auto segment = file.OpenReadSegment(&owner, 2000);
  CSeqSegmentStreambuff buffer(*segment);
  EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(&buffer), {}) == text);
  EXPECT_EQ(segment->GetCode(), ESegmentCode::EndOfData);
}

TEST_F(Segments, FailuresHaveTheirCodes) {
  const auto code = [](const auto& segment) {
    return segment->IsOk() ? std::nullopt : std::optional(segment->GetCode());
  };
  const Blob stranger(501);
  EXPECT_EQ(code(file.CreateWriteSegment(&stranger)), ESegmentCode::OwnerGone);
  EXPECT_EQ(code(file.OpenWriteSegmentFor(2001, &owner)), ESegmentCode::NoFreeType);
  EXPECT_EQ(code(file.OpenReadSegment(&owner, 2000)), ESegmentCode::NoEntry);
  EXPECT_EQ(code(file.CreateWriteSegment(&owner, 1409)), std::nullopt);
  EXPECT_EQ(code(file.CreateWriteSegment(&owner, 1409)), ESegmentCode::NoFreeType);

  const auto writer = file.CreateWriteSegment(&owner);
  EXPECT_EQ(code(file.CreateWriteSegment(&owner)), ESegmentCode::OtherWriter);
  ASSERT_TRUE(writer->Write(AsBytes("abc")));

  auto reader = file.OpenReadSegment(&owner, 2000);
  EXPECT_FALSE(reader->Write(AsBytes("x")));
  EXPECT_EQ(code(reader), ESegmentCode::StreamFailure);
  reader = file.OpenReadSegment(&owner, 2000);
  Bytes four(4);
  EXPECT_FALSE(reader->Read(four));
  EXPECT_EQ(code(reader), ESegmentCode::EndOfData);

  EXPECT_FALSE(writer->Write(Bytes(CSeqFileSegment::kMaxLength - 2)));
  EXPECT_EQ(code(writer), ESegmentCode::TooLong);

  auto guest = std::make_unique<Blob>(&manager, path, EAccessMode::Read);
  reader = file.OpenReadSegment(guest.get(), 2000);
  guest.reset();
  EXPECT_EQ(code(reader), ESegmentCode::OwnerGone);

  Store(other, {{501, "x"}});
  EXPECT_EQ(code(Open(other, EOpenType::ReadOnly)->CreateWriteSegment(&owner)), ESegmentCode::NotWritable);
}

TEST_F(Segments, AreCopiedWholeOrTheCopyFails) {
  ASSERT_TRUE(file.CreateWriteSegment(&owner)->Write(AsBytes(Pattern(9000, 1))));
  ASSERT_TRUE(file.CreateWriteSegment(&owner)->WriteRecord(Blob(501, "record")));
  CSubsetFile* target = manager.OpenFileForSubset(&owner, other, EAccessMode::Edit, false);
  ASSERT_TRUE(file.CopySegmentsTo(&owner, *target));
  EXPECT_TRUE(ReadContents(other) == ReadContents(path));
  Blob record(501);
  EXPECT_TRUE(target->OpenReadSegment(&owner, 2001)->ReadRecord(record));
  EXPECT_EQ(record.text, "record");

  target->RemoveDynamicSubsets();
  files.Inject(FaultyFiles::EFault::FailOnce, 5);
  EXPECT_FALSE(file.CopySegmentsTo(&owner, *target));
  EXPECT_EQ(file.GetLastError(), file_error::SegmentCopyFailed);
}

}  // namespace
}  // namespace test
