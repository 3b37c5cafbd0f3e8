#pragma once

#include <string_view>

#include "foundation/records/point.h"
#include "gasads_reports/thickness/thickness_equation.h"
#include "numerics/point_series_filter.h"

/// A thickness curve that the user gives as a table of points (relative pressure, thickness in ångström), in
/// increasing relative pressure, typed in or read from a thickness file. Between the points it is interpolated, and
/// outside them it has no value.
class UserDefinedEquation final : public Equation {
 public:
  /// Copies take the points, the prepared interpolation and the title.
  UserDefinedEquation();

  /// The single point (1e-9, 1 Å) and the title "User-Defined".
  void SetDefaults() override;
  /// Without versions 3 and 4 the title is "User-Defined". A failed read leaves the defaults.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// The interpolated thickness; -1 more than 1e-7 outside the first and last relative pressure.
  double CalcThickness(double x) const override;
  /// The title stands in for the name.
  const CStr& GetName() const override { return title_; }
  void AddCoefficientRows(CReportOptionsTable& list) const override;

  void AddPoint(const CKQPoint& point);
  /// The table editor changes the points in place, and then calls `PointsChanged`.
  PointTable& GetPoints() { return points_; }
  const PointTable& GetPoints() const { return points_; }
  /// The next thickness asked for prepares the interpolation again.
  void PointsChanged() { rebuild_ = true; }

  enum class ETaken {
    Whole,
    /// Text that is no number ended the reading; the points before it were taken.
    Cut,
    /// The points do not rise, or one is negative or no finite number: the curve is unchanged.
    Refused,
    /// Fewer than two points, which make no curve: the curve is unchanged.
    TooFew,
  };
  /// Replaces the points by those of a thickness file's text: pairs of relative pressure and thickness in the user's
  /// units, apart by white space, with "." as the decimal point. Points beyond the most that the record keeps are not
  /// read.
  ETaken TakeThicknessText(std::string_view text);

  /// As many points as the record can keep: their count is stored in 16 bits.
  static constexpr int kMostPoints = 65535;

  /// "User-Defined", or the path of the file that the points came from.
  const CStr& GetTitle() const { return title_; }
  CStr& Title() { return title_; }
  void SetTitle(const CStr& title) { title_ = title; }

 private:
  void WriteFormula(std::wostream& out) const override;
  friend std::wostream& operator<<(std::wostream& out, const UserDefinedEquation& equation);

  PointTable points_;
  mutable CPointSeriesFilter interpolator_;
  mutable bool rebuild_ = true;
  CStr title_;
};
