#include "foundation/records/double_array.h"

namespace {

constexpr size_t kMostValues = 10'000'000;

/// The bytes left cannot vouch for the other dimension of a matrix that holds no values.
constexpr uint32_t kLargestEmptyDimension = 65535;

}  // namespace

bool CDoubleArray::Read(ByteReader& in) {
  const size_t count = in.Count32(sizeof(double));
  if (!in.Good() || count > kMostValues) return in.Fail();
  values_.resize(count);
  for (double& value : values_) value = in.F64();
  return in.Good();
}

bool CDoubleArray::Write(ByteWriter& out) const {
  out.U32(GetCount());
  for (const double value : values_) out.F64(value);
  return out.Good();
}

void CDoubleMatrix::Resize(int rows, int columns) {
  rows_.resize(std::max(rows, 0));
  columns_ = std::max(columns, 0);
  for (CDoubleArray& row : rows_) row.Resize(columns_);
}

bool CDoubleMatrix::Read(ByteReader& in) {
  const uint32_t rows = in.U32();
  const uint32_t columns = in.U32();
  const size_t values = in.CheckCount(uint64_t{rows} * columns, sizeof(double));
  if (!in.Good() || (values == 0 && std::max(rows, columns) > kLargestEmptyDimension)) return in.Fail();
  Resize(static_cast<int>(rows), static_cast<int>(columns));
  for (CDoubleArray& row : rows_)
    for (double& value : row) value = in.F64();
  return in.Good();
}

bool CDoubleMatrix::Write(ByteWriter& out) const {
  out.U32(GetRowCount());
  out.U32(columns_);
  for (const CDoubleArray& row : rows_)
    for (const double value : row) out.F64(value);
  return out.Good();
}
