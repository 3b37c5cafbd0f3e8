#pragma once

#include "instrument/calibration/cal_system.h"
#include "link/channels/com_manual_fe.h"
#include "link/channels/com_oper_fe.h"
#include "link/channels/scr_comm_transport.h"

class CInstInit5917;
class CInstrumentSystem5917;

/// Takes an analyzer whose firmware runs into operation: exchanges its calibration, fetches its state, and deals with
/// the analyses that it still holds. It owns the analyzer's channels for as long as the unit lives.
class CInstInitInit5917 final : private CComInitFENotify,
                                private CCalSystemNotify,
                                private CInitItemNotify,
                                private CComManualFENotify,
                                private CComOperFENotify {
 public:
  CInstInitInit5917(CCommDataLink& link, CInstInit5917& initialiser, CInstrumentSystem5917& system);

  void Begin() { init_.ReqInstrumentConfig(*this); }

 private:
  enum class EState { AwaitingFirstStatus, AwaitingStop, AwaitingReset, Done };

  // In the order in which they come.
  void OnConfigWord(std::uint32_t) override;
  void OnCalibrationChanged() override { init_.StartNormalOperation(*this); }
  void OnNormalOperation() override;
  void OnItemReady() override { manual_.ReqManualState(*this); }
  void OnManualState(const SManualStatusRecord& record) override;
  void OnReply100(const SAnalyzerStatus& status) override;

  void TakeIntoOperation(const SAnalyzerStatus& status);
  EState DecideOnLeftovers(const SAnalyzerStatus& status);
  EState OfferToCancel(const SAnalyzerStatus& status);

  CInstInit5917& initialiser_;
  CInstrumentSystem5917& system_;
  CComInitFE init_;
  CComManualFE manual_;
  CComOperFE operation_;
  CScrCommTransport scripts_;
  std::unique_ptr<CCalSystem> calibration_;
  SManualStatusRecord manualState_;
  EState state_ = EState::AwaitingFirstStatus;
};
