#pragma once

#include <cstdint>
#include <optional>

#include "report_model/items/report_font_spec.h"

enum class EAxisKind : std::uint8_t { X = 0, Y = 2, SecondY = 3 };
enum class EGridMode : std::uint8_t { None = 0, Solid = 1, Dotted = 2 };
enum class EAxisScaleMode : std::uint8_t { Normal = 0, Reversed = 1 };

/// The ids under which reports add their axes.
inline constexpr std::uint32_t kXAxisId = 1;
inline constexpr std::uint32_t kYAxisId = 2;
inline constexpr std::uint32_t kSecondYAxisId = 3;

/// One axis of a graph item.
class CRSGraphAxisData {
 public:
  CRSGraphAxisData(EAxisKind kind, std::uint32_t id);

  EAxisKind GetKind() const { return kind_; }
  std::uint32_t GetId() const { return id_; }

  const CStr& GetTitle() const { return title_; }
  void SetTitle(const CStr& title) { title_ = title; }
  const SReportFontSpec& GetTitleFont() const { return titleFont_; }
  void SetTitleFont(const SReportFontSpec& font) { titleFont_ = font; }
  void SetTitleColor(ReportColor color);
  const SReportFontSpec& GetLabelFont() const { return labelFont_; }
  void SetLabelFont(const SReportFontSpec& font) { labelFont_ = font; }
  ReportColor GetLabelColor() const { return labelColor_; }
  void SetLabelColor(ReportColor color);

  bool IsLinear() const { return scale_.linear; }
  void SetLinear() { scale_.linear = true; }
  void SetLogarithmic() { scale_.linear = false; }
  EAxisScaleMode GetScaleMode() const { return scaleMode_; }
  void SetScaleMode(EAxisScaleMode mode) { scaleMode_ = mode; }

  /// An automatic end follows the data; a fixed end lies at GetMinimum or GetMaximum.
  bool IsAutoMinimum() const { return scale_.autoMinimum; }
  bool IsAutoMaximum() const { return scale_.autoMaximum; }
  void SetTickFlags(bool autoMinimum, bool autoMaximum);
  double GetMinimum() const { return scale_.minimum; }
  double GetMaximum() const { return scale_.maximum; }
  /// These three store values only: SetTickFlags decides whether they count.
  void SetRange(double minimum, double maximum);
  void SetAxisMin(double minimum) { scale_.minimum = minimum; }
  void SetAxisMax(double maximum) { scale_.maximum = maximum; }

  /// Remembers the ends, which of them are automatic and the kind of scale, so that zooming can be undone.
  void SaveRange() { saved_ = scale_; }
  /// Goes back to what was last remembered or read, if anything.
  void RestoreRange() { scale_ = saved_.value_or(scale_); }

  EGridMode GetMajorGrid() const { return majorGrid_; }
  void SetMajorGrid(EGridMode mode) { majorGrid_ = mode; }
  EGridMode GetMinorGrid() const { return minorGrid_; }
  void SetMinorGrid(EGridMode mode) { minorGrid_ = mode; }

  void Write(ByteWriter& out) const;
  bool Read(ByteReader& in);

 private:
  struct Scale {
    bool linear = true;
    bool autoMinimum = true;
    bool autoMaximum = true;
    double minimum = 0.1;
    double maximum = 1.0;
  };

  EAxisKind kind_;
  std::uint32_t id_;
  CStr title_;
  SReportFontSpec titleFont_ = SReportFontSpec::OfStyle(EReportStyle::AxisTitle);
  SReportFontSpec labelFont_ = SReportFontSpec::OfStyle(EReportStyle::AxisLabel);
  ReportColor labelColor_ = 0;
  Scale scale_;
  std::optional<Scale> saved_;
  EAxisScaleMode scaleMode_ = EAxisScaleMode::Normal;
  EGridMode majorGrid_ = EGridMode::None;
  EGridMode minorGrid_ = EGridMode::None;
  double extraValue_ = 0;  ///< Stored only.
};
