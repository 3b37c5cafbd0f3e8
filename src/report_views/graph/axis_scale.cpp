#include "report_views/graph/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "report_model/items/graph_axis_data.h"

namespace {

constexpr double kLargest = 1e150;
constexpr double kSmallest = 1e-150;
/// Ends closer than this share of their size cannot be told apart by their labels.
constexpr double kFinest = 1e-11;

bool IsRange(double minimum, double maximum) {
  return maximum - minimum > std::max(kFinest * std::max(std::abs(minimum), std::abs(maximum)), kSmallest);
}

/// The smallest of 1, 2 and 5 times a power of ten that covers the span in that many steps.
double RoundStep(double span, int mostSteps) {
  const double rough = span / mostSteps;
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  for (const double factor : {1, 2, 5}) {
    if (rough <= factor * decade * (1 + kFinest)) return factor * decade;
  }
  return 10 * decade;
}

void RoundOutLinear(AxisScale& scale, bool autoMinimum, bool autoMaximum, int mostTicks) {
  double& low = scale.minimum;
  double& high = scale.maximum;
  if (!IsRange(low, high)) {
    const double size = std::abs(autoMaximum ? low : high);
    const double margin = size > kSmallest / kFinest ? size / 10 : 1;
    if (autoMaximum) high = low + margin;
    if (autoMinimum && (low != 0 || !autoMaximum)) low = std::min(low, high) - margin;
  }
  // Values that come near zero are shown from zero.
  constexpr double kNearZero = 0.25;
  if (autoMinimum && low > 0 && low < kNearZero * high) low = 0;

  scale.step = RoundStep(high - low, mostTicks);
  // A little air keeps the outermost markers whole.
  const double air = (high - low) / 100;
  if (autoMinimum && low != 0) low = std::floor((low - air) / scale.step) * scale.step;
  if (autoMaximum) high = std::ceil((high + air) / scale.step) * scale.step;
}

void RoundOutLogarithmic(AxisScale& scale, bool autoMinimum, bool autoMaximum) {
  if (autoMinimum) scale.minimum = std::pow(10.0, std::floor(std::log10(std::min(scale.minimum, scale.maximum))));
  if (autoMaximum) scale.maximum = std::pow(10.0, std::ceil(std::log10(std::max(scale.minimum, scale.maximum))));
  if (IsRange(scale.minimum, scale.maximum)) return;
  if (autoMinimum) scale.minimum /= 10;
  if (autoMaximum) scale.maximum *= 10;
}

}  // namespace

void ValueSpan::Add(double value) {
  lowest = std::min(lowest, value);
  highest = std::max(highest, value);
}

bool AxisScale::CanShow(double value, bool linear) {
  return std::abs(value) < kLargest && (linear || value > kSmallest);
}

AxisScale AxisScale::For(const CRSGraphAxisData& axis, ValueSpan values, int mostTicks) {
  const bool linear = axis.IsLinear();
  bool autoMinimum = axis.IsAutoMinimum() || !CanShow(axis.GetMinimum(), linear);
  bool autoMaximum = axis.IsAutoMaximum() || !CanShow(axis.GetMaximum(), linear);
  if (!autoMinimum && !autoMaximum && !IsRange(axis.GetMinimum(), axis.GetMaximum())) autoMinimum = autoMaximum = true;
  if (values.IsEmpty()) values = linear ? ValueSpan{0, 0.95} : ValueSpan{0.1, 100};

  AxisScale scale{linear, autoMinimum ? values.lowest : axis.GetMinimum(),
                  autoMaximum ? values.highest : axis.GetMaximum()};
  if (linear) {
    RoundOutLinear(scale, autoMinimum, autoMaximum, mostTicks);
  } else {
    RoundOutLogarithmic(scale, autoMinimum, autoMaximum);
  }
  return scale;
}

double AxisScale::Straighten(double value) const { return linear ? value : std::log10(value); }

double AxisScale::Unstraighten(double position) const { return linear ? position : std::pow(10.0, position); }
