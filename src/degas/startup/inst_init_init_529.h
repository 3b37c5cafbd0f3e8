#pragma once

#include <memory>

#include "degas/channels/com_dsg_man_fe.h"
#include "degas/channels/com_dsg_op_fe.h"

class CCommDataLink;
class CInstInit529;
class CScrCommTransport;

/// Takes a degas unit whose firmware runs into operation: starts it, hands its configuration block to the unit's
/// system, and fetches its first status and manual state. Then the channels go to the unit's instrument object.
class CInstInitInit529 final : private CComDSGOpFENotify, private CComDSGManFENotify {
 public:
  CInstInitInit529(CCommDataLink& link, CInstInit529& initialiser);
  ~CInstInitInit529();

  void Begin();

 private:
  // In the order in which they come.
  void OnStartReply() override;
  void OnConfiguration(const SDSGUnitConfig& block) override;
  void OnOperationStarted() override;
  void OnStatus(const SDSGUnitStatus& status) override;
  void OnManualState(const SDSGManualState& state) override;

  CInstInit529& initialiser_;
  std::unique_ptr<CComDSGOpFE> operation_;
  std::unique_ptr<CComDSGManFE> manual_;
  std::unique_ptr<CScrCommTransport> scripts_;
  SDSGUnitStatus status_;
};
