#pragma once

#include "link/layers/comm_transport.h"
#include "link/records/startup_records.h"

/// Answers the start-up channel as the newer controllers do. It starts in its boot block, fetches the whole of an
/// uploaded file and reports its CRC.
class CSimulateStartupArm final : public CCommTransport {
 public:
  enum class EVariant { ShortStatus = 0, LongStatus = 1 };

  CSimulateStartupArm(CCommDataLink& link, EVariant variant);

  /// What the unit reports about itself.
  SLongStatus& Status() { return status_; }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void OnStartUpload(const SUploadHeader& header);
  void OnUploadBlock(ByteSpan block);
  void RequestBlockAt(std::uint32_t offset);

  EVariant variant_;
  SLongStatus status_;
  SUploadHeader upload_;
  SUploadBlockRequest block_;
};

/// Answers the start-up channel as the older controllers do. Of an uploaded file it fetches only the version text.
class CSimulateStartup final : public CCommTransport {
 public:
  explicit CSimulateStartup(CCommDataLink& link);

  /// What the unit reports about itself.
  SStatusBlock& Status() { return status_; }

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
  void OnUploadBlock(ByteSpan block);

  SStatusBlock status_;
};
