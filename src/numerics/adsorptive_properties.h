#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/records/double_array.h"
#include "foundation/str.h"

/// The physical properties of one gas: a few constants, curves over temperature, and a table of the compressibility
/// factor over pressure and temperature. Pressures are in mmHg and temperatures in K. The table and the curves always
/// match the axes.
class CAdsorptiveProperties {
 public:
  /// How the latest load or save went.
  enum class EStatus : std::int32_t {
    Ok = 0,
    /// Loaded, but a table row had too few values (they count as missing) or too many.
    IrregularRow = 1,
    NewerVersion = 2,
    /// A wrong keyword, a curve of the wrong length, or too few lines.
    BadLayout = 3,
    TemperaturesNotAscending = 4,
    PressuresNotAscending = 5,
    /// Something that is no number, or no table at all.
    ReadFailed = 6,
    WriteFailed = 7,
    CannotOpen = 8,
    CannotCreate = 9,
    TableTooLarge = 10,
  };

  /// Each has one value for every temperature; 0 means that there is none.
  enum class ECurve {
    SaturationPressure,
    SublimationPressure,
    Gamma,
    LiquidMolarVolume,  ///< cm3/mol
  };

  /// A value of 0 means "not given".
  struct SConstants {
    double molecularWeight = 0;
    double massFlowConstant = 1;
    /// The gas attacks ordinary seals and needs Kalrez ones.
    bool kalrez = false;
    double hardSphereDiameter = 0;  ///< nm
    double criticalTemperature = 0;
    double criticalPressure = 0;
    double triplePointTemperature = 0;
    double triplePointPressure = 0;

    bool operator==(const SConstants&) const = default;
  };

  /// Stands in the table where there is no gas phase. Every value that is not positive is treated alike.
  static constexpr double kMissing = -1;

  CAdsorptiveProperties() = default;
  /// Loads the file, unless the path is empty.
  explicit CAdsorptiveProperties(const CStr& path);

  /// Resets the constants and zeroes the curves; the axes and the table stay.
  void Reset();

  /// Reads a property file ("*.FPI"). After a failure the record keeps the constants and curves read up to it, so load
  /// into a spare record where the old values matter.
  EStatus Load(const CStr& path);
  /// Replaces the file in one step.
  [[nodiscard]] EStatus Save(const CStr& path);
  /// The text of a property file.
  EStatus FromText(std::wstring_view text);
  std::wstring ToText() const;

  EStatus GetStatus() const { return status_; }
  /// The path of the latest load or save.
  const CStr& GetPath() const { return path_; }

  SConstants& Constants() { return constants_; }
  const SConstants& Constants() const { return constants_; }
  const CDoubleArray& GetPressures() const { return pressures_; }
  const CDoubleArray& GetTemperatures() const { return temperatures_; }
  /// One row for each pressure, one column for each temperature.
  const CDoubleMatrix& GetTable() const { return table_; }
  const CDoubleArray& GetCurve(ECurve curve) const { return curves_[static_cast<int>(curve)]; }

  /// Refuses a table that does not match the axes. The curves are zeroed when the number of temperatures changes.
  bool SetTable(const CDoubleArray& pressures, const CDoubleArray& temperatures, const CDoubleMatrix& table);
  /// Refuses values that do not match the temperatures; none at all mean zeros.
  bool SetCurve(ECurve curve, const CDoubleArray& values);

  /// True unless both axes have entries.
  bool LacksSaturationData() const;

  /// The compressibility factor: 1 without a table, not positive where the table has none. Up to 5 K below the gas's
  /// condensation temperature it is taken at that temperature, which `usedTemperature` then reports.
  double InterpolateTable(double pressure, double temperature, double* usedTemperature = nullptr) const;
  /// The vapour pressure over the liquid or, with `sublimation`, over the solid. False, with `pressure` untouched,
  /// where that curve has no values.
  bool GetSaturationPressure(double temperature, bool sublimation, double& pressure) const;
  /// The inverse. With `sublimation` the solid's curve is used where it has values, and the liquid's elsewhere.
  bool GetSaturationTemperature(double pressure, bool sublimation, double& temperature) const;
  /// Chooses up to `width` columns, from `back` columns before the one at or below `temperature`. Returns their span in
  /// kelvin.
  double GetTemperatureWindow(double temperature, int width, int back, int& start, int& count) const;

  /// The stored form. A bad one fails the reader and leaves the record as it was.
  bool Read(ByteReader& in);
  bool Write(ByteWriter& out) const;
  std::uint32_t GetStreamSize() const;

  /// The record of fixed size, without the constants. Both refuse more than 250 pressures or 150 temperatures.
  bool ReadFixedRecord(ByteReader& in);
  bool WriteFixedRecord(ByteWriter& out) const;

 private:
  class TextReader;

  static constexpr int kVersion = 5;

  double Interpolate(double pressure, double temperature) const;

  EStatus status_ = EStatus::Ok;
  CStr path_;
  SConstants constants_;
  CDoubleArray pressures_;
  CDoubleArray temperatures_;
  std::array<CDoubleArray, 4> curves_;
  CDoubleMatrix table_;
  // Look-ups come in runs of neighbouring values.
  mutable int lastPressureSegment_ = 0;
  mutable int lastTemperatureSegment_ = 0;
};
