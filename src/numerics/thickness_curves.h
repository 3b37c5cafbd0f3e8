#pragma once

// The statistical thickness t of an adsorbed film, in ångström, as a function of the relative pressure x, for the
// closed formulas of the thickness curves. A, B and C are each formula's three coefficients.

/// t = B (A / ln x)^C, with A negative. 0 below x = 1e-10, and for x that is no number.
double HalseyThickness(double a, double b, double c, double x);

/// t = (A / (B - log10 x))^C. The Kruk-Jaroniec-Sayari curve has the same form. 0 below x = 1e-10, and for x that is
/// no number.
double HarkinsJuraThickness(double a, double b, double c, double x);

/// t = A x² + B x + C, for every x.
double CarbonBlackThickness(double a, double b, double c, double x);

/// The positive root t of log10 x = A / t² + B e^(C t), solved by Newton's method from 5 and, should that fail, from
/// 1000. -1 when A is positive, and when neither start reaches a positive root. Below x = 1e-10 the film is that of
/// 1e-10.
double BroekhoffDeBoerThickness(double a, double b, double c, double x);

namespace broekhoff {

/// F(t) = (y - B e^(C t)) t² - A, whose root is the thickness at y = log10 x.
double Residual(double a, double b, double c, double y, double t);
/// dF/dt.
double ResidualSlope(double b, double c, double y, double t);
/// Newton's method from `start`. `failed` is set when t runs beyond 1e6, the slope vanishes, or 10,000 steps pass
/// without |F| falling below 1e-6. Returns the last t.
double SolveNewton(double a, double b, double c, double y, double start, bool& failed);

}  // namespace broekhoff
