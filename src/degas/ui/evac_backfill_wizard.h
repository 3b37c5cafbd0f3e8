#pragma once

#include "degas/ports/evac_backfill_cond.h"
#include "degas/ui/wiz_type_select.h"

class CDegasSystem529;

namespace NEvacBackfill {

/// What the wizard needs to know of the ports that it evacuates or backfills.
class CConfig {
 public:
  explicit CConfig(bool evacuation) : evacuation_(evacuation) {}
  virtual ~CConfig() = default;

  bool IsEvacuation() const { return evacuation_; }
  CCond& GetCond() { return cond_; }

  virtual bool& GetPortFlag(int port) = 0;
  virtual int GetPortCount() const = 0;
  virtual bool HasGasList() const = 0;
  virtual std::vector<CStr> GetGasList() const = 0;
  virtual bool IsPortHidden(int port) const = 0;
  virtual bool IsPortInUse(int port) const = 0;

 private:
  bool evacuation_;
  CCond cond_;
};

/// Evacuates or backfills the ports that the operator ticks, by the conditions on the same page. The conditions and
/// the ticks are kept with the wizard's state.
class CWizType : public CWizConfMonType {
 public:
  enum Control {
    EvacuationRateLabel = 206,
    EvacuationRate = 207,
    EvacuationRateUnit = 208,
    UnrestrictedLabel = 209,
    Unrestricted = 210,
    UnrestrictedUnit = 211,
    VacuumLabel = 212,
    Vacuum = 213,
    VacuumUnit = 214,
    BackfillTarget = 170,
    BackfillTargetLabel = 171,
    BackfillTargetUnit = 172,
    Gas = 230,
    GasLabel = 237,
    FirstPort = 160,
  };

  CWizType(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config, std::shared_ptr<CConfig> ports);
  ~CWizType() override;

  std::unique_ptr<CWizConfMonOp> CreateOperation() override;
  CStr GetCancelLogText() const override { return {}; }
  CStr GetCancelCaption() const override;
  CStr GetCancelMessage() const override;
  bool NeedsRun() override { return false; }
  void OnLeave() override;
  CKQFrameInterface* CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) override;
  CKQFrameInterface* CreateRunningView(CInstrumentSystemFrame&, CWizConfMonWizard&) override { return nullptr; }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  class CConfirmView;

  CConfig& GetPorts() const { return *ports_; }
  CWizConfMonWizard* GetWizard() const { return wizard_; }
  /// Null while the page is not shown.
  CConfirmView* GetView() const { return view_; }

 private:
  std::shared_ptr<CConfig> ports_;
  CWizConfMonWizard* wizard_ = nullptr;
  CConfirmView* view_ = nullptr;
};

}  // namespace NEvacBackfill

/// The ports of a degas unit, for the evacuation or the backfill wizard.
class CEvacBackfillConfig529 final : public NEvacBackfill::CConfig {
 public:
  CEvacBackfillConfig529(bool evacuation, CDegasSystem529& system) : CConfig(evacuation), system_(system) {}

  bool& GetPortFlag(int port) override { return flags_.at(port); }
  int GetPortCount() const override { return static_cast<int>(flags_.size()); }
  bool HasGasList() const override { return false; }
  std::vector<CStr> GetGasList() const override { return {}; }
  bool IsPortHidden(int) const override { return false; }
  bool IsPortInUse(int port) const override;

 private:
  CDegasSystem529& system_;
  std::array<bool, 6> flags_{};
};

/// Evacuates or backfills ports of a degas unit.
class CWizTypeEvacBackfill529 final : public NEvacBackfill::CWizType {
 public:
  CWizTypeEvacBackfill529(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system, bool evacuation);

  bool IsAvailable() const override;
  void LockUnit() override;
  void UnlockUnit() override;
  bool CanStart() override;
  int GetPreferredWidth() const override { return 72; }
  int GetPreferredHeight() const override;

 private:
  CDegasSystem529& system_;
};
