#pragma once

#include "calibration/ui/cal_request_dialog.h"
#include "units/base_units.h"

/// Lists the reference points of a sensor or of several, and calibrates one at a time.
class CCal2PointDlg final : public CalRequestDialog, private CBaseUnitsNotify {
 public:
  enum class EMode { VacuumGauge, TemperaturePoints, TemperatureOffsets };
  /// Each is the first of seven, one for each position.
  enum Control { LowValue = 2300, HighValue = 2307, SetLow = 2314, SetHigh = 2321, LowUnit = 2328, HighUnit = 2335 };

  CCal2PointDlg(EMode mode, CCalSystem& system);

 private:
  struct SPoint {
    uint32_t position = 0;
    ECalPoint end = ECalPoint::Low;
  };
  struct SStored {
    TFormattedNumeric<double> value;
    CalDate date;
  };

  std::vector<SPoint> GetPoints() const;
  SStored GetStored(SPoint point) const;
  void ShowPoints();
  void Calibrate(SPoint point);
  bool Send(SPoint point, float value);
  /// While the analyzer works on one point, no other can be started.
  void SetWaiting(bool waiting);

  void OnRefused() override { SetWaiting(false); }
  void OnCalibrationChanged() override;
  void OnUnitsChanged() override { ShowPoints(); }

  EMode mode_;
  SPoint pending_;
};

/// Asks for the reference value of one point.
class CCalPointDlg final : public CMessageFormDlg {
 public:
  enum Control { Sensor = 2300, Quantity = 2301, Reference = 2302, ReferenceUnit = 2303 };

  /// `value` is the caller's.
  CCalPointDlg(QWidget* parent, const CInstConfigBase& config, TFormattedNumeric<double>& value, const CStr& sensor,
               TextId quantity, ECalPoint end);
};
