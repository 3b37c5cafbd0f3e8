#pragma once

#include <vector>

#include "foundation/storage/coord_subset.h"
#include "platform/texts.h"

/// A titled part of a script test whose body (the script, or the report list) is stored beside its entry, in a segment
/// of the file from type 3,100 up. The entry holds the title and the segment's type; the oldest records held the body
/// inline. Every write puts the body into a new segment and then frees the former one. Saved alone, as the root of its
/// own file, the part names itself in the file's attributes by `fileTag` and its title.
class CScrSegmentPart : public CCoordSubset {
 public:
  /// Segments start at this distance above the first segment type.
  static constexpr std::uint16_t kSegmentOffset = 1100;
  static constexpr std::size_t kMaxTitleLength = 41;

  /// What tells one part from the other: its tag in a file of its own, its title by default, the subset type of its
  /// entry for an analyzer and for a degas unit, and the heading and label of its title in a report.
  struct SPartKind {
    const wchar_t* fileTag;
    const wchar_t* defaultTitle;
    SubsetType analyzerType;
    SubsetType degasType;
    TextId heading;
    TextId titleLabel;
    /// What is said of a file of its own that does not hold the part whole.
    TextId openFailed;
  };

  /// `body` is a member of the part, which it only refers to here.
  CScrSegmentPart(int kind, CCoordSubset* parent, CDataContainer& body, const SPartKind& part);
  CScrSegmentPart(int kind, CFileManager* manager, const CFileSpec& path, EAccessMode mode, CDataContainer& body,
                  const SPartKind& part);

  int GetKind() const { return kind_; }
  bool IsDegas() const { return kind_ == 1; }
  const CStr& GetTitle() const { return title; }
  SubsetType GetSegmentType() const { return segment_; }
  /// Frees the body's segment in the own file; the next write makes a new one. Another file's segments stay.
  void FreeSegment(CSubsetFile* file);
  /// After the part, or its document, has moved into the file that it was last written to: the body's segment is
  /// the one written there.
  void AdoptWrittenSegment() { segment_ = written_; }

  SubsetType GetTypeId() const override { return IsDegas() ? part_.degasType : part_.analyzerType; }
  /// Names the file and says what to choose, unless the file layer has shown the damage that it found.
  bool ReportOpenStatus() override;
  /// The default title and an empty body, whose segment is freed.
  void SetDefaults() override;
  /// The title in a list of its own, then what the body lists.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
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

 protected:
  /// Of the part's constructors, once its body exists: the defaults, then the entry and the body from the file. A
  /// part of a document reads from the document's file, a part of its own from its file if that is on the disk; a file
  /// of its own that does not hold the part whole leaves it not valid.
  void LoadPart(bool ofDocument);
  /// What the body lists in a report, below `previous`; returns the last item.
  virtual CReportDataItemBase* AddBodyToReport(CReportTypeData* page, CReportModel& model,
                                               CReportDataItemBase* previous) = 0;

 private:
  bool IsOwnFile(const CSubsetFile* file) const { return file && file == GetSubsetFile(); }

  int kind_;
  CDataContainer& body_;
  const SPartKind& part_;
  SubsetType segment_ = 0;
  /// The segment of the last write, whichever file it went to.
  SubsetType written_ = 0;
  /// Segments of the own file written by writes that failed, which the entry on the disk might name.
  std::vector<SubsetType> stale_;
};
