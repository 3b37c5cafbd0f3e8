#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

/// A small first dose that the analyzer gives instead of dosing to the first target pressure.
struct SLowPressureDose {
  bool on = false;
  DLowPressDose amount;

  bool Read(ByteReader& in) { return in.Read(AsFlag16(on), amount); }
  bool Write(ByteWriter& out) const { return out.Write(AsFlag16(on), amount); }
};

/// How closely the analyzer has to reach each target pressure, and how it starts at low pressures.
class CGasAdsPressureOpt final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CGasAdsPressureOpt(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  /// The low-pressure dose of the analysis: the fixed dose when it is on, else the incremental one when that is on;
  /// nothing otherwise.
  const SLowPressureDose* GetActiveDose() const;

  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  /// Whether the absolute tolerance applies besides the relative one.
  bool absoluteToleranceOn = true;
  DRelativeTolerance relativeTolerance;  ///< Of the target.
  DPressureTolerance absoluteTolerance;
  /// Between two points, per gram.
  DMaxVolumeIncrement maxVolumeIncrement;
  /// Doses of a fixed amount until the first target is passed.
  SLowPressureDose incrementalDose;
  /// One dose of a fixed amount, then the targets.
  SLowPressureDose fixedDose;
};
