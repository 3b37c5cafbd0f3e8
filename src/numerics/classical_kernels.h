#pragma once

#include <functional>

#include "foundation/records/double_array.h"

// Kernels of model isotherms from classical equations, one column per pore width (or adsorption energy) and one row
// per relative pressure, in cm³ STP adsorbed per m² of pore wall. Widths in Å; ρ is the adsorptive's density
// conversion factor, the liquid's volume per volume of gas at standard conditions.

enum class EPoreShape { Slit = 0, Cylinder = 1 };

/// The Harkins-Jura film of nitrogen at 77 K, Å: (13.99 / (0.034 − log10 P))^0.5.
double HarkinsJuraFilm(double p);
/// The Kelvin radius of nitrogen at 77 K for a hemispherical meniscus, Å: −9.53 / ln P.
double KelvinRadius(double p);

/// Whether a pore of width `w` is full at P: a cylinder of diameter w once w ≤ 2(r + t), a slit once w ≤ r + 2t.
bool KelvinFilled(double w, double p, EPoreShape shape);
/// The relative pressure at which that happens, found by bisection.
double KelvinFillPressure(double w, EPoreShape shape);
/// A full pore holds w/4 (cylinder) or w/2 (slit) of liquid per area of wall, else its film: t(1 − t/w) in a
/// cylinder, t in a slit.
double KelvinAmount(double w, double p, EPoreShape shape, double rho);

/// A Langmuir monolayer of `capacity` cm³ STP/m² on sites of energy ε (K) at temperature T: K x/(1 + K x) with
/// K = e^(ε/T).
double LangmuirAmount(double energy, double p, double temperature, double capacity);

struct SClassicalKernel {
  CDoubleArray pressures;
  CDoubleArray widths;
  CDoubleMatrix kernel;
};

/// `count` values from `first` to `last`, evenly spaced in their logarithm.
CDoubleArray LogSpaced(double first, double last, int count);

/// The pressures of a pore kernel: the given low-pressure rows, then one between each two neighbouring filling
/// pressures (their geometric mean) and one half a step above the last, below 1.
CDoubleArray PoreKernelPressures(const CDoubleArray& fillPressures, const CDoubleArray& lowRows);

/// The Kelvin kernel of `widthCount` widths log-spaced from 20 to 3000 Å: rows at P = 0.01 to 0.15 for the film, then
/// one between each two neighbouring filling pressures and one above the last.
SClassicalKernel KelvinKernel(int widthCount, EPoreShape shape, double rho);

/// A kernel whose amount at (P, w) is `amount(w, P)`.
SClassicalKernel TabulateKernel(const CDoubleArray& pressures, const CDoubleArray& widths,
                                const std::function<double(double w, double p)>& amount);
