#pragma once

#include <random>

#include "foundation/records/double_array.h"

/// A well-conditioned least-squares problem about a quarter of whose true values are negative. Its numbers come from
/// the minimal standard generator, so that any other program can make the same problem.
struct ReferenceProblem {
  ReferenceProblem(int rows, int columns) : a(rows, columns), b(rows) {
    std::minstd_rand generator;
    const auto next = [&] { return static_cast<double>(generator()) / std::minstd_rand::modulus * 2 - 1; };
    for (int i = 0; i < rows; ++i) {
      for (int j = 0; j < columns; ++j) a(i, j) = next();
    }
    for (int j = 0; j < columns; ++j) {
      const double value = next() + 0.5;
      for (int i = 0; i < rows; ++i) b[i] += a(i, j) * value;
    }
    for (double& value : b) value += 0.1 * next();
  }

  CDoubleMatrix a;
  CDoubleArray b;
};
