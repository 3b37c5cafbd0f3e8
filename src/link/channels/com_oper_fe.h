#pragma once

#include "link/channels/front_end.h"
#include "link/records/analysis_results.h"
#include "link/records/analyzer_status.h"
#include "link/records/calibration_requests.h"

/// The replies of the operation channel, by their ids. Records are valid during the call; their ports are in
/// range.
class CComOperFENotify : public CRequester {
 public:
  virtual void OnReply100(const SAnalyzerStatus&) {}
  virtual void OnReply101(const SPointReply& /*ofFirstSeries*/) {}
  virtual void OnReply102(const SPointSeries& /*firstSeries*/) {}
  virtual void OnReply103(const SPointReply& /*ofSecondSeries*/) {}
  virtual void OnReply104(const SPointSeries& /*secondSeries*/) {}
  virtual void OnReply105(const SFreeSpaceReply&) {}
  virtual void OnReply106(const STaskEvents&) {}
  virtual void OnReply107(const SLeakTests&) {}
  virtual void OnReply108(bool /*calibrated*/) {}

 protected:
  ~CComOperFENotify() = default;
};

/// Runs analyses and calibrations on the analyzer.
class CComOperFE final : public TFrontEnd<CComOperFENotify> {
 public:
  explicit CComOperFE(CCommDataLink& link);

  bool ReqStatus(CComOperFENotify& requester);

  // Calibration. Requests with a requester are answered through OnReply108.
  bool SendVacuumGaugePoint(CComOperFENotify& requester, const SVacuumGaugePoint& point);
  bool SendTemperatureOffset(CComOperFENotify& requester, const STemperatureOffset& offset);
  bool SendTemperaturePoint(CComOperFENotify& requester, const STemperaturePoint& point);
  bool SendPressureScale1000(CComOperFENotify& requester, const SPressureScale& scale);
  bool SendPressureScale10(CComOperFENotify& requester, const SPressureScale& scale);
  bool ResetPressureScale1000(CComOperFENotify& requester, const SPortMask& transducers);
  bool ResetPressureScale10(CComOperFENotify& requester, const SPortMask& transducers);
  bool ResetPressure(CComOperFENotify& requester);
  bool SendVolumes(const SCalVolume& volume);
  bool SendFurnacePower(const SFurnacePower& power);

  // Running an analysis. A port that has ended keeps its results until it is reset.
  bool SendAnalysisDefinition(const SAnalysisDefinition& definition);
  bool StartBatch();
  bool SkipOperation(const SPortMask& ports);
  bool SuspendOperation(const SPortMask& ports);
  bool ResumeOperation(const SPortMask& ports);
  bool CancelOperation(const SPortMask& ports);
  bool ResetPort(std::uint32_t port);

  // Fetching results.
  bool ReqFirstPoint(CComOperFENotify& requester, std::uint32_t port, std::uint32_t index);
  bool ReqSecondPoint(CComOperFENotify& requester, std::uint32_t port, std::uint32_t index);
  bool ReqFirstSeries(CComOperFENotify& requester, std::uint32_t port);
  bool ReqSecondSeries(CComOperFENotify& requester, std::uint32_t port);
  bool ReqFreeSpace(CComOperFENotify& requester, std::uint32_t port);
  bool ReqTaskEvents(CComOperFENotify& requester, std::uint32_t port);
  bool ReqLeakTests(CComOperFENotify& requester, std::uint32_t port);

 private:
  void OnMessage(MessageId id, ByteSpan data) override;
};
