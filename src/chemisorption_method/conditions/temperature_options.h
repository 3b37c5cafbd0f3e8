#pragma once

#include "chemisorption_method/tasks/link_subset_options.h"
#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

enum class ETemperatureControlType : std::uint16_t {
  Furnace = 0,   ///< The analyzer heats the sample.
  External = 1,  ///< The operator holds the temperature, as with a bath.
};

/// At which temperature the analysis runs, and how that is reached.
class CTemperatureOptions final : public CDataContainer, public CLinkSubsetOptions {
 public:
  explicit CTemperatureOptions(CCoordSubset* owner) : CLinkSubsetOptions(owner) {}

  /// The temperature of the control type; 0 for an unknown type.
  DTaskTemperature GetAnalysisTemperature() const;
  /// In degrees Celsius.
  double GetAnalysisTemperatureValue() const { return GetAnalysisTemperature().GetValue(); }
  double GetAnalysisTemperatureKelvin() const;
  /// Does nothing for an unknown control type.
  void SetAnalysisTemperature(const DTaskTemperature& temperature);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  ETemperatureControlType controlType = ETemperatureControlType::Furnace;
  DTaskTemperature furnaceTemperature;
  DHeatingRate heatingRate;
  DTaskTemperature externalTemperature;
};
