#pragma once

#include <optional>
#include <span>

#include "gasads_sample/collected/legacy_records.h"
#include "gasads_sample/conditions/pressure_table.h"

class CGasAdsCollectedData;
class CPressureRange;

/// What the conversion of the point flags of the oldest records reads and changes of a sample's report types.
class CVersion1Reports {
 public:
  virtual ~CVersion1Reports() = default;
  /// The pressure range of the sample's report type of this id; null when the sample has none.
  virtual CPressureRange* FindPressureRange(std::uint16_t id) = 0;
  /// The relative pressures of the summary's single-point pore volumes, -1 for a branch without a marked point.
  virtual void SetSinglePointPressures(double adsorption, double desorption) = 0;
  /// The tube diameter when the pressures are corrected for thermal transpiration.
  virtual std::optional<double> GetTranspirationDiameter() const = 0;
};

/// The measured isotherm points of a gas-adsorption sample, in the order measured, and where the isotherm turns: the
/// first `turn count` points, up to the highest relative pressure, are the adsorption branch.
///
/// Columns of a point: 0 absolute pressure, 1 relative pressure, 2 quantity dosed, 3 quantity adsorbed (computed, not
/// stored), 4 on the mixture's percentages and 9 their fit's chi-square. A point's `option` is its Po group. Flag bit i
/// excludes the point from report type i of the table's report list.
class CGasCollPressTable final : public CDataContainer {
 public:
  using CDataContainer::AddToReport;
  CGasCollPressTable();

  CPressureTable& GetPoints() { return points_; }
  const CPressureTable& GetPoints() const { return points_; }
  int GetPointCount() const { return points_.GetCount(); }

  std::uint16_t GetTurnCount() const { return turnCount_; }
  void SetTurnCount(std::uint16_t count) { turnCount_ = count; }
  /// Whether the analysis measured Po once, at the turning point, which then belongs to the adsorption branch.
  bool GetMode4Flag() const { return mode4Flag_; }
  void SetMode4Flag(bool on) { mode4Flag_ = on; }
  std::uint16_t GetStateWord() const { return stateWord_; }
  bool IsStateWordOne() const { return stateWord_ == 1; }
  /// How the point flags of the oldest records are to be read: 1 unless such a record said otherwise.
  std::uint16_t GetVersion1SelectionFlag() const { return version1Selection_; }

  int GetDesorptionCount() const;
  int GetAdsorptionCount() const;

  /// A point as the analyzer reports it. The table is cut or grown to end with it; an adsorption point beyond the turn
  /// moves the turn to it.
  void SetPoint(int index, double absolutePressure, double dosed, std::uint16_t group, bool adsorption);
  /// Appends an imported point; a rise of the relative pressure moves the turn to it. False when the table is full.
  bool AppendPoint(double absolutePressure, double relativePressure, double adsorbed, double dosed);
  /// One point with every value 0, as a new sample has.
  void ResetToOnePoint();

  // The points as plain arrays, as many as the arrays or the table hold. Each returns that count, or 0 for an empty
  // table.
  int GetPointArrays(std::span<double> relative, std::span<double> adsorbed) const;
  int GetPointArrays(std::span<double> absolute) const;
  int GetPointArrays(std::span<std::uint16_t> groups) const;

  /// Takes the other's exclusion bits 0 to 29, point by point; this table must be as long. Returns its point count.
  int CopyExclusions(const CGasCollPressTable& other);
  /// Takes the other's measurements: its turn, its further points and, of the points both have, the pressure, the dose
  /// and the group. The other's turn is taken in any case; the points only when the other is at least as long.
  /// Returns whether the points were taken.
  bool MergeFrom(const CGasCollPressTable& other);

  /// The points of a record of an older instrument, whose quantities `data` turns into doses. Entered records of
  /// layouts A and B keep relative pressures, which take the data's Po.
  bool LoadLegacyPoints(ELegacyLayout layout, ByteSpan record, const CGasAdsCollectedData& data);

  /// In records of version 1 a point's report flags marked the points that a report used; they now mark those that it
  /// leaves out of its pressure range. Gives each report type the range of its marked points and flags the unmarked
  /// points inside it. False, with nothing changed, for a record of a later version; once done, the table counts as
  /// of its current version.
  bool UpgradeVersion1Flags(CVersion1Reports& reports, const CGasAdsCollectedData& data);

  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   bool entered, const CExportOpts& options) const;

  std::uint8_t GetVersion() const override { return 3; }
  /// Keeps the mode-4 flag and the version-1 selection flag.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  CPressureTable points_;
  std::uint16_t turnCount_ = 0;
  bool mode4Flag_ = false;
  std::uint16_t stateWord_ = 0;
  std::uint16_t version1Selection_ = 1;
};
