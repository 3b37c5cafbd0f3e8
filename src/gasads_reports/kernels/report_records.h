#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "foundation/records/data_container.h"
#include "foundation/str.h"
#include "report_model/graph_axis_options.h"
#include "report_model/ptr_table.h"

class CDFTFitResult;
class CDFTReportType;
class CKQIEditor;
class CRSGraphCurveData;
class CReportDataItemBase;
class CReportGraphData;
class CReportModel;
class CReportTypeData;
class GADList;

/// The fit results of one run: the sample's first, always there when pages are made, then one per overlay sample,
/// any of which may be missing.
using DFTResults = std::span<const CDFTFitResult* const>;

/// One page that a kernel report can show, with its stored on/off switch. Derived records draw the page.
class CBaseReport : public CDataContainer {
 public:
  CBaseReport() { CBaseReport::SetDefaults(); }
  CBaseReport(const CBaseReport& other) : CDataContainer(other), enabled_(other.enabled_), name_(other.name_) {}
  CBaseReport& operator=(const CBaseReport& other);
  ~CBaseReport() override = default;

  void SetDefaults() override { enabled_ = 1; }
  bool ReadData(ByteReader& in) override { return in.Read(enabled_); }
  bool WriteData(ByteWriter& out) const override { return out.Write(enabled_); }

  virtual std::unique_ptr<CBaseReport> Duplicate() const { return std::make_unique<CBaseReport>(*this); }
  CStr GetName() const { return name_; }
  void SetName(const CStr& name) { name_ = name; }
  bool IsEnabled() const { return enabled_ != 0; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool IsEditable() const override { return false; }
  /// Opens the record's editor beside `parent`; true when there is nothing to open.
  virtual bool Edit(CKQIEditor* /*parent*/) { return true; }

  /// Adds the page's items below `previous` and returns the last; the base adds nothing.
  using CDataContainer::AddToReport;
  virtual CReportDataItemBase* AddToReport(DFTResults /*results*/, CReportTypeData* /*page*/, CReportModel& /*model*/,
                                           CReportDataItemBase* /*previous*/) {
    return nullptr;
  }
  /// Whether the page draws the overlay samples.
  virtual bool UsesOverlaySamples() const { return false; }

 private:
  std::uint16_t enabled_ = 1;
  CStr name_ = L"ERROR";
};

/// The pages of a kernel report in their order, each stored with its switch. The owner builds the records of its
/// layout first and then reads the list into them.
class CBaseReportList final : public TDynamicPtrTable<CBaseReport> {
 public:
  CBaseReportList(int count, bool owning) : TDynamicPtrTable(count, owning) {}
  /// The records' names with "Yes" or "No" for their switches, below `previous`.
  CReportDataItemBase* AddSelectionTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                         bool show) const;
};

/// The fit's standard deviation and the solution's roughness over the smoothing weight, for the interactive editor.
class CDFTGoodnessVsSmoothing final : public CBaseReport {
 public:
  explicit CDFTGoodnessVsSmoothing(const CDFTReportType* report = nullptr);
  std::unique_ptr<CBaseReport> Duplicate() const override;
  CReportDataItemBase* AddToReport(DFTResults /*results*/, CReportTypeData* /*page*/, CReportModel& /*model*/,
                                   CReportDataItemBase* previous) override {
    return previous;
  }
  void BuildGraph(CReportModel& model, CReportGraphData& graph) const;
  /// `results` holds one entry per smoothing index, any of which may be null.
  void FillGraph(CReportGraphData& graph, std::span<const CDFTFitResult* const> results) const;

 private:
  const CDFTReportType* report_;
};

/// The measured isotherm against the one that the distribution gives back, on a logarithmic or a linear pressure
/// axis.
class CDFTGoodnessOfFitGraph final : public CBaseReport {
 public:
  explicit CDFTGoodnessOfFitGraph(int logarithmic);
  std::unique_ptr<CBaseReport> Duplicate() const override;
  CReportDataItemBase* AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) override;

 private:
  int logarithmic_;
};

/// One distribution quantity over pore width, or over adsorption energy for category 1, with an overlay: the
/// overlay samples, imported pore data or a second quantity on a right-hand axis.
class CDFTResultGraph final : public CBaseReport {
 public:
  enum EType : std::uint16_t {
    eNone = 0,
    eOverlays = 1,
    eCumulativeArea = 2,
    eIncrementalArea = 3,
    eAreaPerLogWidth = 4,
    eCumulativeVolume = 5,
    eIncrementalVolume = 6,
    eVolumePerLogWidth = 7,
    eImported = 8,
    eAreaPerWidth = 9,
    eVolumePerWidth = 10,
  };
  enum EPlotType : std::uint16_t { eCurveAndPoints = 0, eHistogram = 1 };
  static constexpr int kEditorForm = 11162;

  CDFTResultGraph(short category, short quantity, CDFTReportType* report = nullptr);

  uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  std::unique_ptr<CBaseReport> Duplicate() const override;
  bool IsEditable() const override { return true; }
  bool Edit(CKQIEditor* parent) override;
  CReportDataItemBase* AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) override;
  bool UsesOverlaySamples() const override { return overlay == eOverlays; }

  static CStr GetQuantityName(int quantity, bool shortForm, bool energy = false);
  CStr GetUnitText(int quantity) const;
  CStr GetAxisTitle(int quantity) const;

  /// The distribution graph of the interactive editor: cumulative volume and dV/dw (areas for energies) of each data
  /// set, two curves each.
  void BuildInteractiveGraph(CReportModel& model, CReportGraphData& graph, const CDFTReportType& report,
                             const GADList& dataSets) const;
  /// Curves 0 and 1 from `results[current]`, then two per result from `first` to before `end`.
  void FillInteractiveGraph(CReportGraphData& graph, std::span<const CDFTFitResult* const> results, int current,
                            int first, int end) const;

  /// The key of the graph's options window: one window for each quantity and category.
  int GetEditorKey() const { return kEditorForm + 2 * quantity_ + category_; }
  short GetCategory() const { return category_; }
  short GetQuantity() const { return quantity_; }
  std::uint16_t plotType = eCurveAndPoints;
  std::uint16_t overlay = eOverlays;
  CGraphAxisOptions xAxis;
  CGraphAxisOptions yAxis;

 private:
  bool IsEnergy() const { return category_ == 1; }
  CRSGraphCurveData* AddResultCurve(CReportModel& model, CReportGraphData& graph, const CDFTFitResult* result,
                                    int index, int quantity, unsigned yAxisId) const;

  short category_;
  short quantity_;
  CDFTReportType* report_;
};

/// The model and smoothing of the fit and the fitted points against the measured ones.
class CDFTIsothermTable final : public CBaseReport {
 public:
  CDFTIsothermTable();
  std::unique_ptr<CBaseReport> Duplicate() const override;
  CReportDataItemBase* AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) override;
};

/// The model and smoothing of the fit and the distribution as a table: for pores with what lies beyond the range.
class CDFTResultTable final : public CBaseReport {
 public:
  explicit CDFTResultTable(int category);
  std::unique_ptr<CBaseReport> Duplicate() const override;
  CReportDataItemBase* AddToReport(DFTResults results, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous) override;

 private:
  int category_;
};

/// Fill a curve's two columns, in display units, with the measured or the fitted points of a result from index `from`
/// up to `to`: from 0 to the first isotherm's count it is that isotherm, from there on the second one's.
void FillMeasuredCurve(const CDFTFitResult& result, CRSGraphCurveData& curve, int from, int to);
void FillFittedCurve(const CDFTFitResult& result, CRSGraphCurveData& curve, int from, int to);

/// The rows that head both tables: the model, the second sample and model of a dual fit, the smoothing and the fit's
/// standard deviation, which stands as a label and a value of its own, as the totals do.
CReportDataItemBase* AddFitSummary(const CDFTFitResult& result, CReportTypeData* page, CReportModel& model,
                                   CReportDataItemBase* previous);
/// The rows of the volume below and the area above the width range, and the totals, as labels and values under
/// `title`, as the summary page lists its results, so that a spreadsheet takes each value apart into its number and
/// unit.
CReportDataItemBase* AddRangeSummaryList(const CDFTFitResult& result, CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous, const CStr& title);
