#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "adsorptives/adsorptive_data.h"
#include "adsorptives/compressibility_data_container.h"
#include "gasads_sample/collected/coll_freespace.h"
#include "gasads_sample/collected/coll_po_and_t.h"
#include "gasads_sample/collected/coll_press_table.h"
#include "gasads_sample/collected/legacy_records.h"
#include "platform/observer_list.h"
#include "samples/collected_data_base.h"

class Editor;
class CGasAdsCollectedData;
class CSampleInformationBase;
class CSampleTube;
class QWidget;

/// Follows the measured data of a gas-adsorption sample; at most five follow one.
class CCollDataView {
 public:
  virtual ~CCollDataView() = default;
  virtual void OnCollectedDataChanged(CGasAdsCollectedData& data) = 0;
};

/// What the sample's analysis conditions give the measured data to start from.
struct SCollectedDataConditions {
  const PoAndTDC* poAndT = nullptr;
  const CGasAdsFreespace* freeSpace = nullptr;
  /// The analysis adsorptive's choice of its single non-ideality factor, and that factor.
  bool useFactor = false;
  double nonIdealityFactor = 0;
  /// Where the adsorptive's property record came from, and the record; without them the data keeps its own.
  const CStr* propertyFile = nullptr;
  const CCompressibilityDataContainer* properties = nullptr;
  double portVolume = 0;
};

/// What an analysis measured on a gas-adsorption sample: the isotherm points with their doses, Po and the analysis
/// temperature, the free space, for mixtures the mass spectrometer's readings, and the corrections with which the
/// doses become quantities adsorbed. The sample links it to its information (mass and density), its tube and its
/// analysis adsorptive; without a link a computation takes a mass of 1.
///
/// Pressures are in mmHg, temperatures in K, quantities in cm3 STP.
class CGasAdsCollectedData final : public CollectedDataBase {
 public:
  static constexpr std::uint8_t kVersion = 13;
  static constexpr int kMaxObservers = 5;
  /// The oldest records took this FS factor, whatever the settings say.
  static constexpr double kLegacyFSFactor = 0.003;
  /// Records of older instruments took this one.
  static constexpr double kLegacyImportFSFactor = 0.0075;

  /// On its own, for another file; it reads its record at once.
  CGasAdsCollectedData(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  /// A part of a sample, which links and configures it and then reads it (`ReadFromFile`).
  explicit CGasAdsCollectedData(CCoordSubset* sample);
  ~CGasAdsCollectedData() override;

  // Links, set once by the sample. None is owned.

  void SetSampleInfoPart(const CSampleInformationBase* information) { information_ = information; }
  void SetSampleTubePart(const CSampleTube* tube);
  /// Also links the Psat tables of the gas and of the conditions' Po options. A record from before the data kept its
  /// own property record takes the gas's.
  void SetAdsorptivePart(const CGasAdsAdsorptiveData* adsorptive, PoAndTDC* poOptions);
  const CSampleInformationBase* GetSampleInfoPart() const { return information_; }
  const CSampleTube* GetSampleTubePart() const { return tube_; }
  const CGasAdsAdsorptiveData* GetAdsorptivePart() const { return adsorptive_; }

  /// Takes the conditions' Po options, free space and property record.
  void ConfigureFromConditions(const SCollectedDataConditions& conditions);
  /// How the sample gives the data its conditions as they now stand (`configure`), and how it takes back into them what
  /// the user changed on the data's own forms (`keep`).
  void SetConditionsSource(std::function<void()> configure, std::function<void()> keep) {
    configureFromSample_ = std::move(configure);
    keepInSample_ = std::move(keep);
  }
  /// Data without points has nothing of its own yet: it takes the sample's conditions again, and tells its observers.
  void FollowConditionsWhileEmpty();
  /// Entered points keep the free space that made their doses: a mode that takes the sample's mass and density becomes
  /// the entered pair that it gives for them now (`CGasCollFreespace::KeepAsEntered`), so that a mass changed later
  /// only rescales the quantities and a density changed later moves nothing. Data without points keeps following.
  void KeepFreeSpaceOfPoints();
  /// After the user changed the Po, the temperatures, the free space or the non-ideality on one of the data's own
  /// forms. Data without points gives them to the sample's conditions, which it follows, so that both show one value
  /// and no later following takes the typed one back. Where the change moved the points,
  /// `logLine` goes into the sample's log (`LogIfPointsMoved`). Then tells the observers.
  void NotifyEdited(const CStr& logLine);
  /// Each point's pressures, absolute and relative, and the quantity that it gives the whole sample now, computed on a
  /// copy; empty without points, or where they cannot be reduced.
  std::vector<double> ReducedPoints() const;
  /// The data's own forms call this as they open: from then on, a change that moves the points (`ReducedPoints`) is
  /// told in the sample's log.
  void FollowPoints();
  /// Adds `line` to the sample's log when the points differ from those that were followed, and follows them as they
  /// now are. Nothing is added before `FollowPoints`, nor for an empty line.
  void LogIfPointsMoved(const CStr& line);
  void SetPropertyFile(const CStr& path, const CCompressibilityDataContainer& properties);
  const CStr& GetPropertyFile() const { return propertyFile_; }
  void SetReferenceProperty(double value);
  double GetReferenceProperty() const;

  // Parts.

  CGasCollPressTable& GetPressureTable() { return pressureTable_; }
  const CGasCollPressTable& GetPressureTable() const { return pressureTable_; }
  CGasCollPoAndT& GetPoAndT() { return poAndT_; }
  const CGasCollPoAndT& GetPoAndT() const { return poAndT_; }
  CGasCollFreespace& GetFreeSpace() { return freeSpace_; }
  const CGasCollFreespace& GetFreeSpace() const { return freeSpace_; }
  CCompressibilityDataContainer& GetCompressibilityData() { return compressibility_; }
  const CCompressibilityDataContainer& GetCompressibilityData() const { return compressibility_; }
  const CAdsorptiveProperties& GetAdsorptiveProperties() const { return compressibility_.Record; }
  CAdsorptiveProperties& GetAdsorptiveProperties() { return compressibility_.Record; }
  DPortVolume GetPortVolume() const { return freeSpace_.portVolume; }
  /// The analysis temperature.
  double GetPoAndTValue() const { return poAndT_.GetTemperature(); }
  double GetPo() const { return poAndT_.GetPo(); }
  /// The number of points of the rising branch.
  int GetPartCount() const { return pressureTable_.GetTurnCount(); }
  bool HoldsData() const override { return pressureTable_.GetPointCount() > 0; }
  int CountPoints() const override { return pressureTable_.GetPointCount(); }

  double GetFSFactor() const { return fsFactor_; }
  void SetFSFactor(double factor) { fsFactor_ = factor; }
  double GetNonIdealityCorrection() const { return nonIdealityCorrection_; }
  void SetNonIdealityCorrection(double correction) { nonIdealityCorrection_ = correction; }

  // The mass spectrometer: one mass number for each channel, and one row of readings for each point.

  const CDoubleArray& GetMassChannels() const { return channels_; }
  const CDoubleMatrix& GetChannelReadings() const { return readings_; }
  void SetSpectrometerData(const CDoubleArray& channels, const CDoubleMatrix& readings);
  /// Six channels and nine rows of readings for trying out the mixture fit.
  void LoadTrialReadings();
  /// Empty when the readings fit the points and the channels; otherwise what is wrong.
  CStr CheckSpectrometerData() const;

  // Observers.

  /// Ignored when five are following already.
  void AddObserver(CCollDataView* view);
  void RemoveObserver(CCollDataView* view) { observers_.Remove(view); }
  /// The observers hear of the changes between these two once, when the outermost ends.
  void BeginUpdate() { ++updateHolds_; }
  void EndUpdate();
  void NotifyObservers();

  // Changes from the analyzer; each tells the observers.

  void SetPressurePoint(int index, double absolutePressure, double dosed, std::uint16_t group, bool adsorption);
  void SetMeasuredPo(double po, std::uint16_t group);
  void SetPoEntry(CGasCollPoAndT::ETable table, int index, double value, std::uint16_t group);
  void SetMeasuredColdFreeSpace(double value, std::uint16_t status);
  void SetMeasuredWarmFreeSpace(double value, std::uint16_t status);

  // Reduction.

  /// The first points as plain arrays, after `Recalculate` of all points per gram: relative pressures and quantities,
  /// absolute pressures, or Po groups. Each returns the count, 0 for no points.
  int GetPointArrays(std::span<double> relative, std::span<double> adsorbed);
  int GetPointArrays(std::span<double> absolute);
  int GetPointArrays(std::span<std::uint16_t> groups);

  /// Relative pressures, then quantities adsorbed, of one point or of all (-1), per gram when asked. False when a
  /// point's Po is not known or the table cannot be reduced; points before the failure keep their new values.
  bool Recalculate(int index = -1, bool perGram = true);
  /// Computes relative pressures from absolute ones when the table holds absolute ones, and the other way round.
  bool ConvertPressures(CPressureTable& table) const;
  double ToRelativePressure(double absolutePressure, std::uint16_t group) const;
  double ToAbsolutePressure(double relativePressure) const { return poAndT_.ToAbsolutePressure(relativePressure); }
  /// The quantities adsorbed by the whole sample, and mixtures' compositions, of one point or all. False when the table
  /// cannot be reduced or no adsorptive is linked.
  bool ReducePoints(int index, CPressureTable& table) const;
  /// The dose that the reduction turns into `adsorbed` per gram at the pressure.
  double DoseFromQuantity(double adsorbed, double absolutePressure) const;
  /// The same for the next point of a series: once a pressure lies outside the property record at the ambient
  /// temperature, the reduction takes the warm gas at the analysis temperature for that point and every later one.
  /// `atAnalysisTemperature` carries that from point to point; it starts false.
  double DoseFromQuantity(double adsorbed, double absolutePressure, bool& atAnalysisTemperature) const;
  /// Corrects a copy's pressures for thermal transpiration in a tube of that diameter (mm). Returns the point count.
  int CorrectForThermalTranspiration(CPressureTable& table, double tubeDiameter) const;
  /// Restates the doses of older records so that the present reduction gives their quantities.
  void ConvertPreVersion5Points();
  void ConvertPreVersion7Points();
  CGasCollFreespace::SPair GetFreeSpaceValues() const;
  CGasCollFreespace::SPair GetFreeSpaceReportValues(CStr& text) const;
  /// The gas's factor per mmHg.
  double GetNonIdealityFactor() const;
  /// cm3/mol, when the property record is to count the room of the adsorbed layer; else 0.
  double GetLiquidMolarVolume() const;

  // Import.

  /// Replaces the points by those of an isotherm text (see the manual), read from an 8-bit stream. Enter the sample's
  /// mass first: the quantities are kept as doses. When no point can be read, the points stay and the user is told why;
  /// the user is also told of rejected lines. `source` names the file in messages. Returns the lines read.
  int ImportIsothermText(std::istream& in, const CStr& source);
  /// The same from a file in any of the encodings users' files come in.
  int ImportIsothermFile(const CFileSpec& file);
  /// Lets the user choose a text file and imports it. False when nothing was imported.
  bool ImportIsothermText(QWidget* parent);

  /// The points, Po readings, free space and descriptive fields of a record of an older instrument, measured or entered
  /// by hand, of the layout that the name gives. Check the record first (`CheckLegacyRecord`), configure the data from
  /// the conditions, and give the sample the record's weight as its mass: the points are kept as doses for that mass.
  void ImportLayoutARecord(ByteSpan record, CStr& messages);
  void ImportLayoutAEnteredRecord(ByteSpan record, CStr& messages);
  void ImportLayoutBRecord(ByteSpan record, CStr& messages);
  void ImportLayoutBEnteredRecord(ByteSpan record, CStr& messages);
  void ImportLayoutCRecord(ByteSpan record, CStr& messages);
  void ImportLayoutDRecord(ByteSpan record, CStr& messages);

  // Editors.

  /// Open the Po and temperature editor or the free-space editor of this product in a child of the caller's
  /// document window, or show the one that is open. `restricted` users may only enter Po and temperature.
  bool EditPoAndT(Editor* caller, bool restricted) { return poAndT_.Edit(caller, *this, restricted); }
  bool EditFreeSpace(Editor* caller);

  // Listings.

  /// The run's descriptive rows (with the method), the Po, temperature and free space used (with the conditions),
  /// then the points, per gram, in the columns that the options ask for. Returns the last item.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;
  /// The free space of the data's mode, with the quasi-equilibrium points and the tube where that mode counts them.
  CReportDataItemBase* AddFreeSpaceRows(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                        bool headings) const;

  // Storage.

  /// A page that shows what the data holds and opens its editors and the import.
  bool Edit(CContainer* window) override;

  SubsetType GetTypeId() const override;
  void NotifyChange(const CSubsetKey& key, CBaseRequest& notice) override;
  bool ReadFromFile(CSubsetFile* file) override;
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  std::uint8_t GetVersion() const override { return kVersion; }
  /// Keeps the spectrometer's channels and readings.
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  struct SInputs;
  struct SLegacyImport;

  void Construct();
  void ImportLegacyRecord(ByteSpan record, const SLegacyImport& import);
  bool ReadLegacyData(ByteReader& in);
  void ReadOlderTail(ByteReader& in);
  [[nodiscard]] bool WriteShared(CSubsetFile* file) override;
  SInputs GatherInputs(double defaultDensity) const;
  /// `KeepFreeSpaceOfPoints`, with or without points.
  void KeepFreeSpace();
  CGasCollFreespace::SGasInputs GasInputs(const SInputs& inputs, double ambient, bool singleZone) const;
  double SampleMass() const;
  CDoubleMatrix BuildSignalMatrix() const;

  const CSampleInformationBase* information_ = nullptr;
  const CSampleTube* tube_ = nullptr;
  const CGasAdsAdsorptiveData* adsorptive_ = nullptr;

  CStr propertyFile_;
  CGasCollPressTable pressureTable_;
  CCompressibilityDataContainer compressibility_;
  CGasCollPoAndT poAndT_{this, &compressibility_};
  CGasCollFreespace freeSpace_{this};
  double fsFactor_ = kLegacyFSFactor;
  double nonIdealityCorrection_ = 0;
  CDoubleArray channels_;
  CDoubleMatrix readings_;

  ObserverList<CCollDataView> observers_;
  int updateHolds_ = 0;
  std::function<void()> configureFromSample_;
  std::function<void()> keepInSample_;
  /// The points as the sample's log last knew them, once a form follows them.
  std::optional<std::vector<double>> followed_;
};
