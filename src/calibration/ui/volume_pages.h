#pragma once

#include "calibration/volume_calibration.h"
#include "instrument/status/status_snk.h"
#include "ui_framework/views/form_view.h"

class CKQRadioField;
class CWizzardHandler;

// The pages of the volume calibration. Each works on the wizard's data, which outlives it.

namespace volume_page {
enum Control {
  Keep = 2300,
  Enter = 2301,
  Measured = 2302,
  Averaged = 2303,
  RunningMean = 2303,
  CurrentVolume = 2304,
  CurrentVolumeUnit = 2305,
  EnteredVolume = 2306,
  EnteredVolumeUnit = 2307,
  Mean = 2308,
  MeanUnit = 2309,
  ReferenceVolume = 2310,
  ReferenceTemperature = 2311,
  ReferenceTemperatureLabel = 2312,
  ReferenceTemperatureUnit = 2313,
  CountEdit = 2314,
  Count = 2315,
  CountLabel = 2316,
  MeanLabel = 2317,
  LastVolume = 2318,
  LastVolumeUnit = 2319,
  LastSecond = 2320,
  LastSecondLabel = 2321,
  Deviation = 2323,
  DeviationLabel = 2324,
  DeviationUnit = 2325,
  Progress = 2326,
  Status = 2327,
};
}

/// Where the operator chooses the source of the system volume, before and after measuring.
class CCalVolumeTypeView final : public CKQFormView {
 public:
  /// The first page; it captions the wizard's go button. Without `canKeep` there is no volume yet that could be kept.
  CCalVolumeTypeView(CPanelHost& frame, SVolumeCalibrationData& data, bool canKeep, CWizzardHandler& wizard);
  /// The page of results.
  CCalVolumeTypeView(CPanelHost& frame, SVolumeCalibrationData& data, bool canKeep);

 private:
  CKQRadioField* AddMethods(int lastButton, bool canKeep);
  void EnableWith(CKQRadioField& methods, int button, std::initializer_list<int> texts);

  SVolumeCalibrationData& data_;
};

class CCalVolumeCondView final : public CKQFormView {
 public:
  CCalVolumeCondView(CPanelHost& frame, SVolumeCalibrationData& data);
};

class CCalVolumeOperView final : public CKQFormView, private CStatusSnk {
 public:
  CCalVolumeOperView(CPanelHost& frame, const SVolumeCalibrationData& data, CStatusSrc& status);

  void ShowMeasurements();

 private:
  void OnUnitMessage(const CStr& message) override { SetFieldText(volume_page::Status, message); }

  const SVolumeCalibrationData& data_;
};
