#pragma once

#include <functional>

/// Defines one figure that `scripts/bench` prints. The body runs in a process of its own, with the tests' temporary
/// home folder and manual clock, and returns the value, usually a ratio to a baseline measured in the same run:
///
///     BENCH_FIGURE(save_vs_sqlite) { return SecondsPerRun(save) / SecondsPerRun(store); }
#define BENCH_FIGURE(name)                                            \
  static double Measure_##name();                                     \
  static const bool k_##name = RegisterFigure(#name, Measure_##name); \
  static double Measure_##name()

bool RegisterFigure(const char* name, double (*measure)());

/// The wall time of one call of `work`: the best of a few timed series.
double SecondsPerRun(const std::function<void()>& work);
