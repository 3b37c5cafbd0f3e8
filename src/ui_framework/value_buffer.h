#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

/// A counted array of doubles that carries its own print format.
class CValueBuffer {
 public:
  enum class ENotation { Fixed = 0, Scientific = 1 };

  /// Holds `count` zeros.
  explicit CValueBuffer(std::uint16_t count = 0) : values_(count) {}

  /// Holds as many zeros as the other buffer has values; neither its values nor its format are taken over.
  CValueBuffer(const CValueBuffer& other) : values_(other.values_.size()) {}
  CValueBuffer& operator=(const CValueBuffer&) = delete;

  std::uint16_t GetCapacity() const { return static_cast<std::uint16_t>(values_.size()); }

  /// Afterwards the buffer holds `count` zeros.
  void ResizeAndClear(std::uint16_t count) { values_.assign(count, 0.0); }

  /// Changes the capacity and keeps the values that still fit; new values are 0.
  void Grow(std::uint16_t count) { values_.resize(count); }

  /// Beyond the capacity, both answer one spare value that all buffers share.
  double& At(std::uint16_t index) { return index < values_.size() ? values_[index] : Spare(); }
  double Get(std::uint16_t index) const { return index < values_.size() ? values_[index] : Spare(); }

  ENotation GetNotation() const { return notation_; }
  int GetWidth() const { return width_; }
  int GetPrecision() const { return precision_; }
  void SetFormat(ENotation notation, int width, int precision);

  /// Prepares the stream for printing the next number in this buffer's format; answers whether it is still good.
  bool ApplyFormat(std::ostream& out) const;

 private:
  static double& Spare();

  std::vector<double> values_;
  ENotation notation_ = ENotation::Fixed;
  int width_ = 10;
  int precision_ = 4;
};
