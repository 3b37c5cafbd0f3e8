#pragma once

#include <memory>

#include "foundation/str.h"

template <class T>
class TFormatter;

/// Describes a grid column: its heading, and the help text that the status line shows while the column is current.
class CKQBaseColumnInfo {
 public:
  CKQBaseColumnInfo(int columnId, CStr heading, CStr unitsText)
      : columnId_(columnId), heading_(std::move(heading)), unitsText_(std::move(unitsText)) {}
  virtual ~CKQBaseColumnInfo() = default;

  /// The grid column described; the grid field keeps it up to date when columns move.
  int GetColumnId() const { return columnId_; }
  void SetColumnId(int columnId) { columnId_ = columnId; }

  /// Whether "%BJHDim" in a numeric column's heading is replaced by the active pore dimension.
  void SetDimensionFlag(bool replace) { dimensionFlag_ = replace; }
  bool GetDimensionFlag() const { return dimensionFlag_; }

  virtual CStr GetHeading() const { return heading_; }
  virtual CStr GetUnitsText() const { return unitsText_; }

 private:
  int columnId_;
  CStr heading_;
  CStr unitsText_;
  bool dimensionFlag_ = false;
};

/// A numeric column, with its own copy of a formatter. "%Unit" in both texts becomes the active unit's label, and
/// "%min" and "%max" in the help text become the limits. T is double, short or unsigned short.
template <class T>
class CKQColumnInfo : public CKQBaseColumnInfo {
 public:
  CKQColumnInfo(int columnId, CStr heading, CStr unitsText, const TFormatter<T>& formatter);
  ~CKQColumnInfo() override;

  CStr GetHeading() const override;
  CStr GetUnitsText() const override;
  const TFormatter<T>& GetFormatter() const { return *formatter_; }

 private:
  std::unique_ptr<TFormatter<T>> formatter_;
};

extern template class CKQColumnInfo<double>;
extern template class CKQColumnInfo<short>;
extern template class CKQColumnInfo<unsigned short>;
