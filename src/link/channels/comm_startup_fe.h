#pragma once

#include "foundation/file_spec.h"
#include "link/layers/comm_monitor.h"
#include "link/layers/comm_transport.h"
#include "link/records/startup_records.h"
#include "platform/file_system.h"

/// Reads "a.b.c.d". Each number is kept to 8 bits, and whatever follows the fourth is not looked at.
std::optional<Ipv4Bytes> ParseDottedAddress(std::wstring_view text);

/// The start-up dialogue with a unit: switching between its boot block and its application, its status, the upload of
/// its firmware and its network address. It is also the link's monitor. A derived class decides what to ask.
class CCommStartupFE : public CCommTransport, public CCommMonitor {
 public:
  explicit CCommStartupFE(CCommDataLink& link);

  /// Restarts the link; OnLinkConnected follows.
  void Restart();
  /// The unit restarts; OnBootBlockConnected follows.
  void ReqBootBlock();
  /// The unit restarts; OnApplicationConnected follows.
  void ReqApplication();
  /// By the kind of unit, OnStatusBlock, OnShortStatus or OnLongStatus follows.
  void ReqStatus();
  /// Asks for the faults that the unit has kept. By the kind of unit, OnReply12 or OnReply15 follows.
  void Req11();
  /// Clears those faults.
  void Req13();
  /// False, and nothing is sent, when either text is not a dotted address.
  bool SetAddress(std::wstring_view address, std::wstring_view netMask);
  /// Offers a file, which the unit then fetches block by block. OnUploadDone follows, at once when it cannot be read.
  void StartUpload(const CFileSpec& file, std::uint8_t fileKind);
  /// The same for content that is open already; null counts as unreadable.
  void StartUpload(std::unique_ptr<File> content, const CFileSpec& name, std::uint8_t fileKind);

  void OnConnected() override;
  bool OnRetry(unsigned /*retryCount*/) override { return true; }

 protected:
  virtual void OnLinkConnected() {}
  virtual void OnBootBlockConnected() {}
  virtual void OnApplicationConnected() {}
  virtual void OnStatusBlock(const SStatusBlock&) {}
  virtual void OnShortStatus(const SShortStatus&) {}
  virtual void OnLongStatus(const SLongStatus&) {}
  virtual void OnReply12(const SFaultRecord&) {}
  virtual void OnReply15(std::uint32_t) {}
  virtual void OnUploadStart(const CFileSpec&, const SUploadHeader&) {}
  virtual void OnUploadProgress(std::uint32_t /*offset*/, std::uint32_t /*length*/) {}
  virtual void OnUploadDone(std::uint8_t /*fileKind*/, EUploadResult) {}

 private:
  enum class EAwaited { Link, BootBlock, Application };

  void OnMessage(MessageId id, ByteSpan data) override;
  void SendBlock(const SUploadBlockRequest& request);
  void EndUpload(EUploadResult result);

  EAwaited awaited_ = EAwaited::Link;
  SUploadHeader upload_;
  std::unique_ptr<File> uploadFile_;  ///< Null unless an upload is under way.
};
