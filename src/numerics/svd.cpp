#include "numerics/svd.h"

#include <Eigen/SVD>
#include <algorithm>
#include <limits>

void CNumSVD::SetMatrix(const CDoubleMatrix& matrix) {
  Reset();
  matrix_ = matrix;
}

void CNumSVD::EditSingularValues(double threshold) {
  Run();
  for (int i = 1; i < w_.GetCount(); ++i) {
    if (w_[i] < w_[0] * threshold) w_[i] = 0;
  }
}

void CNumSVD::Solve(const CDoubleArray& b, CDoubleArray& x) {
  Run();
  CDoubleArray solution(w_.GetCount());
  for (int k = 0; k < w_.GetCount(); ++k) {
    if (w_[k] == 0) continue;
    double projection = 0;
    for (int i = 0; i < u_.GetRowCount() && i < b.GetCount(); ++i) projection += u_(i, k) * b[i];
    for (int j = 0; j < w_.GetCount(); ++j) solution[j] += v_(j, k) * (projection / w_[k]);
  }
  x = std::move(solution);
}

const CDoubleArray& CNumSVD::GetSingularValues() {
  Run();
  return w_;
}

const CDoubleMatrix& CNumSVD::GetU() {
  Run();
  return u_;
}

const CDoubleMatrix& CNumSVD::GetV() {
  Run();
  return v_;
}

void CNumSVD::AllocWorkspace() {
  u_ = CDoubleMatrix(matrix_.GetRowCount(), matrix_.GetColumnCount());
  w_ = CDoubleArray(matrix_.GetColumnCount());
  v_ = CDoubleMatrix(matrix_.GetColumnCount(), matrix_.GetColumnCount());
}

bool CNumSVD::Step() {
  const int rows = matrix_.GetRowCount();
  const int columns = matrix_.GetColumnCount();
  if (rows == 0 || columns == 0) return false;

  // Eigen pivots only matrices that are not square, and pivoting is what gives a zero column a singular value of
  // exactly 0. A row of zeros changes nothing else.
  Eigen::MatrixXd a = Eigen::MatrixXd::Zero(rows == columns ? rows + 1 : rows, columns);
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) a(i, j) = matrix_(i, j);
  }
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, Eigen::ComputeThinU | Eigen::ComputeFullV);
  if (svd.info() != Eigen::Success) {  // The matrix holds a value that is not finite.
    std::ranges::fill(w_, std::numeric_limits<double>::quiet_NaN());
    return false;
  }

  for (int k = 0; k < columns; ++k) {
    for (int j = 0; j < columns; ++j) v_(j, k) = svd.matrixV()(j, k);
    if (k >= rows) continue;
    w_[k] = svd.singularValues()(k);
    for (int i = 0; i < rows; ++i) u_(i, k) = svd.matrixU()(i, k);
  }
  return false;
}
