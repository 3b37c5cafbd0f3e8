#pragma once

// Isotherms of nitrogen at 77 K computed from classical models, for example samples and tests. Quantities are in
// cm3/g STP: the liquid volume adsorbed divided by nitrogen's density conversion factor. Nothing here was measured.

/// Cylindrical mesopores whose volume is distributed normally in ln D, and a flat external surface.
struct SMesoporeModel {
  double medianDiameter = 60;  ///< Å.
  double sigma = 0.15;         ///< Of ln D.
  double poreVolume = 0.80;    ///< cm3/g of liquid in all the pores.
  double externalArea = 50;    ///< m2/g outside the pores.
};

/// A pore of diameter D is full once D <= 2 (r + t), with the Harkins-Jura thickness t and the Kelvin radius
/// r = -4.765 / ln x on adsorption (a cylindrical meniscus) and -9.53 / ln x on desorption (a hemispherical one);
/// otherwise it holds an annular film t. The external surface holds a flat film t. 0 < x < 1.
double MesoporeQuantity(double x, bool adsorption, const SMesoporeModel& model = {});

/// Micropores filled as Dubinin and Radushkevich have it, and a BET film on the surface outside them.
struct SMicroporeModel {
  double limitingVolume = 0.40;  ///< W0, cm3/g of liquid.
  double energy = 0.33 * 20000;  ///< E = beta E0, J/mol.
  double temperature = 77.35;    ///< K.
  double betArea = 30;           ///< m2/g.
  double betC = 50;
};

/// W0 exp(-(RT ln(1/x) / E)²) as liquid, plus the BET quantity of a monolayer that covers `betArea` with molecules of
/// 0.162 nm². 0 < x < 1.
double MicroporeQuantity(double x, const SMicroporeModel& model = {});

/// The BET isotherm in units of the monolayer: C x / ((1 - x)(1 - x + C x)). 0 <= x < 1.
double BetQuantity(double x, double c);
