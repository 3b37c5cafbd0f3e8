#pragma once

#include "numerics/linear_fit.h"

// Model isotherms, each fitted as a straight line through transformed points. The points are (pressure, quantity
// adsorbed) in any units, and the results are in those units. After a failure every result is 0.

/// In kJ/(mol K).
inline constexpr double kGasConstantKJ = 0.00831441;
inline constexpr double kAvogadro = 6.02214129e23;

enum class EFitStatus {
  Fitted,
  TooFewPoints,
  PressureNotPositive,
  NoLine,  ///< All points lie at one pressure, or one of them is no number.
};

struct SIsothermFit {
  bool IsFitted() const { return status == EFitStatus::Fitted; }
  /// Fits the line to the transformed points, and sets the status.
  bool LayLine();

  EFitStatus status = EFitStatus::TooFewPoints;
  /// The points that the line was laid through.
  PointTable transformed;
  SLinearFit line;
};

/// Q = Qm b x / (1 + b x), where x is the pressure or, for a gas that dissociates, its root.
struct SLangmuirFit : SIsothermFit {
  /// (x, x / Q), with 0 in place of a division by 0.
  static CKQPoint Transform(const CKQPoint& point, bool dissociative);
  double QuantityAt(double pressure) const;

  bool dissociative = false;
  double monolayerCapacity = 0;
  double monolayerCapacityError = 0;
  double constant = 0;
};

SLangmuirFit FitLangmuir(const PointTable& points, bool dissociative = false);

/// The area in m2 that `quantity` cm3 STP cover when each molecule takes `crossSection` nm2.
double MonolayerArea(double quantity, double crossSection);

/// Q = K P^(1/n).
struct SFreundlichFit : SIsothermFit {
  /// (log10 P, log10 Q).
  static CKQPoint Transform(const CKQPoint& point);
  /// At a pressure that is not positive, log10 P counts as all but 0.
  double QuantityAt(double pressure) const;

  double exponent = 0;
  double exponentError = 0;
  double constant = 0;
  double constantError = 0;
};

/// Skips the points whose pressure or quantity is not positive. The constant and its error are divided by
/// `monolayerCapacity`.
SFreundlichFit FitFreundlich(const PointTable& points, double monolayerCapacity = 1);

/// Q = B ln(K P).
struct STemkinFit : SIsothermFit {
  /// (ln P, Q).
  static CKQPoint Transform(const CKQPoint& point);
  double QuantityAt(double pressure) const;

  /// R T / B, in kJ/mol for each unit of quantity.
  double coefficient = 0;
  double coefficientError = 0;
  double bindingConstant = 0;
  double bindingConstantError = 0;
};

/// Fails on a pressure that is not positive. `temperature` is in kelvin. The coefficient and its error are multiplied
/// by `monolayerCapacity` and divided by `heatOfAdsorption`.
STemkinFit FitTemkin(const PointTable& points, double temperature, double monolayerCapacity = 1,
                     double heatOfAdsorption = 1);
