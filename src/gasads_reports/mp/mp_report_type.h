#pragma once

#include <array>
#include <memory>
#include <optional>

#include "gasads_reports/pore_columns.h"
#include "gasads_reports/pore_report_type.h"
#include "gasads_reports/thickness/thickness_equation.h"
#include "numerics/mp_method.h"
#include "report_model/plot_data.h"
#include "units/units_list.h"
#include "units/value_types/result_values.h"

/// The quantities that an MP table column can show. 7 is unused; 8 and 9 are the two fixed columns.
enum MPColumnEnum : std::uint16_t {
  eMPNone = 0,
  eMPVolume = 1,
  eMPCumulativeVolume = 2,
  eMPVolumePerThickness = 3,
  eMPArea = 4,
  eMPCumulativeArea = 5,
  eMPAreaPerThickness = 6,
  eMPThicknessRange = 8,
  eMPMeanThickness = 9,
};

/// What an MP plot overlays: nothing, the other samples, a second quantity of the sample (plot types 2 to 5), or the
/// imported pore data.
enum MPOverlayEnum : std::uint16_t {
  eMPNoOverlay = 0,
  eMPOverlaySamples = 1,
  eMPOverlayImported = 6,
};

/// The name of a column kind, as the options listing gives it; "None" for a column left out.
CStr GetMPColumnName(int kind);
CStr GetMPOverlayName(int value);

class MPColumnArray final : public CColumnArray<eMPMeanThickness> {
 public:
  void SetDefaults() override;
};

/// The options of one MP plot; the plot type 2 to 5 names its quantity: cumulative volume, dV/dt, cumulative area,
/// dS/dt.
class MPPlotData final : public CPoreTypedPlotData {
 public:
  MPPlotData() { MPPlotData::SetDefaults(); }
  void SetDefaults() override;
  CUnitsList GetUnits() const;
  /// 0 to 3 by the plot type; 0 for any other.
  int GetQuantity() const { return plotType >= 2 && plotType <= 5 ? plotType - 2 : 0; }
  int GetKind() const { return plotType >= 2 && plotType <= 5 ? plotType - 1 : 0; }
};

/// The micropores of the MP method from the t-plot of the adsorption branch, for the sample and each overlay.
class CMPMethod final : public TReportTypeOf<CMPMethod, CPoreReportType> {
 public:
  static constexpr int kPlotCount = 4;
  static constexpr int kErrorEntry = 5;

  static constexpr int kEditorForm = 11035;

  static const SReportTypeRow& Row();
  CMPMethod(CFileManager* manager, const CFileSpec& path, EAccessMode mode) : TReportTypeOf(manager, path, mode) {
    SetDefaultsAndLoad();
  }
  explicit CMPMethod(CCoordSubset* parent) : TReportTypeOf(parent) { SetDefaultsAndLoad(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The Halsey curve for choice 0, else Harkins-Jura.
  const Equation& GetThicknessEquation() const;
  int GetThicknessChoice() const { return choice_; }
  bool GetReportFlag(int index) const { return index >= 0 && index < 6 && items_[index]; }
  void SetReportFlag(int index, bool on);
  MPPlotData& GetPlotOptions(int plot) { return plots_.at(plot); }
  MPColumnArray& GetColumns() { return columns_; }
  HalseyEquation& GetHalsey() { return halsey_; }
  HarkinsEquation& GetHarkins() { return harkins_; }

  bool CalculateData(const GADList& dataSets, int count) override;
  /// The result of a data set; null when it was not calculated.
  const SMPResult* GetResult(int dataSet) const;

  int GetSubReportCount() const override;
  CStr GetOutputTitle(int output) const override;
  int GetReportEntry(int output) const;
  CStr MakeTitle(int kind) const;
  CStr MakeAxisTitle(int quantity) const;
  CStr MakeColumnHeader(int kind) const;
  /// The six columns for the sample in the user's units; empty without two intervals.
  std::vector<std::vector<double>> GenerateColumns() const;
  /// (upper thickness, quantity 0 to 3) of each interval of a data set, in the user's units.
  std::vector<CKQPoint> CurveValues(int quantity, int dataSet) const;
  CReportDataItemBase* AddOptionsList(CReportTypeData* page, CReportModel& model, int output,
                                      CReportDataItemBase* previous, bool show) override;
  bool WantsOverlays() const override;
  void NoteOldSelection(bool selected) override;
  void AppendScriptData(SScriptDataSeries& series, int dataSet) override;

  // The sample's results, which the summary report reads.
  DSurfaceArea GetMicroporeArea() const;
  DPoreVolume GetMicroporeVolume() const;
  DLength GetFirstThickness() const;
  DLength GetLastThickness() const;
  /// 10⁴ × volume / area; none without a sample result or without micropore area, where the ratio is 0/0.
  std::optional<DLength> GetHydraulicRadius() const;

  bool Edit(CContainer* window) override;
  CContainer* OpenContainer() override { return OpenContainerWindow(); }
  void ImportLegacyOptions(CReportListBase& reports, ByteSpan record, int variant, const CStr& adsorptive) override;

 private:
  friend class CMPEditor;

  bool IsErrorOutput(int output) const override;
  CReportDataItemBase* BuildOutputPage(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                       CReportDataItemBase* previous) override;
  CReportDataItemBase* BuildTable(CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                  CReportDataItemBase* previous);
  CReportDataItemBase* BuildPlot(int plot, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                 CReportDataItemBase* previous);
  int IntervalCount(int dataSet) const;
  /// What a page shows in place of its table or plot while the sample has fewer than two steps: after an overrun the
  /// overrun's advice, to narrow the range, else that of too few steps.
  CStr WithoutStepsText() const;

  std::uint16_t choice_ = 1;
  HalseyEquation halsey_;
  HarkinsEquation harkins_;
  std::array<bool, 6> items_{};
  MPColumnArray columns_;
  std::array<MPPlotData, kPlotCount> plots_;

  std::array<std::unique_ptr<SMPResult>, kDataSetCount> results_;
};
