#pragma once

#include "foundation/events/time_one_shot.h"
#include "instrument/status/manual_state.h"
#include "instrument/status/status_src.h"
#include "link/channels/com_manual_fe.h"
#include "link/channels/com_oper_fe.h"

class CScrCommTransport;

/// A running analyzer: polls it twice a second and feeds the answers to its two sources. When a real analyzer stays
/// silent for half a minute, the operator is told and the polling ends for good.
class CInstrument final : private CComManualFENotify, private CComOperFENotify {
 public:
  /// The three channels must outlive the object.
  CInstrument(const SManualStatusRecord& manualState, const SAnalyzerStatus& status, CComManualFE& manual,
              CComOperFE& operation, CScrCommTransport& scripts, std::shared_ptr<const CInstConfig5917> config);

  CStatusSrc& GetStatusSource() { return statusSource_; }
  CManualState& GetManualState() { return manualState_; }
  CComManualFE& GetManualFE() const { return manual_; }
  CComOperFE& GetOperFE() const { return operation_; }
  CScrCommTransport& GetScriptTransport() const { return scripts_; }

 private:
  void OnPollTimer();
  void OnManualState(const SManualStatusRecord& record) override;
  void OnReply100(const SAnalyzerStatus& status) override;

  CComManualFE& manual_;
  CComOperFE& operation_;
  CScrCommTransport& scripts_;
  std::shared_ptr<const CInstConfig5917> config_;
  CStatusSrc statusSource_;
  CManualState manualState_;
  CTimeOneShot pollTimer_{[this] { OnPollTimer(); }};
  bool waiting_ = false;
  int missedPolls_ = 0;
};
