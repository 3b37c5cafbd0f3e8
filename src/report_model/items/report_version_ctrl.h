#pragma once

#include <cstdint>

class ByteReader;
class ByteWriter;

/// The two words with which each class of the report model starts its stored form.
class CReportVersionCtrl {
 public:
  constexpr CReportVersionCtrl(std::uint16_t classWord, std::uint16_t version)
      : classWord_(classWord), version_(version) {}

  void Write(ByteWriter& out) const;
  /// Reads a record and answers its version word. The class word is not checked.
  static std::uint16_t Read(ByteReader& in);
  constexpr std::uint16_t GetVersion() const { return version_; }

 private:
  std::uint16_t classWord_;
  std::uint16_t version_;
};
