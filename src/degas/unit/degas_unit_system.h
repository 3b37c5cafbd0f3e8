#pragma once

#include <functional>
#include <memory>

#include "degas/channels/oper_records.h"
#include "degas/unit/inst_config_529.h"
#include "instrument/unit/instrument_system_base.h"

class CCalSystemDSG;
class CComDSGOpFE;
class CInstInit529;
class CInstrumentDSG;

/// A degas unit while it is part of the program, from before its link is up. Its link initialiser makes it, holds the
/// unit's link, and tells it how the start goes.
class CDegasUnitSystemBase : public CInstrumentSystemBase {
 public:
  CDegasUnitSystemBase(std::shared_ptr<CInstInit529> initialiser, std::shared_ptr<CInstConfig529> config);
  ~CDegasUnitSystemBase() override;

  const std::shared_ptr<CInstConfig529>& GetConfig() const { return config_; }
  CInstInit529& GetInitialiser() const { return initialiser_; }
  /// The unit's calibration, from before its start; it lives as long as the system.
  CCalSystemDSG& GetCalibration() const { return *calibration_; }

  /// The unit has been initialised: from now on the system holds it.
  virtual void OnUnitReady(std::shared_ptr<CInstrumentDSG> instrument) = 0;
  /// The unit has sent its configuration block while it starts. `operation` stays for the rest of the unit's life.
  /// The calibration merges it.
  virtual void OnUnitConfiguration(const SDSGUnitConfig& block, CComDSGOpFE& operation);
  /// The unit has been given up while it started: the operator may connect it again. The system is deleted afterwards.
  virtual void ShowConnectMenu() {}
  /// The link of a unit that had joined the program has failed. The system is closed next, which takes its menu away;
  /// then the operator may be offered to connect it again.
  virtual void OnLinkLost() {}
  /// Takes the unit out of the program and its settings, as its configuration dialog asks.
  virtual void RemoveConnectedUnit() = 0;

  /// Take the calibration of another file, or save it there.
  void LoadCalibration(const CFileSpec& file, const CStr& note) override;
  void SaveCalibration(const CFileSpec& file) override;
  int SaveCalibrationCopy(const CFileSpec& file) override;

 private:
  CInstInit529& initialiser_;
  std::shared_ptr<CInstConfig529> config_;
  std::unique_ptr<CCalSystemDSG> calibration_;
};

/// Makes the instrument system of a degas unit that is about to start.
using DegasSystemMaker = std::function<std::unique_ptr<CDegasUnitSystemBase>(std::shared_ptr<CInstInit529>,
                                                                             std::shared_ptr<CInstConfig529>)>;
