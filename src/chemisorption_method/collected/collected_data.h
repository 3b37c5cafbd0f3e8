#pragma once

#include "adsorptives/compressibility_data_container.h"
#include "chemisorption_method/collected/coll_freespace.h"
#include "chemisorption_method/collected/experiment_log.h"
#include "chemisorption_method/collected/isotherm_text.h"
#include "chemisorption_method/collected/leak_test_results.h"
#include "chemisorption_method/collected/ordane_pressure_table.h"
#include "chemisorption_method/conditions/gas_description.h"
#include "platform/lifetime.h"
#include "platform/observer_list.h"
#include "samples/collected_data_base.h"

class CAD;
class CAnalysisConditions;
class CollectedData;
class COrdaneROSubset;
class COrdaneSample;
class COrdaneSampleInfo;
class CReportStdTable;
class QWidget;

/// How the calculation of a sample's quantities went.
enum class ECalculationStatus : std::uint16_t {
  Ok = 0,
  NoData = 1,
  CheckFailed = 2,  ///< The quantities are there, but the pressures could not be smoothed as the options ask.
  NotComputed = 3,
};

/// Empty for `Ok` and `CheckFailed`.
CStr GetCalculationStatusText(ECalculationStatus status);

/// Follows a sample's data while it is measured.
class CCollDataMonitor {
 public:
  virtual ~CCollDataMonitor() = default;
  virtual void OnCollectedDataChanged(CollectedData& data) = 0;
};

/// What an analysis has measured on a chemisorption sample: the first isotherm and its repeat, the free space, the leak
/// tests and the log of the tasks. A point's `option` is the seconds from the run's first point to it, and a set flag
/// bit excludes it from that report of the table's report list.
class CollectedData final : public CollectedDataBase {
 public:
  /// On its own, without a method or a mass.
  CollectedData(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  /// Neither `conditions` nor the information is owned.
  CollectedData(CCoordSubset* sample, CAnalysisConditions* conditions);
  void SetSampleInformation(COrdaneSampleInfo* information) { information_ = information; }

  COrdanePressureTable& GetFirstSeries() { return first_; }
  const COrdanePressureTable& GetFirstSeries() const { return first_; }
  COrdanePressureTable& GetSecondSeries() { return second_; }
  const COrdanePressureTable& GetSecondSeries() const { return second_; }
  int GetTotalPointCount() const { return first_.GetCount() + second_.GetCount(); }
  bool HoldsData() const override { return GetTotalPointCount() > 0 || GetLeakTestCount() > 0 || GetEventCount() > 0; }
  int CountPoints() const override { return GetTotalPointCount(); }
  COrdaneCollFreespace& GetFreeSpace() { return freeSpace_; }
  const COrdaneCollFreespace& GetFreeSpace() const { return freeSpace_; }
  const CLeakTestResults& GetLeakTests() const { return leakTests_; }
  int GetLeakTestCount() const { return leakTests_.GetCount(); }
  const CExperimentLog& GetExperimentLog() const { return log_; }
  int GetEventCount() const { return log_.GetCount(); }
  /// Null for data that was opened on its own.
  CAnalysisConditions* GetAnalysisConditions() const { return conditions_; }
  /// In °C.
  double GetAnalysisTemperature() const { return analysisTemperature_; }
  /// Only old files name the gas here; the method's adsorptive always does.
  const GasDescription& GetGasDescription() const { return gas_; }
  /// The sample's mass; 1 when it has none.
  double GetMassDivisor() const;
  /// Without a mass above 0 the quantities adsorbed are those of the whole sample.
  bool HasMass() const;

  // Monitors; they are not owned.

  void AddMonitor(CCollDataMonitor* monitor);
  void RemoveMonitor(CCollDataMonitor* monitor) { monitors_.Remove(monitor); }
  /// The monitors hear of the changes between these two once, at the outermost end.
  void BeginUpdate() { ++updateHolds_; }
  void EndUpdate();
  void NotifyMonitors();
  /// For a monitor that may outlive the data.
  Lifetime::Watcher WatchLifetime() const { return dataLifetime_.Watch(); }

  // The gas's properties.

  const CStr& GetAdsorptivePath() const { return adsorptivePath_; }
  const CCompressibilityDataContainer& GetCompressibilityData() const { return compressibility_; }
  /// Null when the gas counts as ideal.
  const CAdsorptiveProperties* GetCorrectionAdsorptive() const;
  /// The adsorptive's density conversion factor at the analysis temperature.
  double GetNonIdealityFactor() const;
  /// A property file as it was read, before anything of it is taken.
  struct SAdsorptiveFile {
    CAdsorptiveProperties::EStatus status = CAdsorptiveProperties::EStatus::Ok;
    CAdsorptiveProperties record;
    /// Whether the file could be read, irregular rows and all.
    bool IsReadable() const;
  };
  /// Reads a property file; nothing of the data changes.
  SAdsorptiveFile ReadAdsorptiveFile(const CFileSpec& path) const;
  /// Takes the properties of a file that `ReadAdsorptiveFile` could read for the points, which the caller calculates
  /// again. Whether they are the analysis adsorptive's is the caller's to judge, by `GetPointsMolecularWeight`.
  void TakeAdsorptiveFile(const CFileSpec& path, const CAdsorptiveProperties& record);
  /// The molecular weight of the gas that the points were computed for: that of the property data that computes them,
  /// else the analysis adsorptive's; a weight typed into the adsorptive later decides nothing. 0 where none is known.
  double GetPointsMolecularWeight() const;
  [[nodiscard]] CAdsorptiveProperties::EStatus SaveAdsorptiveFile(const CFileSpec& path);

  // Recording. Each addition tells the monitors. Call `Recalculate` after points or a free space.

  /// Empties the data and takes from the method what a new run needs; nothing happens without a method. The numbers are
  /// those of `CCubicCorrection`.
  void PrepareForRun(double correctionBase, double amplitude, double limitPressure,
                     const CCompressibilityDataContainer& properties);
  void InitFreeSpaceFromMethod();
  /// Temperatures are in kelvin.
  void AppendFirstSeriesPoint(double pressure, double dosed, std::uint16_t code, double sampleTemperature,
                              double manifoldTemperature);
  void AppendSecondSeriesPoint(double pressure, double dosed, std::uint16_t code, double sampleTemperature,
                               double manifoldTemperature);
  /// Takes the rates as the analyzer sends them.
  void AddLeakTestEntry(std::uint16_t time, double firstRate, double secondRate, ELeakResult result);
  void AddEvent(const CExperimentEvent& event);
  void SetWarmFreeSpace(double value, std::uint16_t code);
  void SetColdFreeSpace(double value, std::uint16_t code);

  // Calculation.

  /// Gives both series their quantities adsorbed per gram.
  ECalculationStatus Recalculate() { return RecalculateSeries(first_, second_, false); }
  /// The same for copies of the series, whose pressures `correctPressures` first corrects for the filler rod.
  ECalculationStatus RecalculateSeries(COrdanePressureTable& first, COrdanePressureTable& second,
                                       bool correctPressures);
  /// Quantities for the whole sample.
  bool ComputeQuantities(COrdanePressureTable& first, COrdanePressureTable& second, double warm, double cold) const;
  /// Corrects for thermal transpiration in a tube of that inside diameter; false when no point had the temperatures.
  bool CorrectPressures(COrdanePressureTable& table, double diameter) const;
  double CorrectedPressure(double pressure, double sampleTemperature, double manifoldTemperature,
                           double diameter) const;
  /// Prepares the sample's data as the report types read it.
  ECalculationStatus FillReportData(CAD& data) const;
  /// Whether the points came from a record whose flags select them for the reports, instead of excluding them.
  bool HasOldSelections() const;
  /// Turns such selections into the reports' pressure ranges and into exclusions.
  void ConvertSelectionsToRanges(COrdaneROSubset& options);

  // Import.

  /// Replaces both series by those of the text. After a failure nothing has changed.
  /// `unreadableLines`, when given, receives the lines that refused the text.
  EImportError ParseImportText(std::wstring_view text, std::vector<int>* unreadableLines = nullptr);
  /// The same from the clipboard, or from a file that the user chooses. A failure is explained to the user.
  bool ImportText(bool fromClipboard, QWidget* parent = nullptr);
  /// The dose that `Recalculate` turns into that quantity adsorbed per gram.
  double TotalDosedQuantity(double adsorbed, double pressure) const;

  // Listings. They return the last item added, or `previous`.

  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// The experiment log and the leak tests, each unless it is empty.
  CReportDataItemBase* AddLogTablesToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                            bool headings) const;
  /// The same two in one compact table, of `kEventTableColumns` columns, that can be filled again and again.
  static constexpr int kEventTableColumns = 4;
  static void SetupEventTable(CReportStdTable& table);
  void FillEventTable(CReportStdTable& table) const;

  // Storage.

  /// Takes over what the other writer of the file is in charge of: an editor gets the analysis's measurements, and the
  /// analysis gets the editor's exclusions and entered free space.
  void MergeFromFile(CSubsetFile* file);

  SubsetType GetTypeId() const override;
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;
  void NotifyChange(const CSubsetKey& key, CBaseRequest& notice) override;
  /// Leaves the gas description alone.
  void SetDefaults() override;
  std::uint8_t GetVersion() const override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  /// Null for data that was opened on its own.
  COrdaneSample* GetSample() const;
  void ClearEndTimeIfEmpty();
  void AppendPoint(COrdanePressureTable& series, const CPressureData& point, double sampleTemperature,
                   double manifoldTemperature);

  void ReadFreeSpace(ByteReader& in);
  void ReadAnalysisTemperature(ByteReader& in);
  void ReadGas(ByteReader& in);
  void ConvertOldLogs();

  [[nodiscard]] bool WriteShared(CSubsetFile* file) override;
  void TakeRunSetUp(const CollectedData& stored);
  void TakeMeasurements(const CollectedData& stored);
  void TakeEdits(const CollectedData& stored);

  CReportDataItemBase* AddRunValues(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                    bool headings) const;

  ObserverList<CCollDataMonitor> monitors_;
  Lifetime dataLifetime_;
  int updateHolds_ = 0;
  CAnalysisConditions* conditions_ = nullptr;
  COrdaneSampleInfo* information_ = nullptr;

  CLeakTestResults leakTests_;
  CExperimentLog log_;
  COrdanePressureTable first_;
  COrdanePressureTable second_;
  double analysisTemperature_ = 0;
  COrdaneCollFreespace freeSpace_{HasFeature(EFeature::ColdFreeSpace)};
  GasDescription gas_;
  CCompressibilityDataContainer compressibility_;
  CStr adsorptivePath_;
};
