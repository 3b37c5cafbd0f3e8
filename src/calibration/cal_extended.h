#pragma once

#include "calibration/cal_ext_type.h"
#include "calibration/wizards/analyzer_script_wizard.h"
#include "calibration/wizards/calibration_controller.h"
#include "instrument/calibration/cal_system.h"

/// Sets a `CCalExtType` up, runs its script, and then fetches the new calibration from the analyzer.
class CCalExtendedWizzard final : public AnalyzerScriptWizard, private CCalSystemNotify {
 public:
  enum class ERunState : uint16_t { Idle = 0, Setup = 1, Running = 2 };

  /// `kind` must outlive the wizard.
  explicit CCalExtendedWizzard(CCalExtType& kind);

  bool IsInUse() const override { return state_ != ERunState::Idle; }
  bool OutlastsWindow() const override { return state_ == ERunState::Running; }
  void Enter() override;
  void Leave() override;
  void OnNext() override;
  void OnCancel() override;
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;

  SubsetType GetTypeId() const override { return kind_.GetSubsetType(); }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(state_) && kind_.ReadData(in); }
  bool WriteData(ByteWriter& out) const override { return out.Write(state_) && kind_.WriteData(out); }

 private:
  /// The calibration script's state (byte 4 of the state message).
  void OnValue4(EScriptState state) override;
  void OnCalibrationChanged() override { kind_.ReportSuccess(); }

  CCalExtType& kind_;
  ERunState state_ = ERunState::Idle;
};

class CCalExtended final : public CalibrationController {
 public:
  explicit CCalExtended(std::unique_ptr<CCalExtType> kind);
  ~CCalExtended() override { ReleaseActivity(); }

 private:
  bool IsAvailable() const override;
  QSize GetPreferredSize() const override { return kUsualSize.grownBy({0, 0, 0, kExtraLines}); }

  /// The setup page lists every transducer.
  static constexpr int kExtraLines = 4;

  std::unique_ptr<CCalExtType> kind_;
};
