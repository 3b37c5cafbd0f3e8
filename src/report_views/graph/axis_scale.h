#pragma once

#include <limits>

class CRSGraphAxisData;

/// The values that an axis has to show.
struct ValueSpan {
  void Add(double value);
  bool IsEmpty() const { return lowest > highest; }

  double lowest = std::numeric_limits<double>::infinity();
  double highest = -std::numeric_limits<double>::infinity();
};

/// The ends and the ticks of an axis.
struct AxisScale {
  /// Whether the value has a place on an axis of this kind.
  static bool CanShow(double value, bool linear);
  /// Automatic ends are round numbers just outside the values. Fixed ends that make no range count as automatic.
  static AxisScale For(const CRSGraphAxisData& axis, ValueSpan values, int mostTicks);

  /// To and from the space in which the axis is even.
  double Straighten(double value) const;
  double Unstraighten(double position) const;

  bool linear = true;
  double minimum = 0;
  double maximum = 1;
  double step = 0.2;  ///< Between the labels of a linear axis.
};
