#pragma once

#include <cstdint>

/// The state of the kernel library, a kernel model or a fit: a kind in bits 0 to 3 and a code in bits 4 to 15.
/// Kinds 5 and 4 are sound; 0 marks an unusable object, 2 a failed lookup or scan.
struct SStatusWord {
  enum EKind : std::uint16_t { eInvalid = 0, eLookupFailed = 2, eValidNote = 4, eValid = 5 };
  /// The codes of an invalid model: unreadable, or not preparable for the isotherm.
  enum ECode : std::uint16_t { eUnreadable = 0, eNotPrepared = 1, eNotFound = 2, eNotValidForFit = 3 };
  /// Of a scan: a file that opened but held no identifier.
  static constexpr std::uint16_t kBadRecord = 1007;

  static constexpr SStatusWord Make(std::uint16_t kind, std::uint16_t code) {
    return {static_cast<std::uint16_t>((kind & 0xF) | (code << 4))};
  }
  constexpr std::uint16_t Kind() const { return word & 0xF; }
  constexpr std::uint16_t Code() const { return word >> 4; }
  constexpr bool IsValid() const { return Kind() == eValid || Kind() == eValidNote; }
  constexpr bool operator==(const SStatusWord&) const = default;

  std::uint16_t word = eValid;
};
