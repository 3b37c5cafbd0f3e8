#include "numerics/adsorptive_properties.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/byte_stream.h"
#include "numerics/elementary.h"
#include "numerics/standard_conditions.h"

namespace {

/// How far below the condensation temperature the saturated vapour's compressibility still serves.
constexpr double kLargestTemperatureShift = 5;

constexpr int kFixedPressures = 250;
constexpr int kFixedTemperatures = 150;

/// Linear interpolation on segment i of `axis` that passes over missing values.
double Blend(const CDoubleArray& axis, int i, double position, double first, double second) {
  if (!(first > 0)) return second > 0 ? second : CAdsorptiveProperties::kMissing;
  if (!(second > 0)) return first;
  return first + (second - first) * (position - axis[i]) / (axis[i + 1] - axis[i]);
}

/// ln p = a + b / T
struct VapourLine {
  double a, b;
};

std::optional<VapourLine> FitVapourLine(const CDoubleArray& temperatures, const CDoubleArray& pressures, int i) {
  if (i + 1 >= temperatures.GetCount()) return std::nullopt;
  const double t0 = temperatures[i], t1 = temperatures[i + 1], p0 = pressures[i], p1 = pressures[i + 1];
  if (t0 == 0 || t1 == 0 || t0 == t1 || !(p0 > 0) || !(p1 > 0) || p0 == p1) return std::nullopt;
  const double b = std::log(p1 / p0) / (1 / t1 - 1 / t0);
  return VapourLine{std::log(p0) - b / t0, b};
}

void WriteSlots(ByteWriter& out, const CDoubleArray& values, int slots) {
  for (int i = 0; i < slots; ++i) out.F64(i < values.GetCount() ? values[i] : 0);
}

CDoubleArray ReadSlots(ByteReader& in, int count, int slots) {
  CDoubleArray values(slots);
  for (double& value : values) value = in.F64();
  values.Resize(count);
  return values;
}

}  // namespace

CAdsorptiveProperties::CAdsorptiveProperties(const CStr& path) {
  if (!path.IsEmpty()) Load(path);
}

void CAdsorptiveProperties::Reset() {
  constants_ = {};
  curves_.fill(CDoubleArray(temperatures_.GetCount()));
}

bool CAdsorptiveProperties::SetTable(const CDoubleArray& pressures, const CDoubleArray& temperatures,
                                     const CDoubleMatrix& table) {
  if (table.GetRowCount() != pressures.GetCount() ||
      (table.GetRowCount() > 0 && table.GetColumnCount() != temperatures.GetCount()))
    return false;
  if (temperatures.GetCount() != temperatures_.GetCount()) curves_.fill(CDoubleArray(temperatures.GetCount()));
  pressures_ = pressures;
  temperatures_ = temperatures;
  table_ = table;
  return true;
}

bool CAdsorptiveProperties::SetCurve(ECurve curve, const CDoubleArray& values) {
  if (!values.IsEmpty() && values.GetCount() != temperatures_.GetCount()) return false;
  curves_[static_cast<int>(curve)] = values.IsEmpty() ? CDoubleArray(temperatures_.GetCount()) : values;
  return true;
}

bool CAdsorptiveProperties::LacksSaturationData() const { return pressures_.IsEmpty() || temperatures_.IsEmpty(); }

double CAdsorptiveProperties::InterpolateTable(double pressure, double temperature, double* usedTemperature) const {
  double z = Interpolate(pressure, temperature);
  if (double condensation = 0; !(z > 0) && GetSaturationTemperature(pressure, true, condensation) &&
                               std::abs(condensation - temperature) <= kLargestTemperatureShift) {
    temperature = condensation;
    z = Interpolate(pressure, temperature);
  }
  if (usedTemperature) *usedTemperature = temperature;
  return z;
}

double CAdsorptiveProperties::Interpolate(double pressure, double temperature) const {
  if (pressures_.GetCount() < 2 || temperatures_.GetCount() < 2) return 1;
  const int i = lastPressureSegment_ = FindSegment(pressures_, pressure, lastPressureSegment_);
  const int j = lastTemperatureSegment_ = FindSegment(temperatures_, temperature, lastTemperatureSegment_);
  const auto alongRow = [&](int row) {
    return Blend(temperatures_, j, temperature, table_(row, j), table_(row, j + 1));
  };
  return Blend(pressures_, i, pressure, alongRow(i), alongRow(i + 1));
}

bool CAdsorptiveProperties::GetSaturationPressure(double temperature, bool sublimation, double& pressure) const {
  if (LacksSaturationData() || !(temperature > 0) || temperature > constants_.criticalTemperature) return false;
  const CDoubleArray& curve = GetCurve(sublimation ? ECurve::SublimationPressure : ECurve::SaturationPressure);
  const int segment = FindSegment(temperatures_, temperature);
  auto line = FitVapourLine(temperatures_, curve, segment);
  // A curve that begins exactly at this temperature has values only in the next segment.
  if (!line && segment + 1 < temperatures_.GetCount() && temperature == temperatures_[segment + 1]) {
    line = FitVapourLine(temperatures_, curve, segment + 1);
  }
  if (line) pressure = std::exp(line->a + line->b / temperature);
  return line.has_value();
}

bool CAdsorptiveProperties::GetSaturationTemperature(double pressure, bool sublimation, double& temperature) const {
  if (LacksSaturationData() || !(pressure > 0) || pressure > constants_.criticalPressure) return false;
  const CDoubleArray& solid = GetCurve(ECurve::SublimationPressure);
  const int i = FindSegment(solid, pressure);
  const bool overSolid = sublimation && i + 1 < solid.GetCount() && solid[i] != 0 && solid[i + 1] != 0;
  const CDoubleArray& curve = overSolid ? solid : GetCurve(ECurve::SaturationPressure);
  const auto line = FitVapourLine(temperatures_, curve, FindSegment(curve, pressure));
  if (!line) return false;
  const double divisor = std::log(pressure) - line->a;
  temperature = divisor == 0 ? kStandardTemperature : line->b / divisor;
  return true;
}

double CAdsorptiveProperties::GetTemperatureWindow(double temperature, int width, int back, int& start,
                                                   int& count) const {
  const int segment = FindSegment(temperatures_, temperature);
  start = segment > back ? segment - back : 0;
  count = std::min(width, temperatures_.GetCount() - start);
  return count == 0 ? 0 : temperatures_[start + count - 1] - temperatures_[start];
}

bool CAdsorptiveProperties::Read(ByteReader& in) {
  const int version = in.U8();
  if (version > kVersion) {
    status_ = EStatus::NewerVersion;
    return in.Fail();
  }

  CAdsorptiveProperties read;
  SConstants& c = read.constants_;
  if (version > 2) c.molecularWeight = in.F64();
  if (version > 3) c.massFlowConstant = in.F64();
  if (version > 4) c.kalrez = in.Flag32();
  if (version > 2) {
    for (double* value : {&c.hardSphereDiameter, &c.criticalTemperature, &c.criticalPressure, &c.triplePointTemperature,
                          &c.triplePointPressure}) {
      *value = in.F64();
    }
  }

  CDoubleArray pressures, temperatures;
  CDoubleMatrix table;
  in.Read(pressures, temperatures, table);
  if (!read.SetTable(pressures, temperatures, table)) in.Fail();
  if (version == 2) in.Str();

  using enum ECurve;
  for (const ECurve curve : {SaturationPressure, SublimationPressure, Gamma, LiquidMolarVolume}) {
    CDoubleArray values;
    if (version > (curve == SublimationPressure ? 2 : 1)) values.Read(in);
    if (!read.SetCurve(curve, values)) in.Fail();
  }
  if (in.Good()) *this = std::move(read);
  return in.Good();
}

bool CAdsorptiveProperties::Write(ByteWriter& out) const {
  const SConstants& c = constants_;
  out.U8(kVersion);
  out.F64(c.molecularWeight);
  out.F64(c.massFlowConstant);
  out.Flag32(c.kalrez);
  for (const double value : {c.hardSphereDiameter, c.criticalTemperature, c.criticalPressure, c.triplePointTemperature,
                             c.triplePointPressure}) {
    out.F64(value);
  }
  return out.Write(pressures_, temperatures_, table_, curves_);
}

std::uint32_t CAdsorptiveProperties::GetStreamSize() const {
  ByteWriter out;
  Write(out);
  return out.Size();
}

bool CAdsorptiveProperties::ReadFixedRecord(ByteReader& in) {
  const int rows = in.I32();
  const int columns = in.I32();
  if (rows < 0 || rows > kFixedPressures || columns < 0 || columns > kFixedTemperatures) return false;

  CAdsorptiveProperties read = *this;
  read.pressures_ = ReadSlots(in, rows, kFixedPressures);
  read.temperatures_ = ReadSlots(in, columns, kFixedTemperatures);
  for (CDoubleArray& curve : read.curves_) curve = ReadSlots(in, columns, kFixedTemperatures);
  read.table_ = CDoubleMatrix(rows, columns);
  for (int row = 0; row < kFixedPressures; ++row) {
    const CDoubleArray values = ReadSlots(in, columns, kFixedTemperatures);
    if (row < rows) std::ranges::copy(values, read.table_.GetRow(row).begin());
  }
  if (in.Good()) *this = std::move(read);
  return in.Good();
}

bool CAdsorptiveProperties::WriteFixedRecord(ByteWriter& out) const {
  if (pressures_.GetCount() > kFixedPressures || temperatures_.GetCount() > kFixedTemperatures) return false;
  out.U32(pressures_.GetCount());
  out.U32(temperatures_.GetCount());
  WriteSlots(out, pressures_, kFixedPressures);
  WriteSlots(out, temperatures_, kFixedTemperatures);
  for (const CDoubleArray& curve : curves_) WriteSlots(out, curve, kFixedTemperatures);
  for (int row = 0; row < table_.GetRowCount(); ++row) WriteSlots(out, table_.GetRow(row), kFixedTemperatures);
  WriteSlots(out, {}, (kFixedPressures - table_.GetRowCount()) * kFixedTemperatures);
  return true;
}
