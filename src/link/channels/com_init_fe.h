#pragma once

#include "link/channels/front_end.h"
#include "link/records/calibration_record.h"

/// The replies of the initialisation channel. Records are valid during the call.
class CComInitFENotify : public CRequester {
 public:
  virtual void OnConfigWord(std::uint32_t) {}
  virtual void OnCalibration(const SCalRecord&, std::uint32_t /*requestCode*/) {}
  virtual void OnTables(const SInstCalSummary&) {}
  virtual void OnCalibrationStored() {}
  virtual void OnNormalOperation() {}

 protected:
  ~CComInitFENotify() = default;
};

/// Reads the analyzer's configuration, exchanges its calibration and switches it to normal operation.
class CComInitFE final : public TFrontEnd<CComInitFENotify> {
 public:
  explicit CComInitFE(CCommDataLink& link);

  bool ReqInstrumentConfig(CComInitFENotify& requester);
  /// `requestCode` comes back with the reply.
  bool ReqCalibration(CComInitFENotify& requester, std::uint32_t requestCode);
  /// Asks for the calibration summary.
  bool ReqTables(CComInitFENotify& requester);
  bool ReqUpdateCalibration(CComInitFENotify& requester, const SCalRecord& record);
  bool StartNormalOperation(CComInitFENotify& requester);

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
};
