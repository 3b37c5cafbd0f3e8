#include "gasads_reports/alphas/alphas_report.h"

#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "texts/alphas_report.h"
#include "texts/gas_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::AlphaS, text::AlphaSTitle, text::AlphaSName,
                                    true};
constexpr SMethodReportRow kRow{
    {kIdentity, subset_type::GasAlphaSReport, L"AlphaSReportType", L"Alpha-S Method", text::AlphaSExtra, 5,
     CAlphaSReportType::kEditorForm, CAlphaSReportType::kInteractiveForm},
    text::AlphaSAxis,
    false};
constexpr double kDefaultLower = 0.2;
constexpr double kDefaultUpper = 0.4;
/// The interval that records of version 3 and before were given with a new report type.
constexpr double kOldLower = 0;
constexpr double kOldUpper = 1000;
constexpr std::size_t kPointBytes = 18;

}  // namespace

const SMethodReportRow& CAlphaSReportType::Row() { return kRow; }

SMethodPages CAlphaSReportType::ChosenPages() const { return {tableSelected, plotSelected, plot.overlay}; }

void CAlphaSReportType::SetFitRange(double lower, double upper) {
  lowerLimit.SetValue(lower);
  upperLimit.SetValue(upper);
}

// Calculation.

bool CAlphaSReportType::CalculateDataSet(const GAD& dataSet) {
  // An overlay is read against its own sample's curve and interval.
  const auto* own = dynamic_cast<const CAlphaSReportType*>(dataSet.GetReportType(report_id::AlphaS));
  if (!own) own = this;
  points_.RemoveAll();
  dataSet.GetPoints(points_, CPressureData::RelativePressure, report_id::AlphaS, own->GetPressureRange(),
                    GAD::Adsorption, true);
  densityFactor_ = dataSet.GetValue(GAD::DensityFactor);
  plot_ = ComputeAlphaSPlot(points_, own->referenceCurve, own->lowerLimit.GetValue(), own->upperLimit.GetValue());
  if (plot_.fitted < 2) AddErrorById(text::AlphaSTooFewPoints);
  return points_.GetCount() >= 2 && plot_.fit.valid;
}

std::optional<double> CAlphaSReportType::GetSurfaceArea() const {
  return AlphaSSurfaceArea(referenceArea.GetValue(), referenceQuantity.GetValue(), plot_.fit.slope);
}

bool CAlphaSReportType::CalculateData(const GADList& dataSets, int count) {
  return CalculateEachDataSet(*this, dataSets, count, failed_, errorPage_, headings_,
                              [this](const GAD& dataSet) { return CalculateDataSet(dataSet); });
}

void CAlphaSReportType::RecalculateFirst(const GADList& dataSets) {
  RecalculateFirstQuietly(*this, dataSets, [this](const GAD& dataSet) { return CalculateDataSet(dataSet); });
}

// The record.

void CAlphaSReportType::SetDefaults() {
  CReportType::SetDefaults();
  referenceCurve.RemoveAll();
  referenceCurve.Add(CKQPoint(kFirstPressure, kFirstValue));
  SetFitRange(kDefaultLower, kDefaultUpper);
  GetPressureRange() = CPressureRange(0, 1, true);
  tableSelected = plotSelected = true;
  plot.SetDefaults();
  referenceName.Empty();
  referenceArea.Value() = 0;
  referenceQuantity.Value() = 0;
}

bool CAlphaSReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  const std::size_t count = in.Count16(kPointBytes);
  referenceCurve.RemoveAll();
  for (std::size_t i = 0; i < count; ++i) {
    CKQPoint point;
    if (!in.Read(point)) break;
    referenceCurve.Add(point);
  }
  in.Read(lowerLimit, upperLimit);
  ReadPressureRange(in, version > 2, true);
  in.Read(AsFlag16(tableSelected), AsFlag16(plotSelected), plot, referenceName);
  referenceArea.Value() = 0;
  if (version > 1) in.Read(referenceArea);
  referenceQuantity.Value() = 0;
  if (version > 4) in.Read(referenceQuantity);
  // Older programs gave a new report type the whole scale as its interval; with no curve to go with it, that stands
  // for the present defaults.
  if (version < 4 && referenceCurve.GetCount() < 2 && lowerLimit.EqualsAsText(kOldLower) &&
      upperLimit.EqualsAsText(kOldUpper)) {
    SetFitRange(kDefaultLower, kDefaultUpper);
  }
  return in.Good();
}

bool CAlphaSReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  if (referenceCurve.GetCount() > 0xFFFF) return out.Fail();
  out.U16(static_cast<std::uint16_t>(referenceCurve.GetCount()));
  for (const CKQPoint& point : referenceCurve) out.Write(point);
  return out.Write(lowerLimit, upperLimit, GetPressureRange(), AsFlag16(tableSelected), AsFlag16(plotSelected), plot,
                   referenceName, referenceArea, referenceQuantity);
}
