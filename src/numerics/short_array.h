#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/byte_stream.h"

/// Unsigned 16-bit values with a stream form: the 32-bit count, then the values. Indices are not checked.
class CShortArray {
 public:
  CShortArray() = default;
  explicit CShortArray(int count) { Resize(count); }
  CShortArray(std::initializer_list<std::uint16_t> values) : values_(values) {}

  int GetCount() const { return static_cast<int>(values_.size()); }
  /// Keeps the values that remain; new ones are 0.
  void Resize(int count) { values_.resize(std::max(count, 0)); }
  void Add(std::uint16_t value) { values_.push_back(value); }

  std::uint16_t& At(int index) { return values_[index]; }
  std::uint16_t At(int index) const { return values_[index]; }
  std::uint16_t& operator[](int index) { return At(index); }
  std::uint16_t operator[](int index) const { return At(index); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  bool operator==(const CShortArray&) const = default;

  /// A count that cannot be right fails the stream and leaves the array as it was.
  bool Read(ByteReader& in) {
    const std::size_t count = in.Count32(sizeof(std::uint16_t));
    if (!in.Good() || count > kMaxStoredCount) return in.Fail();
    values_.resize(count);
    for (std::uint16_t& value : values_) value = in.U16();
    return in.Good();
  }

  bool Write(ByteWriter& out) const {
    out.U32(GetCount());
    for (const std::uint16_t value : values_) out.U16(value);
    return out.Good();
  }

  std::uint32_t GetStreamSize() const { return sizeof(std::uint32_t) + sizeof(std::uint16_t) * values_.size(); }

 private:
  static constexpr std::size_t kMaxStoredCount = 10'000'000;

  std::vector<std::uint16_t> values_;
};
