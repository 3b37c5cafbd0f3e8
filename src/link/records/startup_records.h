#pragma once

#include "link/records/wire.h"

/// An IPv4 address or net mask, in dotted order.
using Ipv4Bytes = std::array<std::uint8_t, 4>;

enum class EUnitReadiness : std::uint8_t { Starting = 0, Ready = 1, Faulty = 2 };

/// Any other value is a failure too.
enum class EUploadResult : std::uint8_t { Success = 0, FileUnreadable = 2 };

inline constexpr std::uint8_t kApplicationImageKind = 1;
/// Where the analyzer maps its application image: pointers inside an image file are relative to this.
inline constexpr std::uint32_t kImageBaseAddress = 0x3E00000;
/// The place in an image file of the pointer to its version text.
inline constexpr std::uint32_t kImageVersionPointerOffset = 8;

using VersionText = wire::Text<32>;

struct SBackplaneRecord {
  std::uint8_t version = 0;
  wire::Text<6> date;
  wire::Text<15> partNumber;
  wire::Text<2> revision;
  wire::Text<4> model;
  wire::Text<4> serial;
  wire::Text<96> applicationInfo;
  WIRE_LAYOUT(128, version, date, partNumber, revision, model, serial, applicationInfo)
};

struct SBoardRecord {
  std::uint8_t version = 0;  ///< 0 for an empty slot.
  wire::Text<6> date;
  wire::Text<15> partNumber;
  wire::Text<2> revision;
  std::uint32_t baseAddress = 0;
  std::uint8_t blockSize = 0;
  wire::Text<99> applicationInfo;
  WIRE_LAYOUT(128, version, date, partNumber, revision, baseAddress, blockSize, applicationInfo)
};

struct SBoardInventory {
  SBackplaneRecord backplane;
  std::array<SBoardRecord, 15> boards{};
  WIRE_LAYOUT(2048, backplane, boards)
};

struct SUnitAddress {
  Ipv4Bytes address{};
  Ipv4Bytes netMask{};
  WIRE_LAYOUT(8, address, netMask)
};

/// The start-up status of the older controllers.
struct SStatusBlock {
  EUnitReadiness readiness = EUnitReadiness::Starting;
  bool runsApplication = false;     ///< False in the boot block.
  std::uint16_t selfTestFlags = 0;  ///< Bits 1 to 5 each report a failed test.
  std::uint32_t selfTestValue = 0;  ///< Qualifies bit 2.
  VersionText bootVersion;
  VersionText applicationVersion;
  SUnitAddress network;
  SBoardInventory inventory;
  WIRE_LAYOUT(2137, readiness, wire::ByteFlag(runsApplication), wire::Reserved<1>{}, selfTestFlags, selfTestValue,
              wire::Reserved<8>{}, bootVersion, applicationVersion, network, inventory)
};

struct SShortStatus {
  std::uint32_t readinessWord = 0;
  bool runsApplication = false;  ///< False in the boot block.
  std::uint32_t imageCrc = 0;    ///< The CRC-16 of the file that was last uploaded.
  VersionText bootVersion;
  VersionText applicationVersion;
  SUnitAddress network;
  WIRE_LAYOUT(84, readinessWord, runsApplication, imageCrc, bootVersion, applicationVersion, network)

  bool Is(EUnitReadiness readiness) const { return readinessWord == static_cast<std::uint32_t>(readiness); }
};

struct SLongStatus {
  SShortStatus status;
  SBoardInventory inventory;
  WIRE_LAYOUT(2132, status, inventory)
};

/// The faults that an older controller has kept since they were last cleared: five counts, with their details.
struct SFaultRecord {
  std::uint8_t count1 = 0;
  std::uint16_t detail1 = 0;
  std::uint8_t count2 = 0;
  std::uint8_t count3 = 0;
  std::uint32_t detail3 = 0;
  std::uint8_t count4 = 0;
  std::uint32_t detail4 = 0;
  std::uint8_t count5 = 0;
  std::uint32_t detail5 = 0;
  WIRE_LAYOUT(19, count1, detail1, count2, count3, detail3, count4, detail4, count5, detail5)

  bool HasFaults() const { return count1 + count2 + count3 + count4 + count5 > 0; }
};

struct SUploadHeader {
  std::uint8_t fileKind = 0;
  std::uint32_t fileSize = 0;
  WIRE_LAYOUT(5, fileKind, fileSize)
};

struct SUploadBlockRequest {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
  WIRE_LAYOUT(8, offset, length)
};
