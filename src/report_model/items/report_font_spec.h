#pragma once

#include <array>
#include <cstdint>

#include "foundation/str.h"
#include "report_model/items/report_color.h"

class ByteReader;
class ByteWriter;

/// The rows of the program's table of default text styles.
enum class EReportStyle : std::uint16_t {
  Plain = 0,
  Text = 1,  ///< Also a graph's subtitle.
  TableTitle = 2,
  TableHeading = 3,
  TableCell = 4,
  GraphTitle = 5,
  AxisTitle = 6,
  AxisLabel = 7,
  CurveLabel = 8,
  Legend = 9,
};
inline constexpr int kReportStyleCount = 10;

enum class EReportAlignment : std::uint8_t { Left = 0, Center = 1, Right = 2 };

/// How a text of a report is set: in one of the default styles, or in a font of its own.
struct SReportFontSpec {
  /// A description that stands for one of the default styles.
  static SReportFontSpec OfStyle(EReportStyle style);

  /// Leaves the default style for this face and size.
  void SetFace(const CStr& newFace, int newSize);

  void Write(ByteWriter& out) const;
  void Read(ByteReader& in);
  bool operator==(const SReportFontSpec&) const = default;

  CStr face = L"Arial";
  std::int32_t size = 13;       ///< Height in page units.
  std::int32_t escapement = 0;  ///< Tenths of a degree, counter-clockwise.
  ReportColor color = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  /// While set, the default style `style` is drawn in place of the face, size and colour above.
  bool useDefaultStyle = true;
  EReportStyle style = EReportStyle::Text;  ///< As stored: check it before using it as an index.
  std::array<std::uint8_t, 3> hints{};      ///< Font-matching hints of the stored form, kept as they were read.
};
