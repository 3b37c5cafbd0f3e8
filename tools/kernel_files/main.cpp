// make_kernel_files FOLDER writes the kernel models that the program ships, from classical equations, into FOLDER.

#include <QCoreApplication>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "gasads_reports/kernels/model_file.h"
#include "gasads_reports/params/hk_physical_params.h"
#include "numerics/classical_kernels.h"
#include "numerics/hk_pore_width.h"

namespace {

constexpr double kNitrogenTemperature = 77.35;
constexpr double kArgonTemperature = 87.3;
/// The standard factor of nitrogen, and argon's from its liquid's molar volume at its boiling point, 28.63 cm³/mol.
constexpr double kNitrogenDensityFactor = 0.0015468;
constexpr double kArgonDensityFactor = 28.63 / 22414;
/// A pore counts as full once it holds 0.85 of the liquid's density.
constexpr double kFillFraction = 0.85;
/// A monolayer of nitrogen at 0.162 nm² a molecule: 1/(0.162e-18 · 6.022e23) mol/m² at 22414 cm³ STP/mol.
constexpr double kNitrogenMonolayer = 0.2297;
constexpr wchar_t kTitle[] = L"Classical model, not DFT";

double Threshold(double densityFactor) { return kFillFraction / (densityFactor * 22414); }

struct SShippedModel {
  std::wstring file;
  CDFTModelID id;
  double threshold;
  SClassicalKernel kernel;
};

SShippedModel KelvinModel(EPoreShape shape) {
  const bool cylinder = shape == EPoreShape::Cylinder;
  const CStr shapeName = cylinder ? L"cylinder" : L"slit";
  const CStr description =
      CStr(L"Nitrogen at 77.35 K in ") + (cylinder ? L"cylindrical" : L"slit-shaped") +
      L" mesopores of 20 to 3000 Å. A pore fills by capillary condensation once " +
      (cylinder ? L"its diameter w ≤ 2(r + t)" : L"its width w ≤ r + 2t") +
      L", with the Kelvin radius r = −9.53/ln P Å and the Harkins-Jura film t = (13.99/(0.034 − log10 P))^0.5 Å; "
      L"until then its walls hold the film. Amounts per m² of wall at the liquid's density (0.0015468 cm³ liquid per "
      L"cm³ STP). Valid for equilibrium filling of mesopores: the Kelvin model underestimates narrow mesopores, below "
      L"about 50 Å, and describes no hysteresis. After Barrett, Joyner and Halenda (1951) and Harkins and Jura (1944).";
  return {std::wstring(L"N2 Kelvin ") + shapeName.Str() + L".DF2",
          CDFTModelID(CDFTModelID::ePoreSize, 0, static_cast<std::int16_t>(shape), kNitrogenTemperature, L"N2",
                      CStr(L"N2 Kelvin ") + shapeName, kTitle, description),
          Threshold(kNitrogenDensityFactor), KelvinKernel(80, shape, kNitrogenDensityFactor)};
}

SHKMaterial MaterialOf(const CPhysParameter& row) {
  return {row.diameter, row.zeroEnergyDistance, row.density, row.polarizability, row.susceptibility};
}

SShippedModel StepModel(const CStr& gas, double temperature, const CStr& temperatureText, double densityFactor) {
  CHKPhysicalParams params;
  params.SetDefaults();
  const CHKModel model(params.ComputeInteractionParameter(gas), MaterialOf(params.GetAdsorbent(-1)),
                       MaterialOf(params.GetAdsorptiveByName(gas)), temperature);
  CDoubleArray widths;
  for (int k = 0; k <= 64; ++k) widths.Add(4 + 0.25 * k);
  const double solid = -model.WidthOfSize(0);  // The diameter of a wall atom.
  CDoubleArray fills;
  for (const double w : widths) fills.Add(std::exp(model.LogPressure(w + solid, EHKGeometry::Slit)));
  const CStr description =
      CStr(
          L"Horvath-Kawazoe slit micropores of 4 to 20 Å (the width less the diameter of a wall atom) on the "
          L"default adsorbent, ") +
      gas + L" at " + temperatureText +
      L" K. Each pore is empty below the relative pressure at which the Horvath-Kawazoe potential fills it and full "
      L"of liquid above; there is no film. A step kernel fills each pore at once, so it suits micropores only and "
      L"gives no layer growth. After Horvath and Kawazoe (1983).";
  SShippedModel shipped{
      gas.Str() + L" HK slit.DF3",
      CDFTModelID(CDFTModelID::ePoreSize, 0, 0, temperature, gas, gas + L" HK slit", kTitle, description),
      Threshold(densityFactor),
      {}};
  shipped.kernel = TabulateKernel(PoreKernelPressures(fills, {}), widths, [&](double w, double p) {
    return std::log(p) >= model.LogPressure(w + solid, EHKGeometry::Slit) ? w / 2 * 1e-4 / densityFactor : 0.0;
  });
  return shipped;
}

SShippedModel EnergyModel() {
  CDoubleArray energies;
  for (int e = 25; e <= 1000; e += 25) energies.Add(e);
  const CStr description =
      L"Nitrogen at 77.35 K on a surface of sites of adsorption energy ε from 25 to 1000 K. Each site holds a "
      L"Langmuir monolayer of 0.2297 cm³ STP/m² (0.162 nm² a molecule) times K P/(1 + K P), K = e^(ε/T). Valid "
      L"below the multilayers, up to a relative pressure of about 0.6. After Langmuir (1918) and Jaroniec and "
      L"Madey's energy distributions (1988).";
  return {L"N2 Langmuir energy.DF2",
          CDFTModelID(CDFTModelID::eSurfaceEnergy, 0, 0, kNitrogenTemperature, L"N2", L"N2 Langmuir energy", kTitle,
                      description),
          0, TabulateKernel(LogSpaced(1e-6, 0.6, 60), energies, [](double energy, double p) {
            return LangmuirAmount(energy, p, kNitrogenTemperature, kNitrogenMonolayer);
          })};
}

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: make_kernel_files FOLDER\n";
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  const std::wstring folder = std::filesystem::absolute(argv[1]).wstring() + L"/";
  for (const SShippedModel& model :
       {KelvinModel(EPoreShape::Cylinder), KelvinModel(EPoreShape::Slit),
        StepModel(L"N2", kNitrogenTemperature, L"77.35", kNitrogenDensityFactor),
        StepModel(L"Ar", kArgonTemperature, L"87.3", kArgonDensityFactor), EnergyModel()}) {
    const SKernelData data{model.id, model.threshold, model.kernel.pressures, model.kernel.widths, model.kernel.kernel};
    if (!WriteKernelFile(folder + model.file, data)) {
      std::wcerr << L"make_kernel_files: cannot write " << folder << model.file << L'\n';
      return 1;
    }
  }
  return 0;
}
