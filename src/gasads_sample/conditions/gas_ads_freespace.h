#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "platform/texts.h"
#include "units/value_types/adsorption_values.h"

/// How the free space of an analysis is obtained. The measured data keeps the same modes.
enum class EGasFreeSpaceMode : std::uint16_t {
  Measured = 0,
  MeasuredByMethod = 1,
  Entered = 2,
  QuasiEquilibrium = 3,
  FromTube = 4,
  BlankCorrected = 5,
  MeasuredAgain = 6,
  None = 7,
};

/// The name of a mode, for reports and editors.
TextId FreeSpaceModeText(EGasFreeSpaceMode mode);

/// The free space of an analysis: measured, entered or computed, with the values entered for it.
class CGasAdsFreespace final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsFreespace(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  bool IsEntered() const { return mode == EGasFreeSpaceMode::Entered; }

  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// The same, with a row that says that the points were not computed with this free space, unless `notUsed` is empty.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous, const CStr& notUsed);

  EGasFreeSpaceMode mode = EGasFreeSpaceMode::Entered;
  DFreespaceVolume enteredCold;
  DFreespaceVolume enteredWarm;
  /// Lower the bath before the sample is evacuated after the measurement.
  bool lowerBathAfterMeasurement = false;
};
