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

  /// Replaces each y by the slope dy/dx at the point's x, or by dy/d(log10 x) when `perDecade`. The curve is read in
  /// log10 x on an even grid of 200 values, so that unevenly spaced points do not matter. `ascending` tells that x
  /// increases along the table; along a table in decreasing x the slopes change sign, so that a quantity that grows
  /// towards smaller x has positive ones. An x not above 0 stands at log10 x = 1e-9. When the first and last x are
  /// equal every slope is 0. Uses this filter as working space; always true.
  bool Differentiate(PointTable& points, bool ascending, bool perDecade);
  /// Smooths the start of an isotherm (x pressure, y quantity) up to a tenth of `saturationPressure`: the pressures of
  /// the points there are read from the curve of pressure over quantity, resampled, fitted by a power law where it
  /// fits, and smoothed. False when the start does not qualify: fewer than five points, fewer than six at its start
  /// below nine tenths of its last quantity, or a quantity not above 0 among them. A pressure not above 0 among them
  /// first moves every pressure so that the smallest becomes 0.00005, also when the answer is false; callers then drop
  /// the table.
  bool SmoothLowPressure(double saturationPressure, PointTable& points);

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
