#pragma once

#include <array>
#include <memory>

#include "report_model/items/curve_style.h"
#include "report_model/items/data_set_column.h"
#include "report_model/items/graph_overlay_data.h"
#include "report_model/items/report_font_spec.h"
#include "report_model/items/report_sheet.h"

enum class ECurveSlot {
  X = 0,
  Y = 1,
  YError = 2,  ///< Optional: the ± error of each y value, which is drawn as an error bar.
  Fourth = 3,
  SelectionMask = 4,  ///< 1 for each point that an interactive report uses, 0 for the others.
};

/// One curve of a graph item. It owns a chain of sub-curves (a second branch, the excluded points) and a fitted line.
class CRSGraphCurveData {
 public:
  const CStr& GetName() const { return name_; }
  void SetName(const CStr& name) { name_ = name; }

  /// `column` is not owned; null leaves the slot unused. The value of the X and Y slots is an axis id.
  void SetDataSet(ECurveSlot slot, CDataSetColumn* column, std::uint32_t value);
  void SetXDataSet(CDataSetColumn* column, std::uint32_t axisId) { SetDataSet(ECurveSlot::X, column, axisId); }
  void SetYDataSet(CDataSetColumn* column, std::uint32_t axisId) { SetDataSet(ECurveSlot::Y, column, axisId); }
  /// Null for an unused slot and for one whose column the model lacks.
  CDataSetColumn* GetDataSet(ECurveSlot slot) const;
  CDataSetColumn* GetXDataSet() const { return GetDataSet(ECurveSlot::X); }
  CDataSetColumn* GetYDataSet() const { return GetDataSet(ECurveSlot::Y); }
  std::uint32_t GetXAxisId() const { return slots_[static_cast<int>(ECurveSlot::X)].value; }
  std::uint32_t GetYAxisId() const { return slots_[static_cast<int>(ECurveSlot::Y)].value; }
  /// The number of points that have both an x and a y number.
  int GetPointCount() const;
  bool HasNoData(bool withSubCurves) const;
  /// Finds the columns of this curve and its sub-curves again after a read.
  void ResolveDataSets(const CDataSetList& dataSets);

  // These setters carry on down the chain of sub-curves for as long as they had the same value as this curve.
  void SetGraphType(EGraphType type);
  void SetMarker(ECurveMarker marker);
  void SetLineFlag(bool on);
  void SetColor(ReportColor color);
  void SetSecondColor(ReportColor color);
  void SetLineStyle(ELineStyle style);
  void SetFillPattern(EFillPattern pattern);
  void SetFillBars(bool on);
  void SetOutlineBars(bool on);
  void SetLineWidth(int width);

  void SetMarkerSize(int size) { markerSize_ = static_cast<std::uint8_t>(size); }
  /// Reports set 1 on a sub-curve that has a legend entry of its own.
  void SetOptionByte(std::uint8_t option) { optionByte_ = option; }
  void SetLabelFont(const SReportFontSpec& font) { labelFont_ = font; }
  void SetLabelColor(ReportColor color) { labelFont_.color = color; }

  EGraphType GetGraphType() const { return graphType_; }
  ECurveMarker GetMarker() const { return marker_; }
  /// Set: the line is a smooth curve through the points. Clear: straight segments join them.
  bool GetLineFlag() const { return lineFlag_; }
  ReportColor GetColor() const { return color_; }
  /// The colour inside bars.
  ReportColor GetSecondColor() const { return secondColor_; }
  ELineStyle GetLineStyle() const { return lineStyle_; }
  EFillPattern GetFillPattern() const { return fillPattern_; }
  bool GetFillBars() const { return fillBars_; }
  bool GetOutlineBars() const { return outlineBars_; }
  int GetLineWidth() const { return lineWidth_; }
  /// 0 to 8; 4 is the usual size.
  int GetMarkerSize() const { return markerSize_; }
  std::uint8_t GetOptionByte() const { return optionByte_; }
  const SReportFontSpec& GetLabelFont() const { return labelFont_; }

  bool IsVisible() const { return visible_; }
  /// Both apply to all sub-curves and to every fitted line too.
  void Show() { SetChainVisible(true); }
  void Hide() { SetChainVisible(false); }

  /// Inserts a curve directly below this one, with this one's visibility.
  CRSGraphCurveData* AddSubCurve(std::unique_ptr<CRSGraphCurveData> curve);
  /// The same with a new curve of these columns, on this curve's axes.
  CRSGraphCurveData* AddSubCurve(CDataSetColumn* x, CDataSetColumn* y);
  CRSGraphCurveData* GetSubCurve() const { return subCurve_.get(); }
  /// Replaces the fitted line. It is drawn against the curve's axes.
  CRSGraphOverlayData* CreateLineOverlay(double slope, double intercept);
  CRSGraphOverlayData* GetLineOverlay() const { return lineOverlay_.get(); }

  /// Writes two columns for this curve and two for each sub-curve.
  SSheetExtent ExportToSheet(CReportSheet& sheet, int row, int column, const CStr& xTitle, const CStr& yTitle) const;
  void Write(ByteWriter& out) const;
  bool Read(ByteReader& in) { return Read(in, 0); }

 private:
  struct Slot {
    bool used = false;
    std::uint32_t number = 0;
    CStr name;
    std::uint32_t value = 0;
    CDataSetColumn* column = nullptr;
  };

  template <class T>
  void Cascade(T CRSGraphCurveData::*field, T value);
  void SetChainVisible(bool visible);
  bool Read(ByteReader& in, int depth);
  void ReadStyle(ByteReader& in, int version);

  CStr name_;
  EGraphType graphType_ = EGraphType::Curve;
  ECurveMarker marker_ = ECurveMarker::Plus;
  bool lineFlag_ = true;
  bool visible_ = true;
  std::uint8_t optionByte_ = 0;
  ReportColor color_ = 0;
  ReportColor secondColor_ = 0;
  EFillPattern fillPattern_ = EFillPattern::Solid;
  ELineStyle lineStyle_ = ELineStyle::Solid;
  bool fillBars_ = true;
  bool outlineBars_ = true;
  std::uint16_t lineWidth_ = 1;
  std::uint8_t markerSize_ = 4;
  SReportFontSpec labelFont_ = SReportFontSpec::OfStyle(EReportStyle::CurveLabel);
  std::array<Slot, 5> slots_;
  std::unique_ptr<CRSGraphCurveData> subCurve_;
  std::unique_ptr<CRSGraphOverlayData> lineOverlay_;
};
