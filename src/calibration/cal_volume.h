#pragma once

#include "calibration/volume_calibration.h"
#include "calibration/wizards/analyzer_script_wizard.h"
#include "calibration/wizards/calibration_controller.h"

class CCalVolumeOperView;

/// Sets the system volume: kept, typed, or measured by the analyzer against a reference volume.
class CCalVolumeWizzard final : public AnalyzerScriptWizard, private CScrDataNotify {
 public:
  enum class ERunState : uint16_t { Idle = 0, Method = 1, Conditions = 2, Running = 3, Results = 4 };

  explicit CCalVolumeWizzard(CCalSystem& system);

  bool IsInUse() const override { return state_ != ERunState::Idle; }
  /// The analyzer measures on when the window closes, and the results are offered afterwards.
  bool OutlastsWindow() const override { return state_ == ERunState::Running; }
  void Enter() override;
  void Leave() override;
  void OnResumed() override;
  void OnNext() override;
  void OnCancel() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  void LoadVolumes();
  void StartMeasuring();
  void Finish();
  void RequestMeasurements();

  /// The calibration script's state (byte 4 of the state message).
  void OnValue4(EScriptState state) override;
  void OnStream(uint16_t stream, const SStreamState& state) override;
  void OnBlock(const CRecordBlock& block) override;

  SVolumeCalibrationData data_;
  ERunState state_ = ERunState::Idle;
  /// The transport serves one request for rows at a time, so one that falls due meanwhile waits for the reply.
  bool requestPending_ = false;
  bool askAgain_ = false;
  /// Whether the script that has just ended was cancelled, here or by the analyzer.
  bool endedCancelled_ = false;
  QPointer<CCalVolumeOperView> runningPage_;
};

class CCalVolume final : public CalibrationController {
 public:
  /// `system` must outlive the activity.
  explicit CCalVolume(CCalSystem& system);

 private:
  bool IsAvailable() const override;

  CCalSystem& system_;
};
