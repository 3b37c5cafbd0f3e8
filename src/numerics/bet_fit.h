#pragma once

#include <cstdint>

#include "foundation/records/double_array.h"
#include "numerics/linear_fit.h"
#include "numerics/short_array.h"

/// The Brunauer-Emmett-Teller surface area of an isotherm: a value that holds the input and everything derived from it.
class CBETFit {
 public:
  /// Bits of a point's flags.
  static constexpr std::uint16_t kPointUsed = 2;
  static constexpr std::uint16_t kPointInFitRange = 4;
  static constexpr std::uint16_t kDefaultPointFlags = 7;

  /// The low four bits say how the fit went (4 well, 3 with a remark, 1 not at all), the bits above them why.
  enum class EStatus : std::uint16_t {
    Fitted = 0x04,
    /// Fitted without a point whose relative pressure is 1 or more.
    SaturatedPointSkipped = 0x23,
    TooFewPoints = 0x01,
    ZeroIntercept = 0x11,
  };

  /// What a failed fit could not give is 0.
  struct SResults {
    double surfaceArea = 0;  ///< In m2 for the amount of sample to which the quantities refer.
    double surfaceAreaError = 0;
    double slope = 0;
    double slopeError = 0;
    double intercept = 0;
    double interceptError = 0;
    double c = 0;
    double monolayerQuantity = 0;
    double correlation = 0;
  };

  /// Points with relative pressure x and quantity n.
  struct SPoints {
    CDoubleArray relativePressures;
    CDoubleArray quantities;
    CDoubleArray transform;  ///< x / ((1 - x) n)
    CDoubleArray rouquerol;  ///< (1 - x) n
  };

  CBETFit() = default;
  CBETFit(const CDoubleArray& relativePressures, const CDoubleArray& quantities, double crossSectionalArea,
          const CShortArray& flags = {});

  /// Fits quantities in cm3 STP, for a molecule that covers `crossSectionalArea` nm2. A point without an entry in
  /// `flags` has the default flags. Always returns true: the status tells the outcome.
  bool Compute(const CDoubleArray& relativePressures, const CDoubleArray& quantities, double crossSectionalArea,
               const CShortArray& flags = {});

  EStatus GetStatus() const { return status_; }
  bool IsFitted() const { return status_ == EStatus::Fitted || status_ == EStatus::SaturatedPointSkipped; }
  const SResults& GetResults() const { return results_; }
  /// `error`, one of the results' errors, where the fitted points give standard errors; none through two points.
  std::optional<double> ErrorOf(double error) const { return StandardErrorOf(fitted_.transform.GetCount(), error); }
  /// The results' correlation coefficient, where it says anything: none through two points (`CorrelationOf`).
  std::optional<double> DefinedCorrelation() const {
    return CorrelationOf(fitted_.transform.GetCount(), results_.correlation);
  }

  double GetCrossSectionalArea() const { return crossSectionalArea_; }
  const CDoubleArray& GetRelativePressures() const { return relativePressures_; }
  const CDoubleArray& GetQuantities() const { return quantities_; }
  const CShortArray& GetFlags() const { return flags_; }

  /// The used points inside and outside the fit range.
  const SPoints& GetFittedPoints() const { return fitted_; }
  const SPoints& GetOutsidePoints() const { return outside_; }
  /// The fitted isotherm at every given relative pressure.
  const CDoubleArray& GetModelQuantities() const { return model_; }

 private:
  void SortPointsIntoSets();
  void FitLine();
  void ComputeModel();

  EStatus status_ = EStatus::Fitted;
  SResults results_;
  double crossSectionalArea_ = 0;
  CDoubleArray relativePressures_;
  CDoubleArray quantities_;
  CShortArray flags_;
  SPoints fitted_;
  SPoints outside_;
  CDoubleArray model_;
};
