#pragma once

#include <array>
#include <span>
#include <vector>

#include "foundation/records/data_container.h"
#include "foundation/records/double_array.h"
#include "units/value_types/adsorption_values.h"
#include "units/value_types/result_values.h"

class CReportListBase;

/// A row as an editor sees it that assigns one report to rows: one value, and whether that report is assigned.
class AssignmentData {
 public:
  virtual ~AssignmentData() = default;

  void SetFlagBitNumber(std::uint8_t bit) { flagBit_ = bit; }
  std::uint8_t GetFlagBitNumber() const { return flagBit_; }
  void SetColumnSelector(std::uint8_t column) { column_ = column; }
  std::uint8_t GetColumnSelector() const { return column_; }

  /// The selected column, when that is 0 or 1; otherwise 0.
  virtual double GetSelectedValue() const = 0;
  virtual void SetSelectedValue(double value) = 0;
  virtual bool IsAssigned() const = 0;

 protected:
  // The selection belongs to the table, and does not travel with a row.
  AssignmentData() = default;
  AssignmentData(const AssignmentData&) {}
  AssignmentData& operator=(const AssignmentData&) { return *this; }

 private:
  std::uint8_t flagBit_ = 0;
  std::uint8_t column_ = 1;
};

/// One row of a pressure table: a target pressure of a method, or a measured point.
///
/// The reports assigned to it are held twice: in memory as flag bits that index the table's report list, and on disk as
/// report codes. The table converts between the two.
class CPressureData final : public CBaseDataContainer, public AssignmentData {
 public:
  /// The first three are stored. The columns after these four are the owning table's to use.
  enum Column {
    AbsolutePressure = 0,  ///< In mmHg.
    /// The target in a method's table; there an absolute pressure is held in mmHg / 1000.
    RelativePressure = 1,
    QuantityDosed = 2,
    QuantityAdsorbed = 3,
  };
  static constexpr int kColumnCount = 10;
  static constexpr int kFlagCount = 31;

  CPressureData() = default;
  /// Note that the quantities come in the opposite order of their columns. Up to five `extra` values fill columns 4 on.
  CPressureData(double absolute, double relative, double adsorbed, double dosed, int optionValue = 0,
                const CDoubleArray* extra = nullptr);

  double& operator[](int column) { return columns_[column]; }
  double operator[](int column) const { return columns_[column]; }
  /// Whether the four named columns are all 0.
  bool IsEmpty() const;
  bool IsMarked() const { return mark; }

  /// Bits from `kFlagCount` on cannot be set and read as clear.
  void SetFlag(int bit, bool on);
  bool TestFlag(int bit) const;
  void SetAllFlags(bool on) { flags_ = on ? ~0u : 0u; }
  void CopyFlags(const CPressureData& other) { flags_ = other.flags_; }

  std::span<const std::uint16_t> GetReportCodes() const { return reportCodes_; }
  /// A code is held once, and there is room for `kFlagCount`.
  void SetReportCode(std::uint16_t code, bool on);
  void OffsetReportCodes(std::uint16_t delta);
  /// Codes of reports that are not in the list stay.
  void ReportCodesFromFlags(const CReportListBase& reports);
  void FlagsFromReportCodes(const CReportListBase& reports);

  double GetSelectedValue() const override;
  void SetSelectedValue(double value) override;
  bool IsAssigned() const override { return TestFlag(GetFlagBitNumber()); }

  static constexpr std::uint16_t GetStreamVersion() { return 4; }
  /// Leaves the columns from 4 on alone.
  void SetDefaults() override;
  /// Reads every stored form. What a form does not carry keeps its value.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// A row of the oldest tables, where the mark follows it.
  bool ReadDataAndMark(ByteReader& in) { return ReadData(in) && in.Read(AsFlag8(mark)); }

  /// In a measured point, its elapsed time in minutes.
  std::uint16_t option = 0;
  bool mark = false;
  /// The step by which the target is approached, in the target's unit; 0 for none.
  DPressureRel pressureIncrement{0};
  DDoseIncrement doseIncrement{0};
  UIEquilibrationInterval equilibrationInterval;

 private:
  bool ReadStoredColumns(ByteReader& in);
  bool ReadTagged(ByteReader& in, int version);
  bool ReadUntagged(ByteReader& in);
  bool ReadReportCodes(ByteReader& in, int count);

  std::array<double, kColumnCount> columns_{};
  std::vector<std::uint16_t> reportCodes_;
  std::uint32_t flags_ = 0;
};

/// A stored volume less the part that belongs to the port; 0 for one that is not positive.
double CorrectedPortVolume(double volume);
