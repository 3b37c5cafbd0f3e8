#pragma once

#include "degas/channels/oper_records.h"
#include "link/channels/front_end.h"

/// The replies of a degas unit's operation channel. Records are valid during the call.
class CComDSGOpFENotify : public CRequester {
 public:
  /// Reply 100: the unit has started. Its two words mean nothing to the program.
  virtual void OnStartReply() {}
  /// Reply 101.
  virtual void OnConfiguration(const SDSGUnitConfig&) {}
  /// Reply 102.
  virtual void OnConfigurationStored() {}
  /// Reply 103: the unit runs its operations.
  virtual void OnOperationStarted() {}
  /// Reply 104, to requests 4 to 6.
  virtual void OnCalibrationDone(std::uint32_t /*result*/) {}
  /// Reply 105.
  virtual void OnVacuumReading(float) {}
  /// Reply 106.
  virtual void OnPressureReading(float) {}
  /// Reply 107.
  virtual void OnStatus(const SDSGUnitStatus&) {}

 protected:
  ~CComDSGOpFENotify() = default;
};

/// The program's side of a degas unit's operation channel. Requests 0 to 9 are answered in order; the others are not
/// answered. Each sender returns false when the request could not be queued: then no reply comes.
class CComDSGOpFE final : public TFrontEnd<CComDSGOpFENotify> {
 public:
  explicit CComDSGOpFE(CCommDataLink& link);

  bool RequestStart(CComDSGOpFENotify& requester);
  /// `reason` comes back in the reply: see `degas_read_reason`.
  bool RequestConfiguration(std::uint32_t reason, CComDSGOpFENotify& requester);
  bool SendConfiguration(const SDSGUnitConfig& block, CComDSGOpFENotify& requester);
  bool StartOperation(CComDSGOpFENotify& requester);
  bool SendPressureScale(const SDSGCalPair& pair, CComDSGOpFENotify& requester);
  bool SendVacuumLevel(const SDSGVacuumLevel& level, CComDSGOpFENotify& requester);
  bool SendRequest6(const SDSGCalPair& pair, CComDSGOpFENotify& requester);
  bool ReadVacuum(CComDSGOpFENotify& requester);
  bool ReadPressure(CComDSGOpFENotify& requester);
  bool RequestStatus(CComDSGOpFENotify& requester);

  bool SendDegasProgram(const SDegasProgram& program);
  bool SendEvacuate(const SEvacuateRequest& request);
  bool SendBackfill(const SBackfillRequest& request);
  /// Holds the port's run so that the operator can look at it.
  bool SendPortCheck(std::uint32_t port);
  bool SendPortCancel(std::uint32_t port);
  /// Acknowledges that the port's run has ended, which makes the port idle.
  bool SendPortRunEnded(std::uint32_t port);
  /// Moves the port on to its next step.
  bool SendPortSkip(std::uint32_t port);

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
};
