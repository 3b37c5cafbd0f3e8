#pragma once

#include "ui_framework/grid/grid_cell.h"

template <class T>
class TFormatter;

/// A cell that holds a number in internal units, and shows, parses and range-tests it through its column's formatter.
/// T is double, short or unsigned short.
template <class T>
class CKQNumericGridCell : public CKQBaseGridCell {
 public:
  /// With `blankIsZero`, 0 is shown as an empty cell and an empty text means 0.
  explicit CKQNumericGridCell(T value, bool blankIsZero = false) : value_(value), blankIsZero_(blankIsZero) {}

  /// The last value that was set or that passed ValidateEdit.
  T GetValue() const { return value_; }
  void SetValue(T value);

  /// Whether values outside the formatter's limits are errors, as is the default.
  void SetRangeCheck(bool check) { rangeCheck_ = check; }

  /// The formatter must outlive the cell. Without one the cell takes any text and shows no value.
  void SetFormatter(const TFormatter<T>* formatter);

  bool IsCharAllowed(wchar_t character) const override;
  EFieldError ValidateEdit(const CStr& text) override;
  void RefreshText() override;
  void SetColumnInfo(const CKQBaseColumnInfo* info) override;
  /// For a text that is no number, how a number is written, as a numeric field says it.
  CStr GetErrorNote() const override;

 private:
  CStr TextOfValue() const;
  EFieldError CheckRange(T value) const;

  T value_;
  const TFormatter<T>* formatter_ = nullptr;
  bool blankIsZero_;
  bool rangeCheck_ = true;
};

extern template class CKQNumericGridCell<double>;
extern template class CKQNumericGridCell<short>;
extern template class CKQNumericGridCell<unsigned short>;
