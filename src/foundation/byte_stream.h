#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

#include "foundation/str.h"
#include "platform/bytes.h"

// The streams of every stored and transmitted record: little-endian, fixed widths, field by field.
//
//     bool Metal::ReadData(ByteReader& in) { return in.Read(name_, weight_, AsFlag16(active_)); }
//     bool Metal::WriteData(ByteWriter& out) const { return out.Write(name_, weight_, AsFlag16(active_)); }
//
// A field is a number or an enumeration (at the width of its type), an array of fields, or an object that has `Read`
// and `Write` itself. `StoredAs` and `AsFlag16` give a field another width on disk than in memory.

static_assert(std::endian::native == std::endian::little);

template <class T>
concept StreamScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

template <class T>
concept StreamArray = std::is_array_v<T> || requires(T& array) {
  std::tuple_size<T>::value, array.data();
};

/// Reads from bytes that it does not own. A read past the end fails the stream; a failed stream yields zeros.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}
  explicit ByteReader(Bytes&&) = delete;

  bool Good() const { return good_; }
  /// Marks the data as bad. Returns false, so that a reader can `return in.Fail();`.
  bool Fail() { return good_ = false; }

  size_t Position() const { return position_; }
  size_t Remaining() const { return good_ ? bytes_.size() - position_ : 0; }
  void Seek(size_t position);
  void Skip(size_t count) { Raw(count); }
  /// The next byte, without taking it; -1 at the end.
  int Peek() const { return Remaining() > 0 ? bytes_[position_] : -1; }
  /// The next `count` bytes; none when fewer are left. In the header, since every field of every record is read
  /// through it.
  ByteSpan Raw(size_t count) {
    if (count > Remaining()) Fail();
    if (!good_) return {};
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  template <StreamScalar T>
  T Get() {
    T value{};
    if (const ByteSpan raw = Raw(sizeof value); !raw.empty()) std::memcpy(&value, raw.data(), sizeof value);
    return value;
  }
  uint8_t U8() { return Get<uint8_t>(); }
  uint16_t U16() { return Get<uint16_t>(); }
  uint32_t U32() { return Get<uint32_t>(); }
  uint64_t U64() { return Get<uint64_t>(); }
  int8_t I8() { return Get<int8_t>(); }
  int16_t I16() { return Get<int16_t>(); }
  int32_t I32() { return Get<int32_t>(); }
  int64_t I64() { return Get<int64_t>(); }
  float F32() { return Get<float>(); }
  double F64() { return Get<double>(); }
  bool Flag8() { return U8() != 0; }
  bool Flag16() { return U16() != 0; }
  bool Flag32() { return U32() != 0; }

  /// A count of elements of at least `bytesEach` bytes. One that the rest cannot hold fails the stream and gives 0.
  size_t Count16(size_t bytesEach) { return CheckCount(U16(), bytesEach); }
  size_t Count32(size_t bytesEach) { return CheckCount(U32(), bytesEach); }
  size_t CheckCount(uint64_t count, size_t bytesEach);

  /// A text in `CStr`'s stream form.
  CStr Str();
  /// Fields of fixed width; the text ends at the first zero.
  CStr FixedNarrow(size_t bytes);
  CStr FixedWide(size_t characters);

  /// Reads the fields in turn. An object whose own `Read` fails, fails the stream.
  template <class... Fields>
  bool Read(Fields&&... fields) {
    (ReadField(fields), ...);
    return good_;
  }

 private:
  template <class T>
  void ReadField(T& field) {
    if constexpr (StreamScalar<T>) {
      field = Get<T>();
    } else if constexpr (StreamArray<T>) {
      for (auto& element : field) ReadField(element);
    } else if (!field.Read(*this)) {
      Fail();
    }
  }

  ByteSpan bytes_;
  size_t position_ = 0;
  bool good_ = true;
};

/// Collects bytes in memory.
class ByteWriter {
 public:
  bool Good() const { return good_; }
  /// For a record that cannot be represented. Returns false.
  bool Fail() { return good_ = false; }

  size_t Size() const { return bytes_.size(); }
  const Bytes& Data() const { return bytes_; }
  Bytes Take() { return std::move(bytes_); }
  void Reserve(size_t size) { bytes_.reserve(size); }

  void Raw(ByteSpan bytes);
  void Zeros(size_t count) { bytes_.resize(bytes_.size() + count); }

  template <StreamScalar T>
  void Put(T value) {
    Raw({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
  void U8(uint8_t value) { Put(value); }
  void U16(uint16_t value) { Put(value); }
  void U32(uint32_t value) { Put(value); }
  void U64(uint64_t value) { Put(value); }
  void I8(int8_t value) { Put(value); }
  void I16(int16_t value) { Put(value); }
  void I32(int32_t value) { Put(value); }
  void I64(int64_t value) { Put(value); }
  void F32(float value) { Put(value); }
  void F64(double value) { Put(value); }
  void Flag8(bool value) { U8(value); }
  void Flag16(bool value) { U16(value); }
  void Flag32(bool value) { U32(value); }

  void Str(const CStr& text) { text.Write(*this); }
  /// Fields of fixed width, padded with zeros; a long text is cut so that at least one remains.
  void FixedNarrow(const CStr& text, size_t bytes);
  void FixedWide(const CStr& text, size_t characters);

  template <class... Fields>
  bool Write(const Fields&... fields) {
    (WriteField(fields), ...);
    return good_;
  }

 private:
  template <class T>
  void WriteField(const T& field) {
    if constexpr (StreamScalar<T>) {
      Put(field);
    } else if constexpr (StreamArray<T>) {
      for (const auto& element : field) WriteField(element);
    } else if (!field.Write(*this)) {
      Fail();
    }
  }

  void Padded(ByteSpan text, size_t width, size_t unit);

  Bytes bytes_;
  bool good_ = true;
};

template <StreamScalar Stored, class T>
struct StoredField {
  bool Read(ByteReader& in) const {
    value = static_cast<T>(in.Get<Stored>());
    return in.Good();
  }
  bool Write(ByteWriter& out) const { return out.Write(static_cast<Stored>(value)); }

  T& value;
};

template <StreamScalar Stored, class T>
StoredField<Stored, T> StoredAs(T& value) {
  return {value};
}
auto AsFlag8(auto& flag) { return StoredAs<uint8_t>(flag); }
auto AsFlag16(auto& flag) { return StoredAs<uint16_t>(flag); }
auto AsFlag32(auto& flag) { return StoredAs<uint32_t>(flag); }

/// Reserved bytes among the fields: skipped on reading, zeros on writing.
struct Padding {
  bool Read(ByteReader& in) const {
    in.Skip(count);
    return in.Good();
  }
  bool Write(ByteWriter& out) const {
    out.Zeros(count);
    return out.Good();
  }

  size_t count;
};
