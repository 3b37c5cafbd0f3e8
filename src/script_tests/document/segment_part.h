#pragma once

#include <vector>

#include "foundation/storage/coord_subset.h"

/// A titled part of a script test whose body (the script, or the report list) is stored beside its entry, in a segment
/// of the file from type 3,100 up. The entry holds the title and the segment's type; the oldest records held the body
/// inline. Every write puts the body into a new segment and then frees the former one. Saved alone, as the root of its
/// own file, the part names itself in the file's attributes by `fileTag` and its title.
class CScrSegmentPart : public CCoordSubset {
 public:
  /// Segments start at this distance above the first segment type.
  static constexpr std::uint16_t kSegmentOffset = 1100;
  static constexpr std::size_t kMaxTitleLength = 41;

  CScrSegmentPart(int kind, CCoordSubset* parent, CDataContainer& body, const wchar_t* fileTag);
  CScrSegmentPart(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode, CDataContainer& body,
                  const wchar_t* fileTag);

  int GetKind() const { return kind_; }
  bool IsDegas() const { return kind_ == 1; }
  const CStr& GetTitle() const { return title; }
  SubsetType GetSegmentType() const { return segment_; }
  /// Frees the body's segment in the own file; the next write makes a new one. Another file's segments stay.
  void FreeSegment(CSubsetFile* file);
  /// After the part, or its document, has moved into the file that it was last written to: the body's segment is
  /// the one written there.
  void AdoptWrittenSegment() { segment_ = written_; }

  CStr GetLabel() const override { return title; }
  void SetLabel(const CStr& label) override { title = label; }
  std::uint8_t GetVersion() const override { return 3; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// The entry, then the body from its segment.
  bool ReadFromFile(CSubsetFile* file) override;
  /// The body into a new segment, then the entry.
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  /// Saved alone into another file, the part goes on in that file, with the segment written there.
  [[nodiscard]] bool SaveTo(const CFileSpec& path) override;
  /// Only for a file that can be written.
  CContainer* OpenContainerWindow() override;

  CStr title;

 private:
  bool IsOwnFile(const CSubsetFile* file) const { return file && file == GetSubsetFile(); }

  int kind_;
  CDataContainer& body_;
  const wchar_t* fileTag_;
  SubsetType segment_ = 0;
  /// The segment of the last write, whichever file it went to.
  SubsetType written_ = 0;
  /// Segments of the own file written by writes that failed, which the entry on the disk might name.
  std::vector<SubsetType> stale_;
};
