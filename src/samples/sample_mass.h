#pragma once

#include "foundation/records/data_container.h"
#include "units/value_types/sample_values.h"

class CReportOptionsTable;

/// The mass and density of a sample. The setters keep the total equal to tube plus sample.
class CSampleMass final : public CDataContainer {
 public:
  enum class EMassType : std::int32_t {
    Entered = 0,
    Calculated = 1,  ///< The difference of two weighings: tube with sample, less the empty tube.
  };

  CSampleMass() = default;
  CSampleMass(EMassType kind, double sampleMass, double tubeMass, double density);

  double GetSampleMass() const { return SampleMass.GetValue(); }
  /// A mass of 0 or less divides nothing: the sample's quantities are then those of the whole sample.
  bool GivesWholeSampleQuantities() const { return GetSampleMass() <= 0; }
  /// The note of a report whose quantities are the whole sample's: one for a mass of 0, another for one below 0,
  /// which is no valid mass at all.
  TextId GetWholeSampleNote() const;
  /// The hint of a mass field that holds such a mass, which says the same.
  TextId GetWholeSampleHint() const;
  double GetTubeMass() const { return TubeMass.GetValue(); }
  double GetTotalMass() const { return TotalMass.GetValue(); }
  double GetDensity() const { return Density.GetValue(); }
  void SetSampleMass(double mass);
  void SetTubeMass(double mass);
  /// The sample mass takes up the change.
  void SetTotalMass(double mass);
  void SetDensity(double density) { Density.SetValue(density); }

  void RecomputeTotal() { TotalMass.SetValue(GetSampleMass() + GetTubeMass()); }
  void RecomputeSample() { SampleMass.SetValue(GetTotalMass() - GetTubeMass()); }

  using CDataContainer::AddToReport;
  void AddToReport(CReportOptionsTable& table) const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override { return in.Read(Kind, SampleMass, TubeMass, TotalMass, Density); }
  bool WriteData(ByteWriter& out) const override { return out.Write(Kind, SampleMass, TubeMass, TotalMass, Density); }

  EMassType Kind = EMassType::Entered;
  DSampleMass SampleMass;
  DSampleMass TubeMass;
  DSampleMass TotalMass;
  DSampleDensity Density;
};
