#pragma once

#include "calibration/wizards/wiz_conf_mon_type.h"

/// A wizard for any operation that a unit performs by itself: a setup page, a running page, a confirmed cancel, and
/// results if the type wants them. The unit is locked from `Enter` to `Leave`.
class CWizConfMonWizard final : public CalibrationWizard {
 public:
  enum class ERunState : int32_t { Idle = 0, Setup = 1, Running = 2, Results = 3 };

  /// Takes up a stored run that the unit still holds. `type` must outlive the wizard.
  CWizConfMonWizard(CWizConfMonType& type, const CInstConfigBase& config);

  ERunState GetRunState() const { return state_; }
  bool IsInUse() const override { return state_ != ERunState::Idle; }

  void Enter() override;
  void Leave() override;
  void OnResumed() override { operation_->Arm(); }
  void OnNext() override;
  void OnCancel() override;
  void OnOperationResult(EOperationResult result);
  CKQFrameInterface* CreateView(CInstrumentSystemFrame& frame) override;

  SubsetType GetTypeId() const override { return type_.GetInfo().subsetType; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(state_, type_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(state_, type_); }

 private:
  void OnOperationOver();

  CWizConfMonType& type_;
  std::unique_ptr<CWizConfMonOp> operation_;
  ERunState state_ = ERunState::Idle;
};

/// The activity of such a wizard.
class CWizConfMon final : public CalibrationController {
 public:
  CWizConfMon(const std::shared_ptr<CInstConfigBase>& config, std::unique_ptr<CWizConfMonType> type);
  ~CWizConfMon() override { ReleaseActivity(); }

 private:
  bool IsAvailable() const override { return type_->IsAvailable(); }
  QSize GetPreferredSize() const override { return {type_->GetPreferredWidth(), type_->GetPreferredHeight()}; }

  std::unique_ptr<CWizConfMonType> type_;
};
