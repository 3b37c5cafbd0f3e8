#pragma once

#include <concepts>
#include <cstdint>

/// The least-squares straight line of y on x, from sums collected in one pass. A result that the points do not
/// determine is 0.
class CNumLinearRegression {
 public:
  enum class EMode : std::int32_t { WithIntercept = 0, ThroughOrigin = 1 };

  explicit CNumLinearRegression(EMode mode = EMode::WithIntercept) : throughOrigin_(mode == EMode::ThroughOrigin) {}

  /// Fits `count` points, weighted by their `variances` when those are given.
  template <std::floating_point T>
  CNumLinearRegression(EMode mode, int count, const T* x, const T* y, const T* variances = nullptr)
      : CNumLinearRegression(mode) {
    for (int i = 0; i < count; ++i) AddWeighted(x[i], y[i], variances ? variances[i] : 1);
  }

  void Reset(EMode mode = EMode::WithIntercept) { *this = CNumLinearRegression(mode); }

  void Add(double x, double y) { AddWeighted(x, y, 1); }
  /// Adds a point whose squared uncertainty is `variance`.
  void AddWeighted(double x, double y, double variance);
  /// Adds all points of `other`.
  void Merge(const CNumLinearRegression& other);

  /// Rescales the weights to the scatter about the line, so that the error getters give standard errors. Returns false,
  /// and changes nothing, when there is no scatter to measure: two points or fewer, or all of them on the line.
  bool ScaleToResiduals();

  int GetCount() const { return count_; }
  double GetMeanX() const;
  double GetMeanY() const;
  double GetVarianceX() const;
  double GetVarianceY() const;
  double GetCovariance() const;
  double GetCorrelation() const;

  double GetSlope() const;
  double GetIntercept() const;
  /// The intercept of the opposite regression, of x on y.
  double GetInterceptXOnY() const;
  /// The root of the mean squared residual.
  double GetResidualDeviation() const;

  /// The (co)variances of slope and intercept that follow from the points' weights; see ScaleToResiduals.
  double GetSlopeVarianceFactor() const;
  double GetInterceptVarianceFactor() const;
  double GetCovarianceFactor() const;
  double GetSlopeError() const;
  double GetInterceptError() const;

  /// Compares the points collected, whatever the mode.
  bool operator==(const CNumLinearRegression& other) const { return count_ == other.count_ && sums_ == other.sums_; }

 private:
  struct Sums {
    double n = 0, x = 0, xx = 0, y = 0, yy = 0, xy = 0;

    void Add(const Sums& terms, double divisor);
    bool operator==(const Sums&) const = default;
  };

  double Determinant() const;
  double VarianceFactor(double numerator) const;

  int count_ = 0;
  Sums sums_;
  bool throughOrigin_;
};
