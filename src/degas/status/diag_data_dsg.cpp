#include "degas/status/diag_data_dsg.h"

#include "instrument/config/inst_config_base.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/diagnostics/pump_svc_diag.h"
#include "numerics/adsorptive_properties.h"

namespace {

// The indicator weighs a rate as the gas that it lets into a manifold of 50 cm3 at 300 K, in cm3 at standard
// conditions per second. Its limit is 0.01 mmHg/min, or 1/6000 mmHg/s; the unit reports in mmHg/min.
constexpr double kLimitPerSecond = 1.0 / 6000;
constexpr double kSecondsPerMinute = 60;
constexpr double kManifoldVolume = 50;
constexpr double kManifoldTemperature = 300;
constexpr double kStandardTemperature = 273.15;
constexpr double kStandardPressure = 760;

/// Standard cm3 that one mmHg holds in the manifold.
double GasPerPressure() {
  static const double gas = [] {
    double z = CAdsorptiveProperties().InterpolateTable(kLimitPerSecond, kManifoldTemperature);
    if (!(z > 0)) z = 1;
    return kManifoldVolume / (kManifoldTemperature * z) * kStandardTemperature / kStandardPressure;
  }();
  return gas;
}

}  // namespace

float CDiagDataDSG::GetOutgasRateScale() {
  static const float scale = static_cast<float>(kLimitPerSecond * GasPerPressure());
  return scale;
}

float CDiagDataDSG::GetOutgasRateLimit() {
  static const float limit = static_cast<float>(GetOutgasRateScale() / GasPerPressure() * kSecondsPerMinute);
  return limit;
}

CDiagDataDSG::CDiagDataDSG(const CInstConfigBase& unit) : CDiagData(unit.GetSstFile(), unit.GetDisplayName()) {
  AddItem(std::make_unique<CPumpSvcDiag>(*this, unit));
  AddItem(std::make_unique<CManifoldOutgasRateDiag>(*this, GetOutgasRateLimit()));
  LoadOrCreate();
}

CDiagDataDSG::~CDiagDataDSG() = default;

void CDiagDataDSG::OnOutgasRate(float rate) {
  if (rate == 0) return;
  const double values[] = {rate};
  SetItemValues(ManifoldOutgasRate, values);
}
