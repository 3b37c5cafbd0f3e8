#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "foundation/byte_stream.h"

/// Doubles with a stream form: the 32-bit count, then the values. Indices are not checked.
class CDoubleArray {
 public:
  CDoubleArray() = default;
  explicit CDoubleArray(int count) { Resize(count); }
  CDoubleArray(std::initializer_list<double> values) : values_(values) {}
  CDoubleArray(std::vector<double> values) : values_(std::move(values)) {}

  int GetCount() const { return static_cast<int>(values_.size()); }
  bool IsEmpty() const { return values_.empty(); }
  /// Keeps the values that remain; new ones are 0.
  void Resize(int count) { values_.resize(std::max(count, 0)); }
  void Release() { values_ = {}; }
  void Assign(const CDoubleArray& other) { *this = other; }
  void Add(double value) { values_.push_back(value); }
  void Zero() { std::ranges::fill(values_, 0.0); }

  double& operator[](int index) { return values_[index]; }
  double operator[](int index) const { return values_[index]; }
  bool operator==(const CDoubleArray&) const = default;

  // These make it a contiguous range, which converts to `std::span`.
  double* begin() { return values_.data(); }
  double* end() { return begin() + values_.size(); }
  const double* begin() const { return values_.data(); }
  const double* end() const { return begin() + values_.size(); }

  /// A count that cannot be right fails the stream and leaves the array as it was.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  uint32_t GetStreamSize() const { return sizeof(uint32_t) + sizeof(double) * values_.size(); }

 private:
  std::vector<double> values_;
};

/// Rows of one length. The stream form is the two 32-bit counts, then the values row after row.
class CDoubleMatrix {
 public:
  CDoubleMatrix() = default;
  CDoubleMatrix(int rows, int columns) { Resize(rows, columns); }

  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int GetColumnCount() const { return columns_; }
  /// Keeps the values that remain; new ones are 0.
  void Resize(int rows, int columns);
  void Assign(const CDoubleMatrix& other) { *this = other; }

  CDoubleArray& GetRow(int row) { return rows_[row]; }
  const CDoubleArray& GetRow(int row) const { return rows_[row]; }
  CDoubleArray& operator[](int row) { return rows_[row]; }
  const CDoubleArray& operator[](int row) const { return rows_[row]; }
  double& operator()(int row, int column) { return rows_[row][column]; }
  double operator()(int row, int column) const { return rows_[row][column]; }
  bool operator==(const CDoubleMatrix&) const = default;

  /// Counts that cannot be right fail the stream and leave the matrix as it was.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  uint32_t GetStreamSize() const { return 2 * sizeof(uint32_t) + sizeof(double) * rows_.size() * columns_; }

 private:
  std::vector<CDoubleArray> rows_;
  int columns_ = 0;
};
