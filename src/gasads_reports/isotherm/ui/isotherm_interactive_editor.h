#pragma once

#include "gasads_reports/isotherm/single_point_summary.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_reports/ui/interactive_report.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/collected/ui/freespace_editor.h"
#include "report_views/windows/report_graph_point_win.h"

class CIsothermReportType;

/// The free-space form of a sample's measured data beside its isotherm: the adsorption branch top left, the desorption
/// branch bottom left, over relative or absolute pressure, and the summary's single-point results bottom right. Every
/// change of the free space, Po, temperature or points, and every import, calculates the isotherm again and redraws
/// both graphs. A sample of entered data (status 4) takes an isotherm from a text file or from the clipboard here.
///
/// With a summary report the graphs carry a marker, which sets the relative pressure of the chosen single-point
/// result: dropped nearer to an isotherm point it takes that point's pressure and the result is reported, dropped
/// nearer to the reference pressure it takes that and the result is not reported.
class CIsothermInteractiveEditor final : public CGasCollFreespaceEditor,
                                         private CCollDataView,
                                         public CInteractiveReport,
                                         private CReportGraphPointWinNotify {
 public:
  enum Control {
    EditPoAndT = 121,
    ImportText = 122,
    PasteText = 124,
    RelativePressureGraphs = 12200,
    AbsolutePressureGraphs = 12201,
    AdsorptionPoreVolumeItem = 12202,
    DesorptionPoreVolumeItem = 12203,
    SurfaceAreaItem = 12204,
  };
  static constexpr int kAdsorptionPane = TopLeft;
  static constexpr int kDesorptionPane = BottomLeft;
  static constexpr int kValuePane = BottomRight;
  /// The reference pressure is the first point's relative pressure times this, 2/π.
  static constexpr double kReferenceFactor = 0.6366197730950255;

  /// `summary` may be null: the editor then has no marker and lists no values. The isotherm, the summary and the
  /// collected data must outlive the editor; `dataSets` are those of a run without a model, the sample's first.
  CIsothermInteractiveEditor(CEditorHost* host, CIsothermReportType& isotherm, CSinglePointSummary* summary,
                             CGasAdsCollectedData& data, std::shared_ptr<GADList> dataSets);
  ~CIsothermInteractiveEditor() override;

  /// Calculates the isotherm and the summary, and draws the graphs and the value list again.
  void OnDataChanged() override;
  /// The marker of either graph has moved to `x`.
  void OnPointMoved(int marker, bool dropped, double x) override;
  /// Imports a text file that the user chooses; true when it gave points.
  bool OnImportTextFile();
  /// Imports the clipboard's text; true when it gave points. A clipboard that cannot be read changes nothing.
  bool OnPasteText();
  void OnEditPoAndT();

  double GetReferencePressure() const { return referencePressure_; }
  CSinglePointSummary::ESummaryFilter GetSummaryItem() const {
    return static_cast<CSinglePointSummary::ESummaryFilter>(summaryItem_);
  }
  CReportGraphPointWin* GetPointWindow(bool adsorption) const;

 protected:
  void OnFreeSpaceChanged() override;
  void Refresh() override { OnDataChanged(); }
  void FillGraph(int pane, CReportModel& model, CReportGraphData& graph) override;
  void UpdateGraph(int pane, CReportGraphData& graph) override;
  void FillValueList(CReportOptionsTable& values) override;
  bool HasGraphChanged(int /*pane*/) const override { return !markerMoving_; }

 private:
  void OnCollectedDataChanged(CGasAdsCollectedData& data) override;
  void Calculate();
  void PlaceMarkers();
  /// Whether the last fill of the first data set gave points to calculate with.
  bool HasUsableData() const;

  CIsothermReportType& isotherm_;
  CSinglePointSummary* summary_;
  CGasAdsCollectedData& data_;
  std::uint16_t summaryItem_ = CSinglePointSummary::AdsorptionPoreVolume;
  double referencePressure_ = 0;
  /// What the last fill of the first data set found, and its sentence for the value list.
  EReportHeaderError fillError_ = EReportHeaderError::None;
  CStr fillErrorText_;
  bool constructed_ = false;
  bool markerMoving_ = false;
};
