#pragma once

#include "degas/status/oper_dsg_snk.h"
#include "manual_control/diagnostics/diag_data.h"

class CInstConfigBase;

/// A degas unit's diagnostics, in its status file: the roughing pump's service counter and the manifold's outgas rate,
/// which the unit's scripts measure.
class CDiagDataDSG final : public CDiagData, public COperDSGSnk {
 public:
  enum EItem { PumpService = 0, ManifoldOutgasRate = 1 };

  /// The gas, in standard cm3 per second, that the manifold may take in at most: a rise of 1/6000 mmHg/s.
  static float GetOutgasRateScale();
  /// The same limit as a rate that the unit reports, in mmHg/min (0.01), which the indicator grades.
  static float GetOutgasRateLimit();

  explicit CDiagDataDSG(const CInstConfigBase& unit);
  ~CDiagDataDSG() override;

  /// A rate of 0 is no measurement.
  void OnOutgasRate(float rate) override;

  std::uint8_t GetVersion() const override { return 1; }
};
