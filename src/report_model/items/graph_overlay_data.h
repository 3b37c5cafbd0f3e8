#pragma once

#include <cstdint>

#include "numerics/polynomial.h"
#include "report_model/items/curve_style.h"
#include "report_model/items/report_color.h"

class ByteReader;
class ByteWriter;

enum class EOverlayType : std::uint16_t {
  Polynomial = 0,  ///< The curve y = p(x), usually a fitted line.
  Value = 1,       ///< A line that marks a value on the first of its two axes.
};

/// A line drawn over a plot.
class CRSGraphOverlayData {
 public:
  /// An overlay to be read.
  CRSGraphOverlayData() = default;
  CRSGraphOverlayData(const CBoundedPolynomial& polynomial, std::uint32_t xAxisId, std::uint32_t yAxisId);
  CRSGraphOverlayData(double value, std::uint32_t xAxisId, std::uint32_t yAxisId);

  /// The polynomial intercept + slope * x.
  static CBoundedPolynomial Line(double slope, double intercept);

  EOverlayType GetType() const { return type_; }
  const CBoundedPolynomial& GetPolynomial() const { return polynomial_; }
  void SetPolynomial(const CBoundedPolynomial& polynomial) { polynomial_ = polynomial; }
  void SetLine(double slope, double intercept) { polynomial_ = Line(slope, intercept); }
  double GetValue() const { return value_; }
  void SetValue(double value) { value_ = value; }
  std::uint32_t GetXAxisId() const { return xAxisId_; }
  std::uint32_t GetYAxisId() const { return yAxisId_; }

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible = true) { visible_ = visible; }
  ReportColor GetColor() const { return color_; }
  void SetColor(ReportColor color) { color_ = color; }
  ELineStyle GetLineStyle() const { return lineStyle_; }
  void SetLineStyle(ELineStyle style) { lineStyle_ = style; }

  void Write(ByteWriter& out) const;
  bool Read(ByteReader& in);

 private:
  EOverlayType type_ = EOverlayType::Polynomial;
  CBoundedPolynomial polynomial_;
  double value_ = 0;
  bool visible_ = true;
  ReportColor color_ = 0;
  ELineStyle lineStyle_ = ELineStyle::Solid;
  std::uint32_t xAxisId_ = 0;
  std::uint32_t yAxisId_ = 0;
};
