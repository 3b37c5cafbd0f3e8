#pragma once

/// What the dispersion forces of a solid or a gas depend on.
struct SDispersionProperties {
  double density;         ///< Atoms or molecules per cm².
  double polarizability;  ///< cm³.
  double susceptibility;  ///< Magnetic, cm³.
};

/// The rest energy of the electron, m c², in erg.
inline constexpr double kElectronRestEnergy = 8.183e-7;

/// The interaction parameter of a slit pore, in erg·cm⁴, by the Kirkwood-Müller dispersion constants: the density of
/// the gas times the gas-gas constant, plus the density of the solid times the solid-gas constant.
double HKInteractionParameter(const SDispersionProperties& adsorbent, const SDispersionProperties& adsorptive);
