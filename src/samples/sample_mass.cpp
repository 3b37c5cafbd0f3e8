#include "samples/sample_mass.h"

#include "report_model/report_options_table.h"
#include "texts/samples.h"

CSampleMass::CSampleMass(EMassType kind, double sampleMass, double tubeMass, double density)
    : Kind(kind), SampleMass(sampleMass), TubeMass(tubeMass), TotalMass(sampleMass + tubeMass), Density(density) {}

TextId CSampleMass::GetWholeSampleNote() const {
  return GetSampleMass() < 0 ? text::NegativeMassNote : text::WholeSampleNote;
}

TextId CSampleMass::GetWholeSampleHint() const {
  return GetSampleMass() < 0 ? text::NegativeMassHint : text::WholeSampleMassHint;
}

void CSampleMass::SetSampleMass(double mass) {
  SampleMass.SetValue(mass);
  RecomputeTotal();
}

void CSampleMass::SetTubeMass(double mass) {
  TubeMass.SetValue(mass);
  RecomputeTotal();
}

void CSampleMass::SetTotalMass(double mass) {
  TotalMass.SetValue(mass);
  RecomputeSample();
}

void CSampleMass::SetDefaults() {
  Kind = EMassType::Entered;
  SampleMass.SetDefault();
  TubeMass.SetDefault();
  Density.SetDefault();
  RecomputeTotal();
}

void CSampleMass::AddToReport(CReportOptionsTable& table) const {
  const bool calculated = Kind == EMassType::Calculated;
  table.AddValueRow(text::MassTypeLabel, calculated ? text::MassCalculated : text::MassEntered);
  if (calculated) {
    AddLabelledValueById(table, text::TubeMassReportLabel, TubeMass);
    AddLabelledValueById(table, text::TotalMassReportLabel, TotalMass);
  }
  AddLabelledValueById(table, text::SampleMassReportLabel, SampleMass);
  AddLabelledValueById(table, text::DensityReportLabel, Density);
}
