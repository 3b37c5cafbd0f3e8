#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "adsorptives/mass_spec_list.h"
#include "adsorptives/pressure_data.h"
#include "foundation/records/point.h"

struct SNumericFormat;

/// A table as an editor sees it that assigns one report to its rows, showing one of its columns.
class AssignmentTable {
 public:
  virtual ~AssignmentTable() = default;

  virtual int GetRowCount() const = 0;
  /// The row, set to this table's flag bit and column.
  virtual AssignmentData& GetAssignmentData(int row) = 0;

  /// Chooses the report by its position in the table's report list.
  virtual void SetFlagBitNumber(int bit) { flagBit_ = bit; }
  int GetFlagBitNumber() const { return flagBit_; }
  virtual void SetColumnSelector(int column) { column_ = column; }
  int GetColumnSelector() const { return column_; }

 private:
  int flagBit_ = 0;
  int column_ = CPressureData::RelativePressure;
};

/// One pressure to which an analysis doses.
struct SDosingPoint {
  DPressureAbs absolutePressure;
  DPressureRel relativePressure;
  DVolumeAds doseIncrement;
  DEquilibrationInterval equilibrationInterval;
};

struct SDosingPlan {
  std::vector<SDosingPoint> points;
  /// How many of the points are reached by raising the pressure.
  int ascendingCount = 0;
  /// A row whose increment is negative, or so small that no table could hold its points. The plan ends before that
  /// row, and must not be run.
  std::optional<int> refusedRow;
};

/// The base of every table of pressure points: the targets of a method, and the points of a measured sample.
class CPressureTableBase : public TDynamicTableDC<CPressureData>, public AssignmentTable {
 public:
  /// A method's table holds absolute pressures in units of this many mmHg.
  static constexpr double kAbsolutePressureScale = 1000;

  /// Keeps those report types of `reports` that can be assigned to points. They are not owned, and must live while the
  /// table is read, written or copied. Null stands for none.
  explicit CPressureTableBase(const CReportListBase* reports = nullptr);
  CPressureTableBase(const CPressureTableBase& other);
  CPressureTableBase& operator=(const CPressureTableBase& other);
  ~CPressureTableBase() override;

  /// Copies everything that this base holds.
  virtual void CopyFrom(const CPressureTableBase& other);
  /// Does nothing: rows make no sense without their report list, so tables are copied by `CopyFrom`.
  TDynamicTableBase& Assign(const TDynamicTableBase&) override { return *this; }

  /// Flag bit i of every row stands for report type i of this list.
  const CReportListBase& GetReportList() const { return *reports_; }
  /// Drops the report types that cannot be assigned to points, and returns how many remain.
  virtual int PruneReportList();
  void SetAllPointFlags(bool on);

  int GetRowCount() const override { return GetCount(); }
  AssignmentData& GetAssignmentData(int row) override;
  void SetFlagBitNumber(int bit) override;
  void SetColumnSelector(int column) override;

  /// The mode is 1 for absolute pressures and 0 for relative ones.
  std::uint16_t GetPressureMode() const { return pressureMode_; }
  void SetPressureMode(std::uint16_t mode) { pressureMode_ = mode; }
  /// Returns the mode in force afterwards.
  virtual std::uint16_t SetPressureModeIfEmpty(std::uint16_t mode);
  /// Marks both kinds of pressure as known, until the next read.
  void SetModeOverride(bool on) { modeOverride_ = on; }
  bool IsModeSetOrForced() const { return pressureMode_ != 0 || modeOverride_; }
  bool IsModeClearOrForced() const { return pressureMode_ == 0 || modeOverride_; }

  /// How a table shows its absolute and its relative pressures.
  virtual const SNumericFormat& GetAbsoluteFormat() const;
  virtual const SNumericFormat& GetRelativeFormat() const;

  // Columns.

  /// Copies one coordinate (0 for x, 1 for y) of the points into a column, as far as both reach.
  void SetColumnFrom(const PointTable& points, int coordinate, int column);
  /// Makes every row's target its absolute pressure.
  void ConvertColumn0ToThousandths();
  /// Fills `points` with a column against the quantity adsorbed, divided by `scale` when that is positive.
  void MakePointTable(PointTable& points, int column, double scale) const;

  // Targets.

  /// The last row of the first run of rising and then falling targets.
  int FindSweepEnd() const;
  /// Puts a target into the rising branch, which ends at row `branchEnd` and grows with it. Returns the row that holds
  /// the target, which may have been there already; -1 when the table is full.
  int InsertAscending(double target, int& branchEnd);
  /// The same for the falling branch, which runs from the turning point at `branchStart` to the end.
  int InsertDescending(double target, int& branchStart);
  /// The targets, with the steps between them that their increments ask for.
  SDosingPlan ExpandDosingPoints() const;

  // Report tables. Both return the new item, or `previous` when they add none.

  /// The targets and their increments; with `fourColumns` also their doses and equilibration intervals.
  CReportDataItemBase* BuildTargetTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                        bool absolute, bool fourColumns, const CExportOpts* options) const;
  /// The measured points, in the columns that `options` asks for. `entered` only changes the title.
  CReportDataItemBase* BuildCollectedTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                           bool entered, const CExportOpts* options) const;

  // The gases that a mass spectrometer is to follow. They are not stored, and only catalogued gases are taken.

  const CMassSpecList& GetMassSpecGases() const { return gases_; }
  void SetMassSpecGases(const CMassSpecList& gases);
  /// The same, but the gases that stay keep their entries.
  void UpdateMassSpecGases(const CMassSpecList& gases);

  /// Empties every row, but keeps their number.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Reads the layout from before rows carried their marks.
  virtual bool ReadOlderLayout(ByteReader& in);

 protected:
  /// Runs when the rows have been read, before their report codes become flags.
  virtual void AfterRead() {}

 private:
  double TargetAt(int row) const { return GetAt(row)[CPressureData::RelativePressure]; }
  int InsertTarget(double target, int row);
  bool FinishRead(ByteReader& in);

  std::uint16_t pressureMode_ = 1;
  bool modeOverride_ = false;
  std::unique_ptr<CReportListBase> reports_;
  CMassSpecList gases_;
};
