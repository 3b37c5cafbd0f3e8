#pragma once

#include <array>
#include <optional>

#include "gasads_reports/editable_report_type.h"
#include "gasads_reports/isotherm/single_point_summary.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/summary/summary_pass_fail.h"
#include "units/value_types/result_values.h"

class CBETReportType;
class CLangmuirReportType;
class CReportOptionsBase;
class GAD;

namespace subset_type {
inline constexpr SubsetType GasSummaryReport = 306;
}  // namespace subset_type

/// The summary of a gas-adsorption sample: the key results of its other report types (surface areas, pore volumes,
/// pore sizes, fitted constants) in labelled rows on one page, its own single-point results and a nanoparticle size,
/// and up to four pass/fail criteria. Every row has a switch of its own.
///
/// The single-point results are computed here: the surface area from the adsorption point nearest a relative pressure,
/// and the total pore volumes from the quantity interpolated at a relative pressure of either branch. Each calculation
/// forgets the results of the one before, so a result that fails shows nowhere.
class CSummaryReportType : public CReportType, public CSinglePointSummary {
 public:
  /// The switches and pressures, numbered as the options are everywhere; 3, 13 and 15 are the pressures.
  enum EOption : int {
    Selected = 1,
    SinglePointArea = 2,
    SinglePointAreaPressure = 3,
    BetArea = 4,
    LangmuirArea = 5,
    TPlotMicroporeArea = 6,
    TPlotExternalArea = 7,
    BjhAdsorptionArea = 8,
    BjhDesorptionArea = 9,
    DhAdsorptionArea = 10,
    DhDesorptionArea = 11,
    SinglePointAdsorptionVolume = 12,
    SinglePointAdsorptionPressure = 13,
    SinglePointDesorptionVolume = 14,
    SinglePointDesorptionPressure = 15,
    TPlotMicroporeVolume = 16,
    BjhAdsorptionVolume = 17,
    BjhDesorptionVolume = 18,
    DhAdsorptionVolume = 19,
    DhDesorptionVolume = 20,
    AverageWidth = 21,
    BjhAdsorptionWidth = 22,
    BjhDesorptionWidth = 23,
    DhAdsorptionWidth = 24,
    DhDesorptionWidth = 25,
    Freundlich = 26,
    Temkin = 27,
    AlphaS = 28,
    DftPoreSize = 29,
    DftSurfaceEnergy = 30,
    Nanoparticle = 31,
    DftDualModel = 32,
    HkVolume = 33,
    HkWidth = 34,
    RadushkevichArea = 35,
    RadushkevichVolume = 36,
    AstakhovArea = 37,
    AstakhovVolume = 38,
    MpArea = 39,
    MpVolume = 40,
    MpRadius = 41,
    kLastOption = 41,
  };
  static constexpr int kCriteria = 4;
  static constexpr double kDefaultAreaPressure = 0.3;
  static constexpr double kDefaultVolumePressure = 0.95;
  /// Above this the Kelvin equation gives no width.
  static constexpr double kHighestWidthPressure = 0.9998;
  static constexpr double kAvogadro = 6.02214129e23;
  static constexpr double kStpMolarVolume = 2.2414e22;  ///< nm² · cm³ / m² of a mole at STP, as the formula needs it.

  CSummaryReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CSummaryReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasSummaryReport; }
  CStr GetTypeKey() const override { return L"SummaryReportType"; }
  CStr GetDisplayName() const override { return L"Summary Report"; }
  TextId GetExtraTextId() const override;

  // Options.

  void SetDefaults() override;
  /// Every option but the first to its default, and every criterion.
  virtual void SetOptionDefaults();
  std::uint8_t GetVersion() const override { return 9; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool IsOn(int option) const { return option >= 1 && option <= kLastOption && switches_[option]; }
  void SetOn(int option, bool on);
  bool& Switch(int option) { return switches_.at(option); }
  double& AreaPressure() { return areaPressure_; }
  double& AdsorptionPressure() { return adsorptionPressure_; }
  double& DesorptionPressure() { return desorptionPressure_; }
  CSummaryPassFail& GetCriterion(int index) { return criteria_.at(index); }
  const CSummaryPassFail& GetCriterion(int index) const { return criteria_.at(index); }

  /// Every switch but the first one on or off; pressures and criteria stay.
  void SelectAll(bool on);
  /// Switches on the rows that the report type of `id` feeds.
  void SelectOptionsOfReport(ReportId id);
  /// Whether `options` select a report type of `id` that their list holds.
  static bool IsReportSelected(const CReportOptionsBase& options, ReportId id);
  /// Takes the switches from what the other report types noted of an old selection.
  void ApplyLegacySelection() override;

  // The single-point results, as the interactive isotherm reads and sets them.

  double GetSinglePointPressure(ESummaryFilter item) const override;
  void SetSinglePointPressure(ESummaryFilter item, double pressure) override;
  void SetSinglePointShown(ESummaryFilter item, bool shown) override;
  bool IsSinglePointShown(ESummaryFilter item) const;
  void CalculateData(const GADList& dataSets) override { CalculateData(dataSets, 1); }
  void AddSinglePointRows(CReportOptionsTable& values, const GADList& dataSets) override;

  // Calculation.

  /// Before the page: the single-point volumes whenever a row or the average widths need them, and the average widths.
  /// Always true.
  bool CalculateData(const GADList& dataSets, int count) override;
  /// From the adsorption point nearest the area pressure that the BET report uses. An area pressure of 0 or less
  /// looks near 0.3 within the BET report's limits and range, and keeps the pressure found.
  bool CalculateSinglePointArea(const GAD& dataSet);
  /// Both branches at their pressures; true when either has a volume.
  bool CalculateSinglePointVolumes(const GADList& dataSets);
  /// The total pore volume (cm³/g) at relative pressure `pressure` of a branch, interpolated; none when it cannot be.
  static std::optional<double> VolumeAt(const GAD& dataSet, double pressure, int branch);
  /// The Kelvin width (Å) of the pores that fill at `pressure`, by the BJH adsorption report's defaults; 0 without one
  /// or above 0.9998.
  double GetPoreWidthAt(const GAD& dataSet, double pressure);
  /// 4V/A of both branches from the BET, else the Langmuir, else the single-point area; false without any area.
  bool CalculateAverageWidths(const GADList& dataSets, CBETReportType* bet, CLangmuirReportType* langmuir);
  void NoteResultValidity(const CBETReportType* bet, const CLangmuirReportType* langmuir);
  /// 6 / (A ρ) in Å, from an area in m²/g and a density in g/cm³; 0 without either.
  static DNanoparticleSize MakeNanoparticleSize(double area, double density);

  bool IsSinglePointAreaValid() const { return areaValid_; }
  double GetSinglePointArea() const { return area_; }
  /// The relative pressure of the point that gave the single-point area, which the rows name; 0 without an area.
  /// The area pressure is only where the search aimed.
  double GetAreaPointPressure() const { return areaPointPressure_; }
  bool IsVolumeValid(int branch) const { return volumeValid_.at(branch); }
  double GetSinglePointAdsorptionVolume() const { return volume_[0]; }
  double GetSinglePointDesorptionVolume() const { return volume_[1]; }
  double GetSinglePointWidth(int branch) const { return width_.at(branch); }
  bool IsAverageWidthValid(int branch) const { return averageValid_.at(branch); }
  double GetAverageWidth(int branch) const { return average_.at(branch); }
  const CStr& GetAverageWidthSource() const { return averageSource_; }

  // Pages.

  int GetSubReportCount() const override { return IsOn(Selected) ? 1 : 0; }
  CStr GetOutputTitle(int output) const override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;

  /// Whether item `position` of a list of check items may be ticked: only one of the first `first` or the last `last`
  /// items may be, and never two items at once.
  static bool MayCheckItem(int position, const std::vector<bool>& ticked, int first, int last);

  /// What one build of the page found of the other report types.
  struct SPageState;

 private:
  void Construct();
  /// The result of a pass/fail quantity; none when the report that gives it could not be calculated.
  std::optional<double> QuantityValue(const CSummaryPassFail& criterion, const GADList& dataSets, SPageState& state);
  void AddPassFailSection(CReportTypeData* page, CReportModel& model, const GADList& dataSets, SPageState& state,
                          CReportDataItemBase*& last);

  std::array<bool, kLastOption + 1> switches_{};
  double areaPressure_ = kDefaultAreaPressure;
  double adsorptionPressure_ = kDefaultVolumePressure;
  double desorptionPressure_ = kDefaultVolumePressure;
  std::array<CSummaryPassFail, kCriteria> criteria_;

  CStr averageSource_;
  bool areaValid_ = false;
  double area_ = 0;
  double areaPointPressure_ = 0;
  std::array<bool, 2> volumeValid_{};
  std::array<double, 2> volume_{};
  std::array<double, 2> width_{};
  std::array<bool, 2> averageValid_{};
  std::array<double, 2> average_{};
  bool betValid_ = false;
  bool langmuirValid_ = false;
};

/// The summary as the catalogue holds it: with its option form, the old programs' options and the listing of its
/// options.
class CSummaryReport final : public TFormReportType<CSummaryReport, CSummaryReportType, 11136> {
 public:
  static constexpr int kCriterionForm = 11736;

  using TFormReportType::TFormReportType;

  bool Edit(CContainer* window) override;

  /// The long record of the older program: which rows its report selections asked for.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record) override;
  /// The option blocks of the other layouts hold nothing of the summary; the method rows go off.
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, const CStr& adsorptive) override;

  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;

 private:
  void ClearMethodLines();
};

/// The summary of a report list, for the interactive isotherm; null when the list holds none.
CSinglePointSummary* FindSinglePointSummaryOf(const CReportListBase& reports);
