#include "foundation/storage/seq_segment_streambuff.h"

#include <algorithm>

#include "platform/encoding.h"

namespace {
constexpr std::size_t kMinBufferSize = 1024;
}

CSeqSegmentStreambuff::CSeqSegmentStreambuff(CWriteSegment& segment, std::size_t bufferSize)
    : segment_(segment), writing_(true), buffer_(std::max(bufferSize, kMinBufferSize)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

CSeqSegmentStreambuff::CSeqSegmentStreambuff(CReadSegment& segment, std::size_t bufferSize)
    : segment_(segment), writing_(false), buffer_(std::max(bufferSize, kMinBufferSize)) {
  Fill();
}

CSeqSegmentStreambuff::~CSeqSegmentStreambuff() {
  if (writing_) HandOver();
}

CSeqSegmentStreambuff::int_type CSeqSegmentStreambuff::overflow(int_type character) {
  if (!writing_ || !HandOver()) return traits_type::eof();
  if (character != traits_type::eof()) sputc(traits_type::to_char_type(character));
  return traits_type::not_eof(character);
}

CSeqSegmentStreambuff::int_type CSeqSegmentStreambuff::underflow() {
  return !writing_ && Fill() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

int CSeqSegmentStreambuff::sync() { return !writing_ || HandOver() ? 0 : -1; }

CSeqSegmentStreambuff::pos_type CSeqSegmentStreambuff::seekoff(off_type, std::ios_base::seekdir,
                                                               std::ios_base::openmode) {
  return writing_ ? handedOver_ + (pptr() - pbase()) : gptr() - eback();
}

bool CSeqSegmentStreambuff::HandOver() {
  const std::string_view pending(pbase(), pptr());
  if (pending.empty()) return segment_.IsOk();
  if (!segment_.Write(AsBytes(pending))) return false;
  handedOver_ += std::ssize(pending);
  setp(pbase(), epptr());
  return true;
}

bool CSeqSegmentStreambuff::Fill() {
  std::size_t count = 0;
  const bool filled = segment_.Read({reinterpret_cast<std::uint8_t*>(buffer_.data()), buffer_.size()}, &count);
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return filled;
}
