#pragma once

#include <array>
#include <memory>
#include <optional>

#include "gasads_reports/params/hk_physical_params.h"
#include "gasads_reports/pore_columns.h"
#include "gasads_reports/pore_report_type.h"
#include "gasads_reports/pore_validation.h"
#include "numerics/hk_pore_width.h"
#include "report_model/plot_data.h"
#include "units/units_list.h"
#include "units/value_types/result_values.h"

class CReportOptionsTable;

/// The quantities that a Horvath-Kawazoe table column can show.
enum HKColumnEnum : std::uint16_t {
  eHKNone = 0,
  eHKRelativePressure = 1,
  eHKAbsolutePressure = 2,
  eHKQuantity = 3,
  eHKWidth = 4,
  eHKCumulativeVolume = 5,
  eHKVolumePerWidth = 6,
};

/// What a plot overlays, and, as a plot type, what it shows (2 and 3).
enum HKOverlayEnum : std::int32_t {
  eHKNoOverlay = 0,
  eHKOverlaySamples = 1,
  eHKCumulative = 2,
  eHKDifferential = 3,
  eHKSlitModel = 4,
  eHKCylinderModel = 5,
  eHKSphereModel = 6,
  eHKOverlayImported = 7,
};

class HKColumnArray final : public CColumnArray<eHKVolumePerWidth> {
 public:
  void SetDefaults() override;
};

class HKPlotData final : public CPoreTypedPlotData {
 public:
  HKPlotData() { HKPlotData::SetDefaults(); }
  void SetDefaults() override;
  CUnitsList GetUnits() const;
  bool IsDifferential() const { return plotType == eHKDifferential; }
};

/// The micropore widths of Horvath and Kawazoe in slits, cylinders or spheres, for the sample and each overlay.
class CHorvathKawazoe final : public TReportTypeOf<CHorvathKawazoe, CPoreReportType> {
 public:
  enum EHK_IPSelections : std::uint16_t { eComputed = 0, eEntered = 1 };
  static constexpr int kPlotCount = 2;
  static constexpr int kErrorEntry = 3;
  static constexpr int kEditorForm = 11031;
  static constexpr int kInteractiveForm = 12154;

  static const SReportTypeRow& Row();
  CHorvathKawazoe(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CHorvathKawazoe(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CHKPhysicalParams& GetPhysicalParams() { return params_; }
  const CHKPhysicalParams& GetPhysicalParams() const { return params_; }
  EHKGeometry GetGeometry() const;
  void SetGeometry(EHKGeometry geometry) { geometry_ = static_cast<std::uint16_t>(geometry); }
  int GetInteractionSelection() const { return selection_; }
  double GetEnteredInteraction() const { return entered_; }
  void SetInteraction(int selection, double entered);
  bool GetChengYang() const { return chengYang_; }
  void SetChengYang(bool on) { chengYang_ = on; }
  bool GetSmoothed() const { return smoothed_; }
  bool GetReportFlag(int index) const { return index >= 0 && index < 4 && items_[index]; }
  void SetReportFlag(int index, bool on);
  HKPlotData& GetPlotOptions(int plot) { return plots_.at(plot); }
  HKColumnArray& GetColumns() { return columns_; }
  /// The interaction parameter for a gas, erg·cm⁴: the entered one, or the one of the selected solid and that gas.
  double InteractionParameter(const CStr& adsorptive) const;

  bool CalculateData(const GADList& dataSets, int count) override;
  /// Of the last calculation; null for a data set without one.
  const SHKWidths* GetResult(int dataSet) const;
  /// The points of a data set of the last calculation, relative and absolute.
  const std::vector<CKQPoint>& GetPoints(int dataSet, bool absolute = false) const;

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  int GetReportEntry(int output) const;
  CStr MakeColumnHeader(int kind) const;
  std::vector<std::vector<double>> GenerateColumns() const;
  /// (width, volume or dV/dw) of each point of a result, in the user's units.
  std::vector<CKQPoint> CurveValues(const SHKWidths* result, bool differential) const;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  bool WantsOverlays() const override;
  void NoteOldSelection(bool selected) override;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;
  CReportDataItemBase* AddValidationDetails(CReportTypeData* page, CReportModel& model, int output,
                                            const GADList& dataSets, CReportDataItemBase* previous) override;
  bool SupportsValidation() const override { return true; }
  bool FailsValidation(const GADList& dataSets) override;

  // The sample's results, which the summary report reads.
  DPressureRel GetPressureAtMaximum() const;
  DPoreVolume GetMaximumVolume() const;
  /// None where the sample's widths give no median.
  std::optional<DPoreWidth3> GetMedianWidth() const;
  /// The median pore width of a result, or the text that says that it has none.
  static void AddMedianWidthRow(CReportOptionsTable& table, const SHKWidths& result);

  int GetInteractivePageCount() const override { return 1; }
  bool OpenInteractivePage(CContainer* window, CReportType& isotherm, std::shared_ptr<GADList> dataSets,
                           int page) override;

  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;

 private:
  friend class CHKEditor;
  friend class HKAdsOptionsEditor;

  struct SDataSet {
    std::vector<CKQPoint> relative;
    std::vector<CKQPoint> absolute;
    double densityFactor = 0;
    std::optional<double> langmuirCapacity;
    SHKWidths widths;
  };

  bool IsErrorOutput(int output) const override;
  CReportDataItemBase* BuildOutputPage(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                       CReportDataItemBase* previous) override;
  SValidationRow ValidationRow(const GADList& dataSets, bool& hasPoints) const;
  CStr GeometryText() const;
  CStr Subtitle(bool withCompletion) const;
  CReportDataItemBase* BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                  CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlot(int plot, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous);
  const SDataSet* DataSet(int index) const;

  std::array<bool, 4> items_{};
  std::uint16_t reserved_ = 0;
  std::uint16_t selection_ = eComputed;
  double entered_ = 3.49e-43;
  std::uint16_t geometry_ = 0;
  bool chengYang_ = false;
  CHKPhysicalParams params_;
  HKColumnArray columns_;
  std::array<HKPlotData, kPlotCount> plots_;
  bool smoothed_ = false;

  std::array<std::unique_ptr<SDataSet>, kDataSetCount> dataSets_;
  std::array<std::unique_ptr<SHKWidths>, 3> models_;
};
