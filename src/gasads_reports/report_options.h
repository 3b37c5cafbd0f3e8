#pragma once

#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/report_list.h"
#include "platform/bytes.h"
#include "report_model/report_options_base.h"

class CGasAdsAdsorptiveData;
class CKQBaseView;

/// The report options of a gas-adsorption sample, or of a report-options file (*.RPO): besides what all options hold,
/// one report type of each of the catalogue's kinds with its own options, the thermal-transpiration correction of the
/// measured pressures and the pore data imported from other instruments, which the pore-size reports overlay.
class CReportOptionsSubset : public CReportOptionsBase {
 public:
  static constexpr double kMinTubeDiameter = 1;
  static constexpr double kMaxTubeDiameter = 12;
  static constexpr double kDefaultTubeDiameter = 9.53;

  /// Both take a child copy of each of the catalogue's report types, in its order, and load what the file holds. An
  /// empty catalogue leaves the options without report types.
  CReportOptionsSubset(const CReportListBase& catalogue, CFileManager* manager, const CFileSpec& path,
                       EAccessMode mode);
  CReportOptionsSubset(const CReportListBase& catalogue, CCoordSubset* sample);

  ReportList& GetReports() const { return static_cast<ReportList&>(GetReportList()); }
  /// The n-th selected report type that a run produces; the list's first when there are not so many, and null for an
  /// empty list.
  CReportType* GetSelectedReport(int n) const;

  /// The inner diameter of the sample tube in mm, by which the pressures are corrected for thermal transpiration.
  double GetTubeDiameter() const { return tubeDiameter_; }
  /// Stores only a diameter from 1 to 12 mm; false for any other.
  bool SetTubeDiameter(double diameter);
  bool IsThermalTranspirationOn() const { return thermalTranspiration_; }
  void SetThermalTranspiration(bool on) { thermalTranspiration_ = on; }
  /// Whether a data set's pressures up to a tenth of Po are smoothed. The first header value holds the switch, which
  /// options files keep; no editor sets it.
  bool IsLowPressureSmoothingOn() const { return GetFirstHeaderValue() != 0; }
  void SetLowPressureSmoothing(bool on) { SetHeaderValues(on ? 1 : 0, GetSecondHeaderValue()); }
  CImportedPoreDataSetList& GetImportedPoreData() { return poreData_; }
  const CImportedPoreDataSetList& GetImportedPoreData() const { return poreData_; }

  /// Gives the Horvath-Kawazoe parameters a row for the adsorptive's formula, when they lack one, and makes it theirs.
  void SelectHKAdsorptive(const CGasAdsAdsorptiveData& adsorptive);
  /// Selects the sample-log report alone; returns the number of report types.
  int SelectOnlySampleLog();

  // The report choices of the records of older instruments. `messages` collects what the user is to be told.

  /// Layouts A and C, whose option block is `block`. The report types take their own options from it as well.
  void ImportLayoutAOptions(CStr& messages, const CStr& title, ByteSpan block, const CStr& adsorptive);
  /// Layout B, whose block also holds the thermal-transpiration correction.
  void ImportLayoutBOptions(CStr& messages, const CStr& title, ByteSpan block, const CStr& adsorptive);
  /// Layout D, the whole record, which holds no name, title or correction.
  void ImportLayoutDOptions(CStr& messages, ByteSpan record);

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 protected:
  void AddOwnOptions(CReportOptionsTable& table) const override;

 private:
  friend class CGasAdsReportOptEditor;

  bool ReadFirstVersion(ByteReader& in);
  /// Selects the ids, in order, after clearing the selection.
  void ReplaceSelection(std::initializer_list<std::pair<ReportId, bool>> choices);
  void TakeLegacyNameAndTitle(ByteSpan block, const CStr& title);

  double tubeDiameter_ = kDefaultTubeDiameter;
  bool thermalTranspiration_ = false;
  CImportedPoreDataSetList poreData_;
};

/// Gas-adsorption report options with their editors.
class CGasAdsReportOpt final : public CReportOptionsSubset {
 public:
  using CReportOptionsSubset::CReportOptionsSubset;

  /// The full editor, on form 11001.
  bool Edit(CContainer* window) override;
};
