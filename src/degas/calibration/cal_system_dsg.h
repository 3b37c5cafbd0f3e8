#pragma once

#include <iosfwd>
#include <memory>

#include "degas/calibration/cal_data_529.h"
#include "degas/channels/com_dsg_op_fe.h"
#include "degas/status/oper_dsg_snk.h"

class CInstLog;
class COperDSGSrc;

/// Keeps a degas unit's calibration and the program's copy in step: every configuration block that the unit sends is
/// merged into the copy, and the unit gets the copy back where that is newer. It also reports a calibration that the
/// operator has made, once the unit's next block shows it, and imports, exports and lists the copy.
class CCalSystemDSG final : public CComDSGOpFENotify, private COperDSGSnk {
 public:
  /// What the next configuration block is to report.
  enum class ECompletion { None = 0, PressureScale = 1, NominalRestored = 2, VacuumLevel = 3 };

  CCalSystemDSG(std::shared_ptr<CInstConfig529> config, std::shared_ptr<CInstLog> log);
  ~CCalSystemDSG() override;

  CCalData529& GetData() { return data_; }
  const CCalData529& GetData() const { return data_; }
  const std::shared_ptr<CInstConfig529>& GetConfig() const { return config_; }
  /// May be null.
  const std::shared_ptr<CInstLog>& GetEventLog() const { return log_; }
  /// Null until the unit has sent its first configuration block.
  CComDSGOpFE* GetOperation() const { return operation_; }

  /// The unit's first configuration block, while it starts. `operation` must outlive the system.
  void OnUnitConfiguration(const SDSGUnitConfig& block, CComDSGOpFE& operation);
  /// The unit has joined: its status source, which must outlive the system, tells when the unit's block changes. A
  /// real unit that is not calibrated is noted in the event log.
  void Attach(COperDSGSrc& status);
  bool IsAttached() const { return attached_; }

  void SetPendingCompletion(ECompletion kind, double value);
  ECompletion GetPendingCompletion() const { return pending_; }
  /// Asks the unit for its block, to be merged when it comes.
  void RequestConfiguration();
  /// Sends the copy, with the reason for which the unit is to return it.
  void SendConfiguration(std::uint32_t reason);

  /// Takes the calibration of another file, and sends it to the unit. A file that cannot be read, or a copy that its
  /// own file then refuses, changes nothing. `note` ends what the operator is told.
  void ImportCalibration(const CFileSpec& file, const CStr& note = {});
  /// Saves the copy in another file; the copy stays bound to the unit's own.
  void ExportCalibration(const CFileSpec& file);
  /// The same, telling nothing: 0, or why it failed.
  int SaveCopy(const CFileSpec& file);
  void WriteListing(std::wostream& out) const { data_.WriteListing(out); }

  /// Merges a block, sends the copy back where it is newer, and reports what the operator was waiting for.
  void ApplyUnitRecord(const SDSGUnitConfig& block);

 private:
  void OnConfiguration(const SDSGUnitConfig& block) override { ApplyUnitRecord(block); }
  /// A calibration that the unit refuses is told, and not reported as made.
  void OnCalibrationDone(std::uint32_t result) override;
  void OnConfigurationStamp(std::uint16_t stamp) override;
  /// Logs a calibration that the unit has made, and tells the operator once the copy holds it.
  void LogAndShow(const CStr& logText, const CStr& notice);

  std::shared_ptr<CInstConfig529> config_;
  std::shared_ptr<CInstLog> log_;
  CCalData529 data_;
  CComDSGOpFE* operation_ = nullptr;
  bool attached_ = false;
  bool stampSeen_ = false;
  std::uint16_t stamp_ = 0;
  ECompletion pending_ = ECompletion::None;
  double pendingValue_ = 0;
};
