#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/bytes.h"

/// Declares, inside a struct, how it travels: its size in bytes and its fields in order. The build fails when the
/// fields do not add up to the size. A field is a number, an enum, a bool (a 32-bit word), a wire::Text, another
/// record, a std::array of these, a wire::Reserved gap or a wire::ByteFlag. Everything is little-endian and packed.
#define WIRE_LAYOUT(bytes, ...)                                                                             \
  static constexpr std::size_t kWireSize = bytes;                                                           \
  void Fields(auto&& visit) { visit(__VA_ARGS__); }                                                         \
  void Fields(auto&& visit) const { visit(__VA_ARGS__); }                                                   \
  void CheckWireSize() const {                                                                              \
    static_assert(decltype(wire::SizeOfFields(__VA_ARGS__))::value == kWireSize, "wrong wire record size"); \
  }

namespace wire {

/// A gap that is sent as zeros and ignored on receipt.
template <std::size_t N>
struct Reserved {
  static constexpr std::size_t kWireSize = N;
  void Store(std::uint8_t* out) const { std::fill_n(out, N, 0); }
  void Load(const std::uint8_t*) const {}
};

/// Marks a bool that takes one byte.
template <class Bool>
struct ByteFlag {
  static constexpr std::size_t kWireSize = 1;
  explicit ByteFlag(Bool& value) : flag(value) {}
  void Store(std::uint8_t* out) const { *out = flag; }
  void Load(const std::uint8_t* in) const { flag = *in != 0; }
  Bool& flag;
};

/// 8-bit text in a field of N bytes. It ends at its first zero byte or at the end of the field.
template <std::size_t N>
class Text {
 public:
  static constexpr std::size_t kWireSize = N;

  Text() = default;
  /// Keeps the first N bytes of `text`.
  explicit Text(std::string_view text) { text.copy(chars_.data(), N); }

  std::string_view Get() const { return {chars_.begin(), std::ranges::find(chars_, '\0')}; }
  void Store(std::uint8_t* out) const { std::ranges::copy(chars_, out); }
  void Load(const std::uint8_t* in) { std::copy_n(in, N, chars_.begin()); }

 private:
  std::array<char, N> chars_{};
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

/// The number of bytes that a T takes on the wire.
template <class T>
inline constexpr std::size_t kSize = T::kWireSize;
template <Scalar T>
inline constexpr std::size_t kSize<T> = std::is_same_v<T, bool> ? sizeof(std::uint32_t) : sizeof(T);
template <class T, std::size_t N>
inline constexpr std::size_t kSize<std::array<T, N>> = kSize<T>* N;

template <class... T>
std::integral_constant<std::size_t, (kSize<T> + ...)> SizeOfFields(const T&...);

template <std::size_t N>
using Unsigned = std::conditional_t<
    N == 1, std::uint8_t,
    std::conditional_t<N == 2, std::uint16_t, std::conditional_t<N == 4, std::uint32_t, std::uint64_t>>>;

/// Writes `value` to the kSize<T> bytes at `out` and returns the position behind them.
template <class T>
std::uint8_t* Store(const T& value, std::uint8_t* out) {
  if constexpr (std::is_same_v<T, bool>) {
    Store(std::uint32_t{value}, out);
  } else if constexpr (Scalar<T>) {
    const auto bits = std::bit_cast<Unsigned<sizeof(T)>>(value);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  } else if constexpr (requires { value.Store(out); }) {
    value.Store(out);
  } else if constexpr (requires { value.begin(); }) {
    auto* at = out;
    for (const auto& element : value) at = Store(element, at);
  } else {
    value.Fields([at = out](const auto&... field) mutable { ((at = Store(field, at)), ...); });
  }
  return out + kSize<T>;
}

/// Reads `value` from the kSize<T> bytes at `in` and returns the position behind them.
template <class T>
const std::uint8_t* Load(T& value, const std::uint8_t* in) {
  if constexpr (std::is_same_v<T, bool>) {
    std::uint32_t word = 0;
    Load(word, in);
    value = word != 0;
  } else if constexpr (Scalar<T>) {
    std::uint64_t bits = 0;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{in[i]} << (8 * i);
    value = std::bit_cast<T>(static_cast<Unsigned<sizeof(T)>>(bits));
  } else if constexpr (requires { value.Load(in); }) {
    value.Load(in);
  } else if constexpr (requires { value.begin(); }) {
    const auto* at = in;
    for (auto& element : value) at = Load(element, at);
  } else {
    value.Fields([at = in](auto&&... field) mutable { ((at = Load(field, at)), ...); });
  }
  return in + kSize<T>;
}

/// Appends the wire form of each value to `bytes`.
template <class... T>
void Append(Bytes& bytes, const T&... value) {
  const std::size_t start = bytes.size();
  bytes.resize(start + (kSize<T> + ...));
  auto* at = bytes.data() + start;
  ((at = Store(value, at)), ...);
}

/// The wire form of the values, one after the other.
template <class... T>
Bytes Encode(const T&... value) {
  Bytes bytes;
  Append(bytes, value...);
  return bytes;
}

/// Reads `value` from the front of `bytes` and moves `bytes` past it. False when there are too few bytes, or when the
/// record has an IsValid() and that refuses what was read.
template <class T>
[[nodiscard]] bool Take(ByteSpan& bytes, T& value) {
  if (bytes.size() < kSize<T>) return false;
  Load(value, bytes.data());
  bytes = bytes.subspan(kSize<T>);
  if constexpr (requires { value.IsValid(); }) return value.IsValid();
  return true;
}

/// As Take, for bytes that must hold exactly one T.
template <class T>
[[nodiscard]] bool Decode(ByteSpan bytes, T& value) {
  return bytes.size() == kSize<T> && Take(bytes, value);
}

/// The first `count` elements of a fixed table, or all of them when the count is larger.
template <class T, std::size_t N>
std::span<const T> Used(const std::array<T, N>& table, std::uint32_t count) {
  return {table.data(), std::min<std::size_t>(count, N)};
}

}  // namespace wire
