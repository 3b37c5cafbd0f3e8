#pragma once

#include <iosfwd>
#include <optional>

#include "instrument/calibration/cal_dat.h"
#include "link/channels/com_init_fe.h"

class CComOperFE;
class CInstConfig5917;
class CInstrument;
class CManualState;
class CScrCommTransport;
class CStatusSrc;

/// Why the analyzer's calibration is asked for. The analyzer returns the code with its answer.
enum class ECalRequest : std::uint32_t {
  StartUp = 0,
  AfterCalibration = 1,
  /// After a reset: the analyzer's transducer records hold, whatever their dates.
  AfterReset = 2,
};

/// Learns once that the calibration it asked for has arrived. It may be destroyed while it waits.
class CCalSystemNotify {
 public:
  virtual ~CCalSystemNotify() = default;
  virtual void OnCalibrationChanged() = 0;

 private:
  friend class CCalSystem;
  Lifetime waitingLifetime_;
};

/// Keeps an analyzer's calibration file and the analyzer's own table in step. Setters return whether the file was
/// saved; after a failure the operator has been told.
class CCalSystem final : private CComInitFENotify {
 public:
  /// `initFE` must outlive the system.
  CCalSystem(std::shared_ptr<CInstConfig5917> config, CComInitFE& initFE, std::shared_ptr<CInstLog> log);

  /// Binds the running analyzer, which must outlive the system, and warns when it is not fully calibrated.
  void Initialise(CInstrument& instrument);

  const std::shared_ptr<CInstConfig5917>& GetConfig() const { return config_; }
  const std::shared_ptr<CInstLog>& GetEventLog() const { return log_; }
  CCalDat& GetCalDat() { return record_; }
  const CCalDat& GetCalDat() const { return record_; }
  bool IsCalibrated() const { return record_.IsCalibrated(); }

  // After `Initialise`.
  CComOperFE& GetOperFE() const;
  CScrCommTransport& GetScriptTransport() const;
  CManualState& GetManualState() const;
  CStatusSrc& GetStatusSource() const;

  /// Fetches the analyzer's table and merges it. `notify` is not owned and may be null.
  void RequestCalibration(CCalSystemNotify* notify, ECalRequest reason);
  void SendCalibration();
  void AddNotify(CCalSystemNotify* notify);
  void RemoveNotify(CCalSystemNotify* notify);

  /// Stores both, and sends the system volume to the analyzer.
  bool SetVolumes(float referenceVolume, float systemVolume);
  const PerPort<double>& GetMFCFullScales() const { return record_.GetMFCFullScales(); }
  /// Sends and stores them, and logs what changed once it is saved, also by a later save after the file refused.
  bool SetMFCFullScales(const PerPort<double>& fullScales);
  /// Sends the stored ones, as at each start: that changes nothing, so nothing is logged.
  void SendMFCFullScales();
  const SCalFurnace& GetFurnacePower() const { return record_.GetFurnacePower(); }
  /// Only stores it; `SendFurnacePower` follows.
  bool SetFurnacePower(const SCalFurnace& furnace);
  void SendFurnacePower();
  /// Logs that the furnace power has been calibrated, and tells the operator so once it is saved.
  void ReportFurnacePowerChanged();

  void WriteListing(std::wostream& out) const;
  /// Both tell the operator the outcome; `note` ends what the import tells. After an import the analyzer receives the
  /// table.
  void ExportCalibration(const CFileSpec& file);
  void ImportCalibration(const CFileSpec& file, const CStr& note = {});
  /// Saves a copy of the calibration in another file, and tells nothing: 0, or why it failed.
  int SaveCopy(const CFileSpec& file);

 private:
  struct SWaiting {
    CCalSystemNotify* notify;
    Lifetime::Watcher alive;
  };

  void OnCalibration(const SCalRecord& table, std::uint32_t requestCode) override;
  void OnTables(const SInstCalSummary& summary) override { record_.SetInstrumentSummary(summary); }
  void OnCalibrationStored() override { initFE_.ReqTables(*this); }

  void NotifyWaiting();
  /// Logs a change of the full scales once the file holds it.
  void LogSavedFullScales();
  void UpdateCalibratedFlag();
  void LogAndShow(const CStr& message);

  std::shared_ptr<CInstConfig5917> config_;
  std::shared_ptr<CInstLog> log_;
  CComInitFE& initFE_;
  CInstrument* instrument_ = nullptr;
  CCalDat record_;
  std::vector<SWaiting> waiting_;
  /// The full scales that the log last told of, while a change of them waits for its save.
  std::optional<PerPort<double>> unloggedFullScales_;
};
