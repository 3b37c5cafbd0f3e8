#include "degas/status/diag_data_dsg.h"

#include "instrument/config/inst_config_base.h"
#include "manual_control/diagnostics/manifold_outgas_rate_diag.h"
#include "manual_control/diagnostics/pump_svc_diag.h"
#include "numerics/adsorptive_properties.h"

namespace {

// The indicator grades the rate as gas at standard conditions, for a manifold of 50 cm3 at 300 K; the unit's own
// figure is in 1/6000 of the pressure unit.
constexpr double kRateUnit = 1.0 / 6000;
constexpr double kManifoldVolume = 50;
constexpr double kManifoldTemperature = 300;
constexpr double kStandardTemperature = 273.15;
constexpr double kStandardPressure = 760;

}  // namespace

float CDiagDataDSG::GetOutgasRateScale() {
  static const float scale = [] {
    double z = CAdsorptiveProperties().InterpolateTable(kRateUnit, kManifoldTemperature);
    if (!(z > 0)) z = 1;
    return static_cast<float>(kRateUnit * kManifoldVolume / (kManifoldTemperature * z) * kStandardTemperature /
                              kStandardPressure);
  }();
  return scale;
}

CDiagDataDSG::CDiagDataDSG(const CInstConfigBase& unit) : CDiagData(unit.GetSstFile(), unit.GetDisplayName()) {
  AddItem(std::make_unique<CPumpSvcDiag>(*this, unit));
  AddItem(std::make_unique<CManifoldOutgasRateDiag>(*this, GetOutgasRateScale()));
  LoadOrCreate();
}

CDiagDataDSG::~CDiagDataDSG() = default;

void CDiagDataDSG::OnOutgasRate(float rate) {
  if (rate == 0) return;
  const double values[] = {rate};
  SetItemValues(ManifoldOutgasRate, values);
}
