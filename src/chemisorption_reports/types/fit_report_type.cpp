#include "chemisorption_reports/types/fit_report_type.h"

#include "chemisorption_method/collected/cad.h"
#include "foundation/format.h"
#include "report_model/report_options_table.h"
#include "texts/bet_report.h"
#include "texts/chem_reports.h"

namespace {

CStr RangeText(const CPressureRange& range) {
  const auto [from, to] = std::minmax({range.GetFrom(), range.GetTo()});
  return LoadFormat(text::RangeValue) % PressureText(from) % PressureText(to) % DPressureAbs().GetUnitsLabel();
}

PointTable LineAcross(const SIsothermFit& fit) {
  const auto [first, last] = std::ranges::minmax(fit.transformed, {}, &CKQPoint::x);
  const auto onLine = [&](double x) { return CKQPoint(x, fit.line.intercept + fit.line.slope * x); };
  return {onLine(first.x), onLine(last.x)};
}

/// The model over the isotherm's positive pressures, in steps that are finest where it rises most steeply.
PointTable CurveAcross(const PointTable& isotherm, const std::function<double(double)>& quantityAt) {
  constexpr int kSteps = 100;
  double lowest = HUGE_VAL;
  double highest = 0;
  for (const CKQPoint& point : isotherm) {
    if (point.x > 0) lowest = std::min(lowest, point.x);
    highest = std::max(highest, point.x);
  }
  PointTable curve;
  for (int step = 0; step <= kSteps && lowest < highest; ++step) {
    const double pressure = lowest * std::pow(highest / lowest, static_cast<double>(step) / kSteps);
    if (const double quantity = quantityAt(pressure); std::isfinite(quantity)) curve.Add({pressure, quantity});
  }
  return curve;
}

SReportColumn AxisColumn(const SPlotAxis& axis, const PointTable& points, int coordinate) {
  return NumberColumn(ColumnHeading({}, axis.name, axis.valueType->GetUnitsLabel().Trim()),
                      axis.valueType->GetDisplayFormat(), points, coordinate);
}

}  // namespace

CStr CFitReportType::GetTableTitle() const { return LoadFormat(text::NamedResultsTitle) % GetDefaultName(); }

SampleIsotherm CFitReportType::GetIsotherm(const CAD& data, EIsotherm kind) const {
  const auto* own = dynamic_cast<const COrdaneReportType*>(data.GetReportType(GetOptionCode()));
  return {data, kind, GetOptionCode(), (own ? own : this)->GetPressureRange()};
}

SResultSection CFitReportType::BeginResults() const {
  return {GetTableTitle(), {{text::PressureRangeLabel, RangeText(GetPressureRange())}}};
}

std::vector<SPlotLayout> CFitReportType::DescribeModelPlots(const SPlotAxis& x, const SPlotAxis& y) const {
  return {{LoadFormat(text::NamedPlotTitle) % GetDefaultName(), x, y},
          {LoadFormat(text::NamedIsothermTitle) % GetDefaultName(), PressureAxis(), QuantityAxis()}};
}

SSampleResults CFitReportType::FinishModel(SResultSection section, const SampleIsotherm& isotherm,
                                           const SModel& model) const {
  constexpr int kCorrelationDecimals = 6;
  // Two points always lie on a line: their r of 1 says nothing, and the row says so.
  const std::optional<double> r = CorrelationOf(model.fit.transformed.GetCount(), model.fit.line.correlation);
  section.Add(text::CorrelationLabel, r ? FixedText(*r, kCorrelationDecimals) : CStr(text::CorrelationNotDefined));
  section.Add(text::PointsUsedLabel, CStr::FromInt(model.fit.transformed.GetCount()));

  PointTable transformed;
  PointTable fitted;
  for (const CKQPoint& point : isotherm.GetPoints()) {
    transformed.Add(model.transform(point));
    fitted.Add({point.x, point.x > 0 ? model.quantityAt(point.x) : NAN});
  }
  const SPlotLayout plot = DescribePlots().front();
  const SPlotAxis quantity = QuantityAxis();
  std::vector table{isotherm.MakePressureColumn(false), isotherm.MakeQuantityColumn(false)};
  if (plot.x.valueType != PressureAxis().valueType) table.push_back(AxisColumn(plot.x, transformed, 0));
  if (plot.y.valueType != quantity.valueType) table.push_back(AxisColumn(plot.y, transformed, 1));
  table.push_back(AxisColumn({text::FittedIsothermName, quantity.valueType}, fitted, 1));
  table.push_back(isotherm.MakeUsedColumn(false));

  SPlotSeries line = isotherm.MakeSeries(model.transform);
  line.fitted = LineAcross(model.fit);
  SPlotSeries curve = isotherm.MakeSeries();
  curve.fitted = CurveAcross(isotherm.GetPoints(), model.quantityAt);
  return {.sections = {std::move(section)}, .table = std::move(table), .plots = {{line}, {curve}}};
}

CStr CFitReportType::DescribeFailure(EFitStatus status) {
  if (status == EFitStatus::PressureNotPositive) return text::TemkinNeedsPressures;
  return status == EFitStatus::NoLine ? text::FitHasNoLine : text::FitNeedsTwoPoints;
}

std::optional<double> CFitReportType::ErrorOf(const SIsothermFit& fit, double error) {
  return StandardErrorOf(fit.transformed.GetCount(), error);
}

void CFitReportType::ListOwnOptions(CReportOptionsTable& list) const {
  list.AddLabelIdRow(text::PressureRangeLabel, RangeText(GetPressureRange()));
}

void CFitReportType::SetDefaults() {
  CPlottedReportType::SetDefaults();
  GetPressureRange().SetDefaults();
}

bool CFitReportType::ReadData(ByteReader& in) {
  return CPlottedReportType::ReadData(in) && in.Read(GetPressureRange());
}

bool CFitReportType::WriteData(ByteWriter& out) const {
  return CPlottedReportType::WriteData(out) && out.Write(GetPressureRange());
}
