#pragma once

#include "link/channels/front_end.h"
#include "link/records/manual_status.h"

class CScrScriptBase;

/// The reply of the manual-control channel. The record is valid during the call.
class CComManualFENotify : public CRequester {
 public:
  virtual void OnManualState(const SManualStatusRecord&) {}

 protected:
  ~CComManualFENotify() = default;
};

/// Polls the analyzer's sensors and actuators, and sends the operator's commands.
class CComManualFE final : public TFrontEnd<CComManualFENotify> {
 public:
  explicit CComManualFE(CCommDataLink& link);

  bool ReqManualState(CComManualFENotify& requester);
  /// The analyzer carries the script out at once, and does not answer.
  bool SendScript(const CScrScriptBase& script);
  /// Tells the analyzer whether service mode is off.
  bool SendSwitch(bool notInServiceMode);
  /// Whether replies are held back because a handler of the link has not returned yet.
  bool IsLinkHeldUp() const;

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
};
