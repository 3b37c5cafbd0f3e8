#include "units/unit_table.h"

#include <algorithm>
#include <cmath>

#include "texts/units.h"
#include "units/unit_kinds.h"

namespace {

// Also Pa per µmHg and µbar per µmHg, the units of the vacuum levels and outgas rates, and the factors of the rates.
constexpr double kKPaPerMmHg = 0.1333224;
constexpr double kMbarPerMmHg = 1.333224;
constexpr double kAtmPerMmHg = 1.0 / 760;
constexpr double kBarPerMmHg = 0.001333224;
constexpr double kPsiPerMmHg = 0.01933684210526316;
constexpr double kMmolPerCm3 = 0.04461477373617499;
constexpr double kMicromolPerCm3 = 44.614773736174996;
constexpr double kZeroCelsius = 273.15;

constexpr bool kInLabel = true;
constexpr bool kNotInLabel = false;

template <class Kind>
SUnitsControlEntry Fixed(TextId name, TextId label) {
  return {Kind::kId, L"", kInLabel, {{EUnit::Fixed, name, label}}};
}

std::vector<SUnitsControlEntry> MakeTable() {
  // clang-format off
  return {
      {InvalidUnits_T::kId, L"", kNotInLabel, {{EUnit::None, text::UnitNone, text::UnitNone}}},
      {SmallLength_T::kId, L"Length", kInLabel, {
          {EUnit::Angstrom, text::UnitAngstromName, text::UnitAngstrom},
          {EUnit::Nanometer, text::UnitNanometerName, text::UnitNanometer, 0.1},
          {EUnit::Micrometer, text::UnitMicrometerName, text::UnitMicrometer, 0.0001},
      }},
      {SmallLength_Sqr_T::kId, L"", kInLabel, {
          {EUnit::Angstrom, text::UnitAngstromName, text::UnitSquareAngstrom},
          {EUnit::Nanometer, text::UnitNanometerName, text::UnitSquareNanometer, 0.01},
          {EUnit::Micrometer, text::UnitMicrometerName, text::UnitSquareMicrometer, 1e-08},
      }},
      {SmallLength_Inv_T::kId, L"", kInLabel, {
          {EUnit::Angstrom, text::UnitPerAngstromName, text::UnitPerAngstrom},
          {EUnit::Nanometer, text::UnitPerNanometerName, text::UnitPerNanometer, 10.0},
          {EUnit::Micrometer, text::UnitPerMicrometerName, text::UnitPerMicrometer, 10000.0},
      }},
      {DifferentialVolume_T::kId, L"DifferentialVolume", kInLabel, {
          {EUnit::Angstrom, text::UnitCm3PerGramAngstromName, text::UnitCm3PerGramAngstrom},
          {EUnit::Nanometer, text::UnitCm3PerGramNanometerName, text::UnitCm3PerGramNanometer, 10.0},
      }},
      {DifferentialArea_T::kId, L"DifferentialArea", kInLabel, {
          {EUnit::Angstrom, text::UnitM2PerGramAngstromName, text::UnitM2PerGramAngstrom},
          {EUnit::Nanometer, text::UnitM2PerGramNanometerName, text::UnitM2PerGramNanometer, 10.0},
      }},
      {CircleArea_T::kId, L"Poresize", kNotInLabel, {
          {EUnit::Diameter, text::UnitDiameterName, text::UnitDiameter},
          {EUnit::Radius, text::UnitRadiusName, text::UnitRadius, 0.5},
      }},
      {CircleArea_Inv_T::kId, L"", kNotInLabel, {
          {EUnit::Diameter, text::UnitDiameterName, text::UnitDiameter},
          {EUnit::Radius, text::UnitRadiusName, text::UnitRadius, 2.0},
      }},
      {Pressure_T::kId, L"Pressure", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPsiName, text::UnitPsi},
          {EUnit::MechanicalPa, text::UnitPaName, text::UnitPa, 6894.733260751225},
          {EUnit::KgfPerCm2, text::UnitKgfPerCm2Name, text::UnitKgfPerCm2, 0.070306958},
          {EUnit::MechanicalMPa, text::UnitMPaName, text::UnitMPa, 0.006894757},
          {EUnit::MechanicalKPa, text::UnitKPaName, text::UnitKPa, 6.8947332607512255},
          {EUnit::MechanicalMmHg, text::UnitMmHgName, text::UnitMmHg, 51.71475231355471},
          {EUnit::MechanicalMbar, text::UnitMbarName, text::UnitMbar, 68.94801306477953},
          {EUnit::MechanicalBar, text::UnitBarName, text::UnitBar, 0.06894733260751225},
          {EUnit::MechanicalAtm, text::UnitAtmName, text::UnitAtm, 0.06804572672836146},
      }},
      {Force_T::kId, L"Force", kInLabel, {
          {EUnit::PoundForce, text::UnitPoundForceName, text::UnitPoundForce},
          {EUnit::Newton, text::UnitNewtonName, text::UnitNewton, 4.44822216},
          {EUnit::Kilonewton, text::UnitKilonewtonName, text::UnitKilonewton, 0.00444822216},
      }},
      {Height_T::kId, L"Height", kInLabel, {
          {EUnit::Inch, text::UnitInchName, text::UnitInch},
          {EUnit::Meter, text::UnitMeterName, text::UnitMeter, 0.0254},
          {EUnit::Millimeter, text::UnitMillimeterName, text::UnitMillimeter, 25.4},
          {EUnit::Centimeter, text::UnitCentimeterName, text::UnitCentimeter, 2.54},
      }},
      {Height_Sqr_T::kId, L"", kInLabel, {
          {EUnit::Inch, text::UnitSquareInchName, text::UnitSquareInch},
          {EUnit::Meter, text::UnitMeterName, text::UnitMeterSquared, 0.00064516},
          {EUnit::Millimeter, text::UnitMillimeterName, text::UnitSquareMillimeter, 645.16},
          {EUnit::Centimeter, text::UnitCm2Name, text::UnitCm2, 6.4516},
      }},
      {GaugePressure_T::kId, L"GaugePressure", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPsiGaugeName, text::UnitPsiGauge},
          {EUnit::MechanicalKPa, text::UnitKPaGaugeName, text::UnitKPaGauge, 6.8947332607512255},
      }},
      {Length_cm_T::kId, L"Length_cm", kInLabel, {
          {EUnit::Centimeter, text::UnitCentimeterName, text::UnitCentimeter},
          {EUnit::Inch, text::UnitInchName, text::UnitInch, 0.39370078740157477},
      }},
      {Area_cm_T::kId, L"Area_cm", kInLabel, {
          {EUnit::Cm2, text::UnitCm2Name, text::UnitCm2},
          {EUnit::SquareInch, text::UnitSquareInchName, text::UnitSquareInch, 0.15500031000061998},
      }},
      {Volume_cm_T::kId, L"Volume_cm", kInLabel, {
          {EUnit::Cm3, text::UnitCm3Name, text::UnitCm3},
          {EUnit::CubicInch, text::UnitCubicInchName, text::UnitCubicInch, 0.06102374409473227},
      }},
      {PressureRate_T::kId, L"PressureRate", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPsiRateName, text::UnitPsiRate},
          {EUnit::MechanicalMPa, text::UnitMPaPerSecondName, text::UnitMPaPerSecond, 0.006894757},
      }},
      {GaugePressureRate_T::kId, L"GaugePressureRate", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPsiGaugeRateName, text::UnitPsiGaugeRate},
          {EUnit::MechanicalKPa, text::UnitKPaGaugeRateName, text::UnitKPaGaugeRate, 6.8947332607512255},
      }},
      {RelationValue_T::kId, L"Relation", kInLabel, {
          {EUnit::Fraction, text::UnitFractionName, text::UnitFraction},
          {EUnit::Percent, text::UnitPercentName, text::UnitPercent, 100.0},
      }},
      {Cumulative_T::kId, L"Cumulative", kInLabel, {
          {EUnit::Coarser, text::UnitCoarserName, text::UnitCoarser},
          {EUnit::Finer, text::UnitFinerName, text::UnitFiner},
      }},
      {Cumulative_Std_T::kId, L"", kNotInLabel, {
          {EUnit::Coarser, text::UnitCoarserName, text::UnitCoarser},
          {EUnit::Finer, text::UnitFinerName, text::UnitFiner},
      }},
      {Cumulative_Sieve_T::kId, L"", kNotInLabel, {
          {EUnit::Coarser, text::UnitRetainedName, text::UnitRetained},
          {EUnit::Finer, text::UnitPassName, text::Pass},
      }},
      {Viscosity_T::kId, L"Viscosity", kInLabel, {
          {EUnit::Centipoise, text::UnitCentipoiseName, text::UnitCentipoise},
          {EUnit::MillipascalSecond, text::UnitMillipascalSecondName, text::UnitMillipascalSecond},
      }},
      {Pressure_Inv_T::kId, L"", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPerPsiName, text::UnitPerPsi},
          {EUnit::MechanicalMPa, text::UnitPerMPaName, text::UnitPerMPa, 145.03773773},
          {EUnit::MechanicalKPa, text::UnitPerKPaName, text::UnitPerKPa, 0.1450377377},
          {EUnit::MechanicalMmHg, text::UnitPerMmHgName, text::UnitPerMmHg, 0.0193367747},
      }},
      {Pressure_Inv_Sqr_T::kId, L"", kInLabel, {
          {EUnit::MechanicalPsi, text::UnitPerPsiName, text::UnitPerPsiSquared},
          {EUnit::MechanicalMPa, text::UnitPerMPaName, text::UnitPerMPaSquared, 21035.9453658},
          {EUnit::MechanicalKPa, text::UnitPerKPaName, text::UnitPerKPaSquared, 0.0210359454},
          {EUnit::MechanicalMmHg, text::UnitPerMmHgName, text::UnitPerMmHgSquared, 0.0003739109},
      }},
      {GasAmountAdsorbed_T::kId, L"GasAdsorbed", kInLabel, {
          {EUnit::Mmol, text::UnitMmolPerGramName, text::UnitMmolPerGram, kMmolPerCm3},
          {EUnit::Cm3Stp, text::UnitCm3StpPerGramName, text::UnitCm3StpPerGram},
          {EUnit::Micromol, text::UnitMicromolPerGramName, text::UnitMicromolPerGram, kMicromolPerCm3},
      }},
      {GasLogAmountAdsorbed_T::kId, L"", kInLabel, {
          {EUnit::Mmol, text::UnitNone, text::UnitNone, 1, std::log10(kMmolPerCm3)},
          {EUnit::Cm3Stp, text::UnitNone, text::UnitNone},
          {EUnit::Micromol, text::UnitNone, text::UnitNone, 1, std::log10(kMicromolPerCm3)},
      }},
      {GasAmountAdsorbedAbs_T::kId, L"", kInLabel, {
          {EUnit::Mmol, text::UnitMmolName, text::UnitMmol, kMmolPerCm3},
          {EUnit::Cm3Stp, text::UnitCm3StpName, text::UnitCm3Stp},
          {EUnit::Micromol, text::UnitMicromolName, text::UnitMicromol, kMicromolPerCm3},
      }},
      {GasAmountAdsorbedInv_T::kId, L"", kInLabel, {
          {EUnit::Mmol, text::UnitGramPerMmolName, text::UnitGramPerMmol, 22.4141},
          {EUnit::Cm3Stp, text::UnitGramPerCm3StpName, text::UnitGramPerCm3Stp},
          {EUnit::Micromol, text::UnitGramPerMicromolName, text::UnitGramPerMicromol, 0.0224141},
      }},
      {BJHPoreDim_T::kId, L"BJHPoreDim", kNotInLabel, {
          {EUnit::PoreWidth, text::UnitWidthName, text::UnitWidth},
          {EUnit::PoreRadius, text::UnitRadiusName, text::UnitRadius, 0.5},
          {EUnit::PoreDiameter, text::UnitDiameterName, text::UnitDiameter},
      }},
      {BJHPoreDim_Inv_T::kId, L"BJHPoreDim_Inv", kNotInLabel, {
          {EUnit::PoreWidth, text::UnitWidthName, text::UnitWidth},
          {EUnit::PoreRadius, text::UnitRadiusName, text::UnitRadius, 2.0},
          {EUnit::PoreDiameter, text::UnitDiameterName, text::UnitDiameter},
      }},
      {GasPressure_T::kId, L"GasPressure", kInLabel, {
          {EUnit::KPa, text::UnitKPaName, text::UnitKPa, kKPaPerMmHg},
          {EUnit::Mbar, text::UnitMbarName, text::UnitMbar, kMbarPerMmHg},
          {EUnit::MmHg, text::UnitMmHgName, text::UnitMmHg},
          {EUnit::Atm, text::UnitAtmName, text::UnitAtm, kAtmPerMmHg},
          {EUnit::Bar, text::UnitBarName, text::UnitBar, kBarPerMmHg},
          {EUnit::Psi, text::UnitPsiName, text::UnitPsi, kPsiPerMmHg},
      }},
      {GasLnPressure_T::kId, L"", kInLabel, {
          {EUnit::KPa, text::UnitNone, text::UnitNone, 1, std::log(kKPaPerMmHg)},
          {EUnit::Mbar, text::UnitNone, text::UnitNone, 1, std::log(kMbarPerMmHg)},
          {EUnit::MmHg, text::UnitNone, text::UnitNone},
          {EUnit::Atm, text::UnitNone, text::UnitNone, 1, std::log(kAtmPerMmHg)},
          {EUnit::Bar, text::UnitNone, text::UnitNone, 1, std::log(kBarPerMmHg)},
          {EUnit::Psi, text::UnitNone, text::UnitNone, 1, std::log(kPsiPerMmHg)},
      }},
      {GasSqrtPressure_T::kId, L"", kInLabel, {
          {EUnit::KPa, text::UnitRootKPaName, text::UnitRootKPa, std::sqrt(kKPaPerMmHg)},
          {EUnit::Mbar, text::UnitRootMbarName, text::UnitRootMbar, std::sqrt(kMbarPerMmHg)},
          {EUnit::MmHg, text::UnitRootMmHgName, text::UnitRootMmHg},
          {EUnit::Atm, text::UnitRootAtmName, text::UnitRootAtm, std::sqrt(kAtmPerMmHg)},
          {EUnit::Bar, text::UnitRootBarName, text::UnitRootBar, std::sqrt(kBarPerMmHg)},
          {EUnit::Psi, text::UnitRootPsiName, text::UnitRootPsi, std::sqrt(kPsiPerMmHg)},
      }},
      {GasPressureInv_T::kId, L"", kInLabel, {
          {EUnit::KPa, text::UnitPerKPaName, text::UnitPerKPa, 7.500615050434135},
          {EUnit::Mbar, text::UnitPerMbarName, text::UnitPerMbar, 0.7500615050434136},
          {EUnit::MmHg, text::UnitPerMmHgName, text::UnitPerMmHg},
          {EUnit::Atm, text::UnitPerAtmName, text::UnitPerAtm, 760.0},
          {EUnit::Bar, text::UnitPerBarName, text::UnitPerBar, 1 / kBarPerMmHg},
          {EUnit::Psi, text::UnitPerPsiName, text::UnitPerPsi, 51.71475231355471},
      }},
      {GasLogPressure_T::kId, L"", kInLabel, {
          {EUnit::KPa, text::UnitNone, text::UnitNone, 1, std::log10(kKPaPerMmHg)},
          {EUnit::Mbar, text::UnitNone, text::UnitNone, 1, std::log10(kMbarPerMmHg)},
          {EUnit::MmHg, text::UnitNone, text::UnitNone},
          {EUnit::Atm, text::UnitNone, text::UnitNone, 1, std::log10(kAtmPerMmHg)},
          {EUnit::Bar, text::UnitNone, text::UnitNone, 1, std::log10(kBarPerMmHg)},
          {EUnit::Psi, text::UnitNone, text::UnitNone, 1, std::log10(kPsiPerMmHg)},
      }},
      {GasPressureRate_T::kId, L"GasPressureRate", kInLabel, {
          {EUnit::KPa, text::UnitKPaPerSecondName, text::UnitKPaPerSecond, kKPaPerMmHg},
          {EUnit::Mbar, text::UnitMbarPerSecondName, text::UnitMbarPerSecond, kMbarPerMmHg},
          {EUnit::MmHg, text::UnitMmHgPerSecondName, text::UnitMmHgPerSecond},
          {EUnit::Atm, text::UnitAtmPerSecondName, text::UnitAtmPerSecond, kAtmPerMmHg},
          {EUnit::Bar, text::UnitBarPerSecondName, text::UnitBarPerSecond, kBarPerMmHg},
          {EUnit::Psi, text::UnitPsiPerSecondName, text::UnitPsiPerSecond, kPsiPerMmHg},
      }},
      {GasPressureRateMin_T::kId, L"GasPressureRate", kInLabel, {
          {EUnit::KPa, text::UnitKPaPerMinuteName, text::UnitKPaPerMinute, kKPaPerMmHg},
          {EUnit::Mbar, text::UnitMbarPerMinuteName, text::UnitMbarPerMinute, kMbarPerMmHg},
          {EUnit::MmHg, text::UnitMmHgPerMinuteName, text::UnitMmHgPerMinute},
          {EUnit::Atm, text::UnitAtmPerMinuteName, text::UnitAtmPerMinute, kAtmPerMmHg},
          {EUnit::Bar, text::UnitBarPerMinuteName, text::UnitBarPerMinute, kBarPerMmHg},
          {EUnit::Psi, text::UnitPsiPerMinuteName, text::UnitPsiPerMinute, kPsiPerMmHg},
      }},
      {GasOutgasRate_T::kId, L"GasOutgasRate", kInLabel, {
          {EUnit::KPa, text::UnitPaPerMinuteName, text::UnitPaPerMinute, kKPaPerMmHg},
          {EUnit::Mbar, text::UnitMicrobarPerMinuteName, text::UnitMicrobarPerMinute, kMbarPerMmHg},
          {EUnit::MmHg, text::UnitMicronHgPerMinuteName, text::UnitMicronHgPerMinute},
      }},
      {GasVacLevel_T::kId, L"", kInLabel, {
          {EUnit::KPa, text::UnitPaName, text::UnitPa, kKPaPerMmHg},
          {EUnit::Mbar, text::UnitMicrobarName, text::UnitMicrobar, kMbarPerMmHg},
          {EUnit::MmHg, text::UnitMicronHgName, text::UnitMicronHg},
      }},
      {GasPressureSym_T::kId, L"GasPressureSym", kNotInLabel, {
          {EUnit::LowerCaseP, text::UnitLowerPName, text::UnitLowerP},
          {EUnit::UpperCaseP, text::UnitUpperPName, text::UnitUpperP},
      }},
      {AbsTemp_T::kId, L"AbsTemp", kInLabel, {
          {EUnit::Kelvin, text::UnitKelvinName, text::UnitKelvin},
          {EUnit::Celsius, text::UnitCelsiusName, text::UnitCelsius, 1, -kZeroCelsius},
      }},
      {AbsAnlTemp_T::kId, L"AbsAnlTemp", kInLabel, {
          {EUnit::AnalysisKelvin, text::UnitKelvinName, text::UnitKelvin},
          {EUnit::AnalysisCelsius, text::UnitCelsiusName, text::UnitCelsius, 1, -kZeroCelsius},
      }},
      {AbsTempRate_T::kId, L"AbsTempRate", kNotInLabel, {
          {EUnit::Kelvin, text::UnitKelvinPerMinuteName, text::UnitKelvinPerMinute},
          {EUnit::Celsius, text::UnitCelsiusPerMinuteName, text::UnitCelsiusPerMinute},
      }},
      {AbsTempInternalC_T::kId, L"AbsTempInternalC", kInLabel, {
          {EUnit::Kelvin, text::UnitKelvinName, text::UnitKelvin, 1, kZeroCelsius},
          {EUnit::Celsius, text::UnitCelsiusName, text::UnitCelsius},
      }},
      {RelTemp_T::kId, L"RelTemp", kInLabel, {
          {EUnit::Kelvin, text::UnitKelvinName, text::UnitKelvin},
          {EUnit::Celsius, text::UnitCelsiusName, text::UnitCelsius},
      }},
      {GasRelativePressure_T::kId, L"", kInLabel, {
          {EUnit::LowerCaseP, text::UnitLowerRelativeName, text::UnitLowerRelative},
          {EUnit::UpperCaseP, text::UnitUpperRelativeName, text::UnitUpperRelative},
      }},
      {GasInvRelativePressure_T::kId, L"", kInLabel, {
          {EUnit::LowerCaseP, text::UnitLowerInverseRelative, text::UnitLowerInverseRelative},
          {EUnit::UpperCaseP, text::UnitUpperInverseRelative, text::UnitUpperInverseRelative},
      }},
      {GasPo_T::kId, L"", kInLabel, {
          {EUnit::LowerCaseP, text::UnitLowerPoName, text::UnitLowerPo},
          {EUnit::UpperCaseP, text::UnitUpperPoName, text::UnitUpperPo},
      }},
      {GasPressureInvSym_T::kId, L"", kInLabel, {
          {EUnit::LowerCaseP, text::UnitLowerInversePName, text::UnitLowerInverseP},
          {EUnit::UpperCaseP, text::UnitUpperInversePName, text::UnitUpperInverseP},
      }},
      {LengthVolume_T::kId, L"LengthVolume", kInLabel, {
          {EUnit::LengthPerCm3, text::UnitLengthPerCm3Name, text::UnitLengthPerCm3},
          {EUnit::LengthPerMl, text::UnitLengthPerMlName, text::UnitLengthPerMl},
      }},
      {VolumeAbsolute_T::kId, L"VolumeAbsolute", kInLabel, {
          {EUnit::Milliliter, text::UnitMilliliterName, text::UnitMilliliter},
          {EUnit::AbsoluteCm3, text::UnitAbsoluteCm3Name, text::UnitAbsoluteCm3},
      }},
      {VolumeSpecific_T::kId, L"VolumeSpecific", kInLabel, {
          {EUnit::MlPerGram, text::UnitMlPerGramName, text::UnitMlPerGram},
          {EUnit::MlPer10Gram, text::UnitMlPer10GramName, text::UnitMlPer10Gram, 10.0},
          {EUnit::MlPer100Gram, text::UnitMlPer100GramName, text::UnitMlPer100Gram, 100.0},
          {EUnit::MlPerKilogram, text::UnitMlPerKilogramName, text::UnitMlPerKilogram, 1000.0},
      }},
      Fixed<Weight_T>(text::UnitGramName, text::UnitGram),
      Fixed<Volume_T>(text::UnitCm3PerGramName, text::UnitCm3PerGram),
      Fixed<Volume_STP_T>(text::UnitVolumeStpName, text::UnitVolumeStp),
      Fixed<Energy_T>(text::UnitSurfaceEnergyName, text::UnitSurfaceEnergy),
      Fixed<SurfaceArea_T>(text::UnitM2PerGramName, text::UnitM2PerGram),
      Fixed<Area_T>(text::UnitSquareMeterName, text::UnitSquareMeter),
      Fixed<Mass_T>(text::UnitGramName, text::UnitGram),
      Fixed<Temperature_T>(text::UnitFixedCelsiusName, text::UnitFixedCelsius),
      Fixed<Time_Hours_T>(text::UnitHourName, text::UnitHour),
      Fixed<Time_Minutes_T>(text::UnitMinuteName, text::UnitMinute),
      Fixed<Time_Seconds_T>(text::UnitSecondName, text::UnitSecond),
      Fixed<Time_MicroSeconds_T>(text::UnitMicrosecondName, text::UnitMicrosecond),
      Fixed<freeSpaceVolume_T>(text::UnitFreeSpaceVolume, text::UnitFreeSpaceVolume),
      Fixed<Density_T>(text::UnitDensity, text::UnitDensity),
      Fixed<Conductivity_T>(text::UnitConductivity, text::UnitConductivity),
      Fixed<Percentage_T>(text::UnitPercentName, text::UnitPercent),
      Fixed<MolarEnergy_T>(text::UnitKJPerMoleName, text::UnitKJPerMole),
      Fixed<GasFlowRate_T>(text::UnitCm3PerMinuteName, text::UnitCm3PerMinute),
      Fixed<TubeDiameter_T>(text::UnitTubeDiameter, text::UnitTubeDiameter),
      Fixed<AtomicArea_T>(text::UnitAtomicArea, text::UnitAtomicArea),
      Fixed<GraphicSize_T>(text::UnitInchName, text::UnitInch),
  };
  // clang-format on
}

}  // namespace

const std::vector<SUnitsControlEntry>& GetUnitsControlTable() {
  static const auto table = [] {
    auto entries = MakeTable();
    std::ranges::sort(entries, {}, &SUnitsControlEntry::kindId);
    return entries;
  }();
  return table;
}

const SUnitsControlEntry& GetUnitsControlEntry(std::int16_t kindId) {
  const auto& table = GetUnitsControlTable();
  const auto entry = std::ranges::lower_bound(table, kindId, {}, &SUnitsControlEntry::kindId);
  return entry != table.end() && entry->kindId == kindId ? *entry : table.front();
}

TextId WholeSampleLabel(TextId label) {
  // The others lose their "/g" as every text does (`WholeSampleLabels`).
  static const std::pair<TextId, TextId> kInverse[] = {
      {text::UnitGramPerMmol, text::UnitPerMmol},
      {text::UnitGramPerCm3Stp, text::UnitPerCm3Stp},
      {text::UnitGramPerMicromol, text::UnitPerMicromol},
  };
  const auto row = std::ranges::find(kInverse, label, &std::pair<TextId, TextId>::first);
  return row == std::end(kInverse) ? label : row->second;
}
