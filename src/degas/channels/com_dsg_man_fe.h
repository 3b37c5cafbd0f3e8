#pragma once

#include "degas/channels/manual_records.h"
#include "link/channels/front_end.h"

class CScrScriptBase;

/// The reply of a degas unit's manual-control channel. The record is valid during the call.
class CComDSGManFENotify : public CRequester {
 public:
  virtual void OnManualState(const SDSGManualState&) {}

 protected:
  ~CComDSGManFENotify() = default;
};

/// Asks a degas unit for its manual state, and sends it single commands. Senders return false when the message could
/// not be queued.
class CComDSGManFE final : public TFrontEnd<CComDSGManFENotify> {
 public:
  explicit CComDSGManFE(CCommDataLink& link);

  bool RequestManualState(CComDSGManFENotify& requester);
  /// The unit carries the script out at once, and does not answer.
  bool SendScript(const CScrScriptBase& script);

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
};
