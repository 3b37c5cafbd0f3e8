#include "chemisorption_method/conditions/temperature_options.h"

#include "numerics/standard_conditions.h"

using enum ETemperatureControlType;

DTaskTemperature CTemperatureOptions::GetAnalysisTemperature() const {
  if (controlType == Furnace) return furnaceTemperature;
  return controlType == External ? externalTemperature : DTaskTemperature(0);
}

double CTemperatureOptions::GetAnalysisTemperatureKelvin() const {
  return GetAnalysisTemperatureValue() + kStandardTemperature;
}

void CTemperatureOptions::SetAnalysisTemperature(const DTaskTemperature& temperature) {
  if (controlType == Furnace) furnaceTemperature = temperature;
  if (controlType == External) externalTemperature = temperature;
}

void CTemperatureOptions::SetDefaults() {
  controlType = Furnace;
  furnaceTemperature.SetDefault();
  heatingRate.SetDefault();
  externalTemperature.SetDefault();
}

bool CTemperatureOptions::ReadData(ByteReader& in) {
  return in.Read(controlType, furnaceTemperature, heatingRate, externalTemperature);
}

bool CTemperatureOptions::WriteData(ByteWriter& out) const {
  return out.Write(controlType, furnaceTemperature, heatingRate, externalTemperature);
}
