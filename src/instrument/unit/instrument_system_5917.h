#pragma once

#include "instrument/config/inst_config_5917.h"
#include "instrument/unit/instrument_system_base.h"

class CCalSystem;
class CInstGasConfig;
class CInstrument;
class CKQFormDialog;
class CScrLogMonitor;

/// An analyzer while it is part of the program. Its windows, calibrations and analyses join it once it has answered:
/// see `EquipAnalyzer` in app/analyzer_unit.cpp.
class CInstrumentSystem5917 final : public CInstrumentSystemBase {
 public:
  CInstrumentSystem5917(std::shared_ptr<CInstrumentComBase> owner, std::shared_ptr<CInstConfig5917> config);
  ~CInstrumentSystem5917() override;

  /// Takes over the running analyzer and its calibration, and starts to follow its log.
  void AttachInstrument(std::unique_ptr<CInstrument> instrument, std::unique_ptr<CCalSystem> calibration);

  const std::shared_ptr<CInstConfig5917>& GetAnalyzerConfig() const { return config_; }
  CInstGasConfig& GetGasConfig() const { return *gasConfig_; }
  // After `AttachInstrument`.
  CInstrument& GetInstrument() const { return *instrument_; }
  CCalSystem& GetCalSystem() const { return *calibration_; }
  CScrLogMonitor& GetLogMonitor() const { return *logMonitor_; }

  /// A command that needs service mode and an idle analyzer.
  void AddCalibrationCommand(CommandId offset, std::function<void()> run);
  /// Such a command that runs a dialog. The dialog is kept until the next time, for the replies still due to it.
  void AddCalibrationDialog(CommandId offset, std::function<std::unique_ptr<CKQFormDialog>()> makeDialog);

  /// For an activity that may hold a run from before the program started. When the analyzer turns out to run nothing,
  /// the handlers are asked in turn to close their run; one that has none returns false.
  void AddInterruptedRunHandler(std::function<bool()> closeRun) { interruptedRuns_.push_back(std::move(closeRun)); }
  void CloseInterruptedRun();

  void LoadCalibration(const CFileSpec& file, const CStr& note) override;
  void SaveCalibration(const CFileSpec& file) override;
  int SaveCalibrationCopy(const CFileSpec& file) override;

 private:
  void WriteSystemReport(std::wostream& out) override;

  std::shared_ptr<CInstConfig5917> config_;
  std::unique_ptr<CInstrument> instrument_;
  std::unique_ptr<CCalSystem> calibration_;
  std::unique_ptr<CInstGasConfig> gasConfig_;
  std::unique_ptr<CScrLogMonitor> logMonitor_;
  std::vector<std::function<bool()>> interruptedRuns_;
};

/// The analyzer in a slot, counted from 0; null when that unit has not come up.
CInstrumentSystem5917* GetAnalyzerUnitSystem(int index);
