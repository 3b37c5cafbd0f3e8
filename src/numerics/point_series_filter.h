#pragma once

#include <vector>

#include "foundation/records/point.h"

enum class ESeriesDirection { Increasing = 0, Decreasing = 1 };

/// Which coordinate of a point is the independent one.
enum class ESeriesAbscissa { X = 0, Y = 1 };

/// Makes a measured series monotonic and interpolates it by Akima's method.
class CPointSeriesFilter {
 public:
  static constexpr int kDefaultMaximum = 2500;

  /// Of the first `count` points keeps each whose abscissa goes beyond the last one kept, thinned out evenly to fewer
  /// than `maximum`. `logX` and `logY` interpolate in the decimal logarithm of abscissa and ordinate. False when the
  /// table has fewer points, or none is asked for, or `maximum` is below 3.
  bool Prepare(const PointTable& points, int count, ESeriesDirection direction = ESeriesDirection::Increasing,
               ESeriesAbscissa abscissa = ESeriesAbscissa::X, bool logX = false, bool logY = false,
               int maximum = kDefaultMaximum);
  /// Takes in the points by which an increasing series has grown. After a failure the filter needs `Prepare` again.
  bool Extend(const PointTable& points, int count);
  bool IsValid() const { return valid_; }

  /// Never leaves the interval of the two neighbouring ordinates, and is constant beyond the ends. Argument and result
  /// are logarithms where `Prepare` was told so. 0 while the filter is not valid.
  double ValueAt(double x) const;

  /// Smooths the x coordinates over 11 points. A series of fewer than six is left alone.
  static void SmoothSeries(PointTable& points, bool keepFirstFive);
  /// Replaces the x of the low end (y up to a fifth of the last y) by the best power law x = c + a y^b with c below
  /// `limit`. False, and nothing changes, when there are fewer than five such points or no law fits.
  static bool FitLowEnd(PointTable& points, double limit);

 private:
  struct Knot {
    double x;
    double y;
    double tangent = 0;
  };

  void Scan(const PointTable& points, int first, int count);
  void Keep(const CKQPoint& point);
  void ComputeTangents();

  std::vector<Knot> knots_;  ///< By ascending x.
  double lastAbscissa_ = 0;  ///< Of the point kept last, as it was given.
  int count_ = 0;
  int maximum_ = kDefaultMaximum;
  int stride_ = 1;
  ESeriesDirection direction_ = ESeriesDirection::Increasing;
  ESeriesAbscissa abscissa_ = ESeriesAbscissa::X;
  bool logX_ = false;
  bool logY_ = false;
  bool valid_ = false;
};

/// The failures have the numbers of the texts that explain them.
enum class ESmoothingResult { Smoothed = 0, OrdinateNotPositive = 4266, TooFewPoints = 4267 };

/// Replaces each x by the smoothed series' value at its y. Needs more than ten points; a failure changes nothing.
ESmoothingResult SmoothPointSeries(PointTable& points);
