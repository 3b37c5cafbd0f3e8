#pragma once

#include "gasads_reports/thickness/thickness_equation.h"
#include "gasads_reports/thickness/user_defined_equation.h"

/// One thickness curve of each kind, as a pore-size or micropore report keeps them, with the kind in use. The report
/// stores each curve in a record of its own, so this holds no record itself.
struct CThicknessSet {
  HalseyEquation halsey;
  HarkinsEquation harkinsJura;
  CCarbonEquation carbonBlack;
  BroekhoffDeBoerEquation broekhoffDeBoer;
  UserDefinedEquation userDefined;
  KrukJaroniecSayariEquation krukJaroniecSayari;
  /// `Equation::EquationEnum`, as stored.
  std::uint16_t selection = Equation::eHarkinsJura;

  /// Every curve to its defaults, and Harkins-Jura in use.
  void SetDefaults();
  /// The curve of a kind, or null for a kind that has none.
  Equation* Get(int kind);
  const Equation* Get(int kind) const;
  const Equation* Selected() const { return Get(selection); }
  Equation* Selected() { return Get(selection); }
  /// The thickness of the selected curve in Å; 0 when the selection names no curve.
  double Thickness(double relativePressure) const;
};
