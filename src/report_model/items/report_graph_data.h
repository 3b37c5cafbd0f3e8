#pragma once

#include <memory>
#include <vector>

#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/graph_surface_data.h"
#include "report_model/items/report_text_data.h"

/// Where a graph lists its curves.
enum class ELegendMode : std::uint8_t { None = 0, Right = 1, Top = 2, Bottom = 3, Left = 4 };

/// One x/y plot. It owns its axes, curves and overlays; their points are the model's data sets.
class CReportGraphData final : public CReportDataItemBase {
 public:
  template <class T>
  using List = std::vector<std::unique_ptr<T>>;

  CReportGraphData();

  CRSGraphAxisData* AddAxis(const CStr& title, EAxisKind kind, std::uint32_t id);
  /// The first axis with that id, or null.
  CRSGraphAxisData* FindAxis(std::uint32_t id) const;
  const List<CRSGraphAxisData>& GetAxes() const { return axes_; }
  /// Has every axis remember its present range as the one that RestoreRange goes back to.
  void UpdateAxes();

  CRSGraphCurveData* AddCurve(const CStr& name, CDataSetColumn* x, std::uint32_t xAxisId, CDataSetColumn* y,
                              std::uint32_t yAxisId, CDataSetColumn* third = nullptr, std::uint32_t thirdValue = 0);
  /// Null beyond the last curve.
  CRSGraphCurveData* GetCurve(int index) const;
  /// In the order of drawing, legend and export.
  const List<CRSGraphCurveData>& GetCurves() const { return curves_; }

  /// For a graph that is filled anew. The curves' columns stay in the model.
  void RemoveAxesAndCurves() {
    curves_.clear();
    axes_.clear();
  }
  /// Removes the curves and overlays; the axes keep their zoom.
  void RemoveCurves() {
    curves_.clear();
    overlays_.clear();
  }

  CRSGraphOverlayData* AddOverlay(const CBoundedPolynomial& polynomial, std::uint32_t xAxisId, std::uint32_t yAxisId);
  CRSGraphOverlayData* AddLineOverlay(double slope, double intercept, std::uint32_t xAxisId, std::uint32_t yAxisId);
  /// A line that marks `value` on the x axis.
  CRSGraphOverlayData* AddValueOverlay(double value, std::uint32_t xAxisId, std::uint32_t yAxisId);
  const List<CRSGraphOverlayData>& GetOverlays() const { return overlays_; }

  /// Replaces the surface.
  CRSGraphSurfaceData* CreateSurface(std::uint32_t xAxisId, std::uint32_t yAxisId, std::uint32_t zAxisId);
  CRSGraphSurfaceData* GetSurface() const { return surface_.get(); }

  void SetTitle(const CStr& text) { title_.SetText(text); }
  void SetSubtitle(const CStr& text) { subtitle_.SetText(text); }
  void SetTitleFont(const CStr& face, int size);
  void SetSubtitleFont(const CStr& face, int size);
  CReportTextData& GetTitleItem() { return title_; }
  const CReportTextData& GetTitleItem() const { return title_; }
  CReportTextData& GetSubtitleItem() { return subtitle_; }
  const CReportTextData& GetSubtitleItem() const { return subtitle_; }
  bool GetTitleOption() const;
  void SetTitleOption(bool on);

  ELegendMode GetLegendMode() const { return legendMode_; }
  void SetLegendMode(ELegendMode mode) { legendMode_ = mode; }
  const SReportFontSpec& GetLegendFont() const { return legendFont_; }
  void SetLegendFont(const SReportFontSpec& font) { legendFont_ = font; }

  void BindDataSets(const CDataSetList& dataSets) override;
  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column) const override;
  void Write(ByteWriter& out) const override;
  bool Read(ByteReader& in) override;

 private:
  void ReadBody(ByteReader& in, int version);

  std::uint8_t optionByte_ = 0;
  std::uint32_t optionWord_ = 0;
  List<CRSGraphAxisData> axes_;
  List<CRSGraphCurveData> curves_;
  List<CRSGraphOverlayData> overlays_;
  std::unique_ptr<CRSGraphSurfaceData> surface_;
  CReportTextData title_;
  CReportTextData subtitle_;
  ELegendMode legendMode_ = ELegendMode::None;
  SReportFontSpec legendFont_ = SReportFontSpec::OfStyle(EReportStyle::Legend);
};
