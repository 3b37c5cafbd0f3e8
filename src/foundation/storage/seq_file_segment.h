#pragma once

#include <cstdint>
#include <span>

#include "foundation/storage/subset_key.h"
#include "platform/bytes.h"

class CBaseDataContainer;
class CBaseKQI;
class CSubsetFile;

/// Why a segment is closed.
enum class ESegmentCode : std::uint16_t {
  Closed = 0,
  OwnerGone = 1,    ///< The owner no longer uses the file.
  OtherWriter = 2,  ///< The file has a write segment open already.
  NoEntry = 3,
  EndOfData = 4,      ///< Fewer bytes were left than were asked for.
  StreamFailure = 5,  ///< The disk failed, or the segment is not open for writing.
  NoFreeType = 6,
  TooLong = 8,
  NotWritable = 9,
};

/// An open sequential segment: a stream of bytes inside a subset file, appended to while data arrives. The first
/// failure closes it; a closed segment keeps its code and ignores reads and writes.
class CSeqFileSegment {
 public:
  static constexpr std::uint32_t kMaxLength = 40'100'000;

  CSeqFileSegment(const CSeqFileSegment&) = delete;
  CSeqFileSegment& operator=(const CSeqFileSegment&) = delete;
  virtual ~CSeqFileSegment() { Close(); }

  bool IsOk() const { return file_ != nullptr; }
  /// Meaningful once the segment is closed.
  ESegmentCode GetCode() const { return code_; }
  SubsetType GetType() const { return type_; }
  std::uint32_t GetPosition() const { return position_; }
  /// The length of the data so far; 0 once closed.
  std::uint32_t GetLength() const;

  /// Appends the bytes and writes the directory.
  [[nodiscard]] bool Write(ByteSpan bytes);
  /// Appends a record's stored form.
  [[nodiscard]] bool WriteRecord(const CBaseDataContainer& record);
  /// Fills the buffer. With `count`, fewer bytes will do, as long as there is one.
  bool Read(std::span<std::uint8_t> buffer, std::size_t* count = nullptr);
  /// Reads all the remaining bytes as one record, which has its defaults after a failure.
  bool ReadRecord(CBaseDataContainer& record);

  void Close(ESegmentCode code = ESegmentCode::Closed);
  /// Closes the segment when it has an owner that no longer uses the file.
  void CheckOwner();

 protected:
  explicit CSeqFileSegment(ESegmentCode failure) : code_(failure) {}
  CSeqFileSegment(CSubsetFile& file, const CBaseKQI* owner, SubsetType type, bool checkOwner, bool writing);

 private:
  bool Fail(ESegmentCode code);

  CSubsetFile* file_ = nullptr;
  const CBaseKQI* owner_ = nullptr;
  SubsetType type_ = 0;
  std::uint32_t position_ = 0;
  bool writing_ = false;
  ESegmentCode code_ = ESegmentCode::Closed;
};

/// Made by `CSubsetFile::OpenReadSegment`; any number may be open.
class CReadSegment final : public CSeqFileSegment {
 public:
  CReadSegment(CSubsetFile& file, const CBaseKQI* owner, SubsetType type, bool checkOwner)
      : CSeqFileSegment(file, owner, type, checkOwner, false) {}
};

/// Made by `CSubsetFile::CreateWriteSegment`; one to a file at a time.
class CWriteSegment final : public CSeqFileSegment {
 public:
  explicit CWriteSegment(ESegmentCode failure) : CSeqFileSegment(failure) {}
  CWriteSegment(CSubsetFile& file, const CBaseKQI* owner, SubsetType type)
      : CSeqFileSegment(file, owner, type, true, true) {}
};
