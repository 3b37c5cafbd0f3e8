#pragma once

#include <cmath>

#include "foundation/records/dynamic_table.h"

/// A point of a graph or a calculation.
class CKQPoint final : public CBaseDataContainer {
 public:
  CKQPoint() = default;
  CKQPoint(double pointX, double pointY) : x(pointX), y(pointY) {}

  /// Even indices are x, odd ones y.
  double& operator[](int index) { return index & 1 ? y : x; }
  double operator[](int index) const { return index & 1 ? y : x; }

  CKQPoint operator+(const CKQPoint& other) const { return {x + other.x, y + other.y}; }
  CKQPoint operator-(const CKQPoint& other) const { return {x - other.x, y - other.y}; }
  CKQPoint operator*(double factor) const { return {x * factor, y * factor}; }
  CKQPoint operator/(double divisor) const { return {x / divisor, y / divisor}; }
  CKQPoint& operator+=(const CKQPoint& other) { return *this = *this + other; }
  CKQPoint& operator-=(const CKQPoint& other) { return *this = *this - other; }
  CKQPoint& operator*=(double factor) { return *this = *this * factor; }
  CKQPoint& operator/=(double divisor) { return *this = *this / divisor; }
  bool operator==(const CKQPoint& other) const { return x == other.x && y == other.y; }

  void SetDefaults() override { x = y = 0; }
  bool ReadData(ByteReader& in) override { return in.Read(Padding{sizeof kVersion}, x, y); }
  bool WriteData(ByteWriter& out) const override { return out.Write(kVersion, x, y); }

  double x = 0;
  double y = 0;

 private:
  static constexpr uint16_t kVersion = 2;
};

using PointTable = TDynamicTableBase<CKQPoint>;

/// Whether every point is finite and not below 0, and each lies both above and to the right of the one before it, as
/// a curve that rises with pressure, such as a film's thickness or a reference isotherm, must.
inline bool RisesStrictly(const PointTable& points) {
  for (int i = 0; i < points.GetCount(); ++i) {
    const CKQPoint& point = points[i];
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || point.x < 0 || point.y < 0) return false;
    if (i > 0 && (point.x <= points[i - 1].x || point.y <= points[i - 1].y)) return false;
  }
  return true;
}
