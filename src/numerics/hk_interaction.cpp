#include "numerics/hk_interaction.h"

double HKInteractionParameter(const SDispersionProperties& adsorbent, const SDispersionProperties& adsorptive) {
  const double solidGas =
      6 * kElectronRestEnergy * adsorbent.polarizability * adsorptive.polarizability /
      (adsorbent.polarizability / adsorbent.susceptibility + adsorptive.polarizability / adsorptive.susceptibility);
  const double gasGas = 1.5 * kElectronRestEnergy * adsorptive.susceptibility * adsorptive.polarizability;
  return adsorptive.density * gasGas + adsorbent.density * solidGas;
}
