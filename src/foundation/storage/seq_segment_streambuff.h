#pragma once

#include <streambuf>
#include <vector>

#include "foundation/storage/seq_file_segment.h"

/// Lets a standard stream write to or read from a segment, which must outlive it. Each write to a segment rewrites the
/// directory, so this collects at least 1024 bytes first. It cannot seek.
class CSeqSegmentStreambuff final : public std::streambuf {
 public:
  explicit CSeqSegmentStreambuff(CWriteSegment& segment, std::size_t bufferSize = 0);
  explicit CSeqSegmentStreambuff(CReadSegment& segment, std::size_t bufferSize = 0);
  /// Hands over what is left. Flush the stream first to learn whether that succeeds.
  ~CSeqSegmentStreambuff() override;

 protected:
  int_type overflow(int_type character) override;
  int_type underflow() override;
  int sync() override;
  /// Moves nothing. Tells the bytes written so far, or the place in the current read buffer.
  pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override;
  pos_type seekpos(pos_type, std::ios_base::openmode) override { return 0; }

 private:
  bool HandOver();
  bool Fill();

  CSeqFileSegment& segment_;
  bool writing_;
  std::vector<char> buffer_;
  off_type handedOver_ = 0;
};
