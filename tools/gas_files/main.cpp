// make_gas_files TABLE FOLDER writes a property file and an adsorptive file for each gas of the table.

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "adsorptives/adsorptive_data.h"
#include "foundation/storage/file_manager.h"
#include "gas_model.h"
#include "numerics/standard_conditions.h"

namespace {

using ECurve = CAdsorptiveProperties::ECurve;

constexpr wchar_t kProduct[] = L"5917";
constexpr double kAngstromsPerNanometre = 10;
/// The coldest bath in common use. The correlations do not reach the boiling points of hydrogen and helium.
constexpr double kLiquidNitrogenTemperature = 77.35;

struct Steps {
  double upTo;
  double step;
};

CDoubleArray Axis(double first, std::initializer_list<Steps> ranges) {
  CDoubleArray axis{first};
  for (const auto& [upTo, step] : ranges) {
    while (first < upTo) axis.Add(first += step);
  }
  return axis;
}

/// A curve has values from the last column before its range to the first one after it, so that it can be interpolated
/// over all of that range.
CDoubleArray Curve(const CDoubleArray& temperatures, double from, double to, const GasModel& gas,
                   double (GasModel::*property)(double) const) {
  const int last = temperatures.GetCount() - 1;
  CDoubleArray values(last + 1);
  for (int i = 0; i <= last; ++i) {
    const bool needed = temperatures[std::min(i + 1, last)] > from && temperatures[std::max(i - 1, 0)] < to;
    if (needed && temperatures[i] <= gas.criticalTemperature) values[i] = (gas.*property)(temperatures[i]);
  }
  return values;
}

CAdsorptiveProperties MakeProperties(const GasModel& gas) {
  // A method can ask for -200 to 1100 degrees Celsius, and for up to 1000 mmHg.
  const CDoubleArray temperatures = Axis(65, {{130, 5}, {400, 10}, {700, 25}, {1400, 50}});
  const CDoubleArray pressures = Axis(0, {{100, 50}, {1100, 100}});
  CDoubleMatrix table(pressures.GetCount(), temperatures.GetCount());
  CDoubleArray nonIdeality;
  for (int column = 0; column < temperatures.GetCount(); ++column) {
    nonIdeality.Add(gas.NonIdeality(temperatures[column]));
    for (int row = 0; row < pressures.GetCount(); ++row) {
      table(row, column) = gas.Compressibility(pressures[row], temperatures[column]);
    }
  }

  CAdsorptiveProperties record;
  record.Constants() = {.molecularWeight = gas.molecularWeight,
                        .massFlowConstant = gas.massFlowConstant,
                        .kalrez = gas.needsKalrez,
                        .hardSphereDiameter = gas.hardSphereDiameter,
                        .criticalTemperature = gas.criticalTemperature,
                        .criticalPressure = gas.criticalPressure,
                        .triplePointTemperature = gas.tripleTemperature,
                        .triplePointPressure = gas.triplePressure};
  record.SetTable(pressures, temperatures, table);
  const double triple = gas.tripleTemperature, critical = gas.criticalTemperature;
  record.SetCurve(ECurve::SaturationPressure,
                  Curve(temperatures, triple, critical, gas, &GasModel::LiquidVaporPressure));
  record.SetCurve(ECurve::SublimationPressure, Curve(temperatures, 0, triple, gas, &GasModel::SolidVaporPressure));
  record.SetCurve(ECurve::LiquidMolarVolume, Curve(temperatures, triple, critical, gas, &GasModel::LiquidVolume));
  record.SetCurve(ECurve::Gamma, nonIdeality);
  return record;
}

SAdsorptiveValues MakeAdsorptive(const GasModel& gas) {
  SAdsorptiveValues values;
  values.Name = CStr::FromUtf8(gas.name);
  values.Formula = CStr::FromUtf8(gas.formula);
  values.MolecularDiameter = gas.hardSphereDiameter * kAngstromsPerNanometre;
  values.CrossSectionalArea = gas.crossSectionalArea;
  values.MolecularWeight.SetValue(gas.molecularWeight);
  values.MassFlowConstant.SetValue(gas.massFlowConstant);
  values.PropertyDataName = values.Name + L".FPI";
  values.Properties.SetRecord(MakeProperties(gas));
  // The default factors and saturation pressures are measured ones of nitrogen. Other gases get computed ones, at the
  // same distances from their boiling point.
  if (values.Formula != CGasAdsAdsorptiveData::kDefaultFormula) {
    values.NonIdealityFactor = gas.NonIdeality(std::max(gas.referenceTemperature, kLiquidNitrogenTemperature));
    values.DensityConversionFactor = gas.referenceLiquidVolume / kStandardMolarVolume;
    for (CKQPoint& point : values.PsatTable) {
      point.y *= gas.referenceTemperature / kLiquidNitrogenTemperature;
      point.x = gas.LiquidVaporPressure(point.y);
    }
  }
  return values;
}

bool WriteFiles(const GasModel& gas, const CFileSpec& folder, CFileManager& manager) {
  SAdsorptiveValues values = MakeAdsorptive(gas);
  const CFileSpec propertyFile = folder.WithFileName(values.PropertyDataName);
  if (values.Properties.Record.Save(propertyFile.GetPath()) != CAdsorptiveProperties::EStatus::Ok) return false;

  const CFileSpec adsorptiveFile = propertyFile.WithExtension(L"ADP");
  adsorptiveFile.Delete();
  CGasAdsAdsorptiveData adsorptive(&manager, adsorptiveFile, EAccessMode::Edit);
  adsorptive.AssignValues(values);
  return adsorptive.Save();
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  std::ifstream table(argc == 3 ? argv[1] : "");
  if (!table) {
    std::cerr << "usage: make_gas_files TABLE FOLDER\n";
    return 2;
  }
  std::filesystem::create_directories(argv[2]);
  CFileSpec folder;
  folder.SetDirectory(CStr::FromUtf8(std::filesystem::absolute(argv[2]).string()));
  BuildProductFeatureTable(kProduct);
  CFileManager manager(kProduct, /*noCache=*/true);

  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream row(line);
    if (GasModel gas; !(row >> gas) || !WriteFiles(gas, folder, manager)) {
      std::cerr << argv[1] << ": cannot make the files for: " << line << '\n';
      return 1;
    }
  }
  return 0;
}
