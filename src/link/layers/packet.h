#pragma once

#include <cstdint>

/// Sequence numbers run from 0 to 30; the next value marks a control packet.
inline constexpr std::uint8_t kSequenceCount = 31;
inline constexpr std::uint8_t kControlSequence = 31;
inline constexpr std::uint8_t kChannelCount = 32;

/// The kinds of control packet, by the value in their acknowledgement field.
enum class EControlPacket : std::uint8_t { ConnectRequest = 0, IdlePoll = 30, ConnectReply = 31 };

/// What follows the CRC in every packet.
struct SControlWord {
  std::uint8_t acknowledgement = 0;  ///< The last sequence number received in order.
  std::uint8_t sequence = 0;
  std::uint8_t channel = 0;
  bool compressed = false;

  static constexpr SControlWord Of(EControlPacket kind) { return {static_cast<std::uint8_t>(kind), kControlSequence}; }
  constexpr bool Is(EControlPacket kind) const {
    return sequence == kControlSequence && acknowledgement == static_cast<std::uint8_t>(kind);
  }

  constexpr std::uint16_t Pack() const {
    return static_cast<std::uint16_t>(acknowledgement | sequence << 5 | channel << 10 | compressed << 15);
  }
  static constexpr SControlWord Unpack(std::uint16_t word) {
    const auto field = [word](int shift) { return static_cast<std::uint8_t>(word >> shift & 0x1F); };
    return {field(0), field(5), field(10), (word >> 15) != 0};
  }
};

constexpr std::uint8_t NextSequence(std::uint8_t sequence) { return (sequence + 1) % kSequenceCount; }
constexpr std::uint8_t PreviousSequence(std::uint8_t sequence) {
  return (sequence + kSequenceCount - 1) % kSequenceCount;
}

/// Whether `b` lies in the circular range from `a` up to, but not including, `c`.
constexpr bool IsInWindow(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  return (a <= b && b < c) || (c < a && a <= b) || (b < c && c < a);
}
