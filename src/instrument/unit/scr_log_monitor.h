#pragma once

#include <functional>

#include "foundation/records/date_time_value.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/config/unit_subset.h"
#include "link/channels/scr_notify.h"

class CSampleLog;

/// Copies the log that a unit keeps, record by record, and remembers across restarts how far it has come. A handler
/// decides what each record means.
class CScrLogMonitor final : public UnitSubset, public CScrRunObserver, private CScrDataNotify {
 public:
  using RecordHandler = std::function<void(const CUnitLogRecord&, CScrLogMonitor&)>;

  static constexpr unsigned kMaxPorts = 12;

  /// Becomes the transport's log monitor. `log` may be null.
  CScrLogMonitor(CScrCommTransport& transport, SubsetType type, std::shared_ptr<CInstConfigBase> unit,
                 std::shared_ptr<CInstLog> log, RecordHandler handler);
  ~CScrLogMonitor() override;

  /// Begins with the records that the unit has logged since the last one fetched.
  void Start() { CScrDataNotify::Register(); }
  /// Has a port's lines go to a sample's log, which is not owned: pass null before it is destroyed.
  void SetTargetLog(unsigned port, CSampleLog* log);
  /// The script test to which the records belong; not owned, and null while none runs.
  void SetScript(CScrAnlScript* script) { script_ = script; }
  CScrAnlScript* GetScript() const { return script_; }

  // For the handler.
  /// While a script runs, records are dated from its start; otherwise by their arrival.
  CDateTimeValue GetRecordTime(const CUnitLogRecord& record) const;
  void LogText(const CUnitLogRecord& record, const CStr& text);
  /// Also saves the sample. Nothing happens for a port without a log.
  void AddToSampleLog(unsigned port, const CUnitLogRecord& record, const CStr& text);
  void ShowRecordNotice(const CStr& text) const;

  void OnScriptSent() override;
  void OnScriptStopped() override;

  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  void OnRecordInfo(const SLogRange& range) override;
  void OnRecord(const CUnitLogRecord& record) override;
  void OnRecordsDone() override;
  void FetchNext();
  void SaveProgress();

  SubsetType type_;
  std::shared_ptr<CInstConfigBase> unit_;
  std::shared_ptr<CInstLog> log_;
  RecordHandler handler_;
  std::array<CSampleLog*, kMaxPorts> sampleLogs_{};
  CScrAnlScript* script_ = nullptr;
  SLogRange held_;
  std::uint16_t next_ = 0;
  bool hasTimeBase_ = false;
  CDateTimeValue timeBase_;
  bool busy_ = false;
};
