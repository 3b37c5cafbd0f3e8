#include "degas/unit/degas_unit_system.h"

#include "degas/calibration/cal_system_dsg.h"
#include "degas/startup/inst_init_529.h"

CDegasUnitSystemBase::CDegasUnitSystemBase(std::shared_ptr<CInstInit529> initialiser,
                                           std::shared_ptr<CInstConfig529> config)
    : CInstrumentSystemBase(initialiser, config),
      initialiser_(*initialiser),
      config_(std::move(config)),
      calibration_(std::make_unique<CCalSystemDSG>(config_, GetEventLog())) {}

CDegasUnitSystemBase::~CDegasUnitSystemBase() = default;

void CDegasUnitSystemBase::OnUnitConfiguration(const SDSGUnitConfig& block, CComDSGOpFE& operation) {
  calibration_->OnUnitConfiguration(block, operation);
}

void CDegasUnitSystemBase::LoadCalibration(const CFileSpec& file, const CStr& note) {
  calibration_->ImportCalibration(file, note);
}

int CDegasUnitSystemBase::SaveCalibrationCopy(const CFileSpec& file) { return calibration_->SaveCopy(file); }

void CDegasUnitSystemBase::SaveCalibration(const CFileSpec& file) { calibration_->ExportCalibration(file); }
