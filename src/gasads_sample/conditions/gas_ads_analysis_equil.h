#pragma once

#include <vector>

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/adsorption_values.h"

/// An equilibration interval that applies from a relative pressure on.
struct SEquilibrationStep {
  double relativePressure = 0;
  std::uint16_t interval = 0;  ///< In seconds.

  bool Read(ByteReader& in) { return in.Read(relativePressure, interval); }
  bool Write(ByteWriter& out) const { return out.Write(relativePressure, interval); }
  bool operator==(const SEquilibrationStep&) const = default;
};

/// How long the analyzer waits for the pressure to settle at each point.
class CGasAdsAnalysisEquil final : public CDataContainer, public CLinkSubsetOptions {
 public:
  static constexpr int kMaxSteps = 50;

  explicit CGasAdsAnalysisEquil(CCoordSubset* owner) : CLinkSubsetOptions(owner) { SetDefaults(); }

  std::uint8_t GetVersion() const override { return 1; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  /// Whether `interval` applies; otherwise the analyzer waits until the pressure stops changing.
  bool fixedInterval = true;
  UIEquilibrationInterval interval;
  /// The interval is multiplied by it above a relative pressure of 0.995.
  double intervalFactor = 1.0;
  std::uint16_t lowPressureInterval = 0;  ///< In seconds, below the first target; 0 for the normal one.
  bool minimumDelayOn = false;
  std::uint16_t minimumDelay = 0;  ///< In seconds, at each point.
  /// By rising relative pressure. Products that dose from their pressure table take the intervals from here.
  std::vector<SEquilibrationStep> steps;
};
