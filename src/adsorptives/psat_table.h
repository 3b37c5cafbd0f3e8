#pragma once

#include <vector>

#include "foundation/records/double_array.h"
#include "foundation/records/point.h"

/// A smooth curve through saturation pressures: ln Po as a least-squares sum of 1, 1/T, ln T, T and T^2, with no more
/// terms than there are points. Beyond its points it keeps the values of the outer ones; without points it is 0.
class CPSatFit {
 public:
  /// Each point's x is the pressure and its y the temperature. Their order does not matter, and those with a value that
  /// is not positive are left out.
  explicit CPSatFit(const PointTable& points);

  double PoAtTemperature(double temperature) const;
  /// A temperature whose pressure is within 0.001 % of `po`.
  double TemperatureAtPo(double po) const;

 private:
  double Term(int index, double temperature) const;

  std::vector<CKQPoint> points_;  // By rising temperature.
  CDoubleArray coefficients_;
};

/// Measured saturation pressures of an adsorptive: x is the pressure in mmHg, y the temperature in K.
class CPSatTable final : public TDynamicTableDC<CKQPoint> {
 public:
  CPSatTable() { SetDefaults(); }

  /// Ten points of nitrogen about its boiling point.
  void SetDefaults() override;

  CPSatFit FitLnPo() const { return CPSatFit(*this); }
  /// Both fit the present points first.
  double PoAt(double temperature) const { return FitLnPo().PoAtTemperature(temperature); }
  double TemperatureAt(double po) const { return FitLnPo().TemperatureAtPo(po); }

  /// Appends a table of the points to a report page, and returns it.
  CReportDataItemBase* BuildPsatReportTable(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                            bool headings) const;
};
