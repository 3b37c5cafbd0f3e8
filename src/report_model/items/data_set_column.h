#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/str.h"

class ByteReader;
class ByteWriter;

enum class EDataSetKind : std::uint32_t { Empty = 0, Strings = 1, Doubles = 2 };

/// One column of texts or of numbers. The model keeps it once; tables and curves refer to it by its number.
/// The kind follows what was added last.
class CDataSetColumn {
 public:
  explicit CDataSetColumn(std::uint32_t number) : number_(number) {}

  std::uint32_t GetNumber() const { return number_; }
  const CStr& GetName() const { return name_; }
  void SetName(const CStr& name) { name_ = name; }
  EDataSetKind GetKind() const { return kind_; }
  bool HoldsStrings() const { return kind_ == EDataSetKind::Strings; }

  /// Drops the values; number and name stay.
  void Clear();
  void AddString(const CStr& text);
  void AddStrings(std::span<const CStr> texts);
  void SetStrings(std::span<const CStr> texts);
  void AddDouble(double value);
  void AddDoubles(std::span<const double> values);
  void SetDoubles(std::span<const double> values);
  /// Appends a cell that shows nothing: NaN to a column of numbers, a blank to any other.
  void AddMissing();
  /// Replace one cell, growing the column with missing cells where it is too short.
  void SetStringAt(int row, const CStr& text);
  void SetDoubleAt(int row, double value);

  int GetCount() const;
  const std::vector<CStr>& GetStrings() const { return strings_; }
  const std::vector<double>& GetDoubles() const { return doubles_; }
  /// An empty text and NaN beyond the column's end.
  CStr GetString(int row) const;
  double GetDouble(int row) const;
  /// Over the cells that are numbers; 0 when there is none.
  double GetMinimum() const;
  double GetMaximum() const;

  void Write(ByteWriter& out) const;
  /// Replaces number, name and values. A count that the stream cannot hold fails the stream.
  bool Read(ByteReader& in);

 private:
  std::uint32_t number_;
  CStr name_;
  EDataSetKind kind_ = EDataSetKind::Empty;
  std::vector<CStr> strings_;
  std::vector<double> doubles_;
};

/// The columns of a model or of a header, in the order added. A column keeps its address until Clear.
class CDataSetList {
 public:
  /// The lowest number that no column carries.
  std::uint32_t NewNumber() const;
  CDataSetColumn* Add(std::uint32_t number);
  CDataSetColumn* FindOrAdd(std::uint32_t number);
  /// The first column of that number which, unless `name` is empty, also has that name; null when there is none.
  CDataSetColumn* Find(std::uint32_t number, const CStr& name = CStr()) const;
  void Clear() { columns_.clear(); }

  int GetCount() const { return static_cast<int>(columns_.size()); }
  CDataSetColumn& operator[](int index) const { return *columns_[index]; }
  auto begin() const { return columns_.begin(); }
  auto end() const { return columns_.end(); }

 private:
  std::vector<std::unique_ptr<CDataSetColumn>> columns_;
};
