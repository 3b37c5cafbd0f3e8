#include "gasads_reports/bet/bet_report.h"

#include <algorithm>

#include "foundation/format.h"
#include "gasads_reports/data_set_loop.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/legacy_record.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "numerics/interpolated_curve.h"
#include "numerics/range_ends.h"
#include "report_model/script_data_series.h"
#include "texts/bet_report.h"
#include "texts/gas_isotherm.h"
#include "texts/gas_reports.h"

namespace {

constexpr SReportIdentity kIdentity{EOption::GasAdsReports, report_id::Bet, text::BetReportName, text::BetTitle, true};
constexpr SMethodReportRow kRow{{kIdentity, subset_type::GasBetReport, L"CBETReportType", L"BET Reports",
                                 text::BetShortName, 6, CBETReportType::kEditorForm, CBETReportType::kInteractiveForm},
                                text::BetPageTitle,
                                true};
constexpr double kDefaultTable[] = {0.05, 0.125, 0.2, 0.275, 0.35};
constexpr int kSummaryFlag = 0;

CPressureRange DefaultRange() { return {0.05, 0.3, true}; }

}  // namespace

const SMethodReportRow& CBETReportType::Row() { return kRow; }

SMethodPages CBETReportType::ChosenPages() const {
  return {reportSelected, betPlotSelected, betOverlays, isothermPlotSelected, isothermOverlays};
}

void CBETReportType::NoteOldSelection(bool selected) {
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::B, kSummaryFlag, selected);
}

// Calculation.

bool CBETReportType::CalculateData(const GADList& dataSets, int count) {
  calculated_ = false;
  count = StartDataSets(count);
  if (count == 0) return false;
  calculatedSets_.fill(false);
  for (int index = 0; index < count; ++index) {
    const GAD& dataSet = *dataSets.GetAt(index);
    if (index == 0 || WantsOverlays()) headings_.Head(*this, dataSets, index);
    CBETFit& fit = fits_[index];
    CalculateDataSet(fit, dataSet);
    calculatedSets_[index] = true;
    bool ok = fit.IsFitted();
    if (!ok) ReportFitError(static_cast<int>(fit.GetStatus()) >> 4);
    if (!CheckInterpolationRange(dataSet)) ok = false;
    if (index == 0 && !ok) {
      errorPage_ = true;
      AddErrorById(text::PrimaryDataSetFailed);
      return false;
    }
    if (WantsOverlays() || (GetOptionFlag() && GetShowOverlays())) {
      failed_[index] = !ok;
      if (!ok) {
        errorPage_ = true;
      } else {
        headings_.NoteSuccess(*this);
      }
    }
  }
  calculated_ = true;
  return true;
}

void CBETReportType::ReportFitError(int detail) {
  switch (detail) {
    case 0:
      AddError(L"BET Calculation: At least 2 Points must be supplied for the BET Calculation's Least Squares Fit");
      break;
    case 1:
      AddError(
          L"BET Calculation: Calculated Y Intercept is exactly zero. Suspect bad Least Squares data supplied to "
          L"BET.");
      break;
    default:
      AddError(L"BET Calculation Error");
  }
}

void CBETReportType::CalculateDataSet(CBETFit& fit, const GAD& dataSet) {
  // An overlay is fitted with its own sample's limits and range.
  const auto* own = dynamic_cast<const CBETReportType*>(dataSet.GetReportType(report_id::Bet));
  if (!own) own = this;
  const double lower = own->lowerLimit.GetValue();
  const double upper = own->upperLimit.GetValue();
  const double from = own->GetPressureRange().GetFrom();
  const double to = own->GetPressureRange().GetTo();

  const std::vector<bool> excluded = dataSet.GetExclusions(true, report_id::Bet);
  const CPressureTable& table = dataSet.GetPressureTable();
  const double mass = dataSet.GetValue(GAD::SampleMass);
  const int count = std::min(static_cast<int>(excluded.size()), table.GetCount());
  CDoubleArray x;
  CDoubleArray y;
  CShortArray flags;
  for (int i = 0; i < count; ++i) {
    const CPressureData& entry = table.GetAt(i);
    const double p = entry[CPressureData::RelativePressure];
    const double q = entry[CPressureData::QuantityAdsorbed];
    x.Add(p);
    y.Add(mass > 0 ? q / mass : q);
    std::uint16_t flag = kPointPresent;
    if (IsWithinRangeEnds(p, from, to) && p < 1 && !excluded[i]) flag |= CBETFit::kPointUsed;
    flags.Add(flag);
  }
  if (!useInterpolationTable || GetOptionFlag()) {
    for (int i = 0; i < count; ++i) {
      if (IsWithinRangeEnds(x[i], lower, upper) && x[i] < 1) flags[i] |= CBETFit::kPointInFitRange;
    }
  } else if (!Interpolate(fit, dataSet, x, y, flags, lower, upper)) {
    // Nothing of an earlier fit may stand for this one: no area for the isotherm, no points to draw.
    fit = CBETFit();
    return;
  }
  fit.Compute(x, y, dataSet.GetValue(GAD::CrossSection), flags);
}

bool CBETReportType::LimitsReachBeyondRange() const {
  const double from = GetPressureRange().GetFrom();
  const double to = GetPressureRange().GetTo();
  const double lower = lowerLimit.GetValue();
  const double upper = std::min(upperLimit.GetValue(), 1.0);
  return !IsWithinRangeEnds(lower, from, to) || !IsWithinRangeEnds(upper, from, to);
}

bool CBETReportType::LeftOutPointsBeyondRange() const {
  const double from = GetPressureRange().GetFrom();
  const double to = GetPressureRange().GetTo();
  const double lower = lowerLimit.GetValue();
  const double upper = upperLimit.GetValue();
  const CDoubleArray& pressures = fits_[0].GetRelativePressures();
  return std::any_of(pressures.begin(), pressures.end(), [&](double p) {
    return p < 1 && IsWithinRangeEnds(p, lower, upper) && !IsWithinRangeEnds(p, from, to);
  });
}

CStr CBETReportType::RangeNote(TextId howToWiden) const {
  const CStr note = LoadFormat(text::BetPointsBeyondRange) %
                    DPressureRel(GetPressureRange().GetFrom()).GetDisplayText() %
                    DPressureRel(GetPressureRange().GetTo()).GetDisplayText();
  return note + L" " + CStr(howToWiden);
}

bool CBETReportType::Interpolate(CBETFit&, const GAD& dataSet, CDoubleArray& x, CDoubleArray& y, CShortArray& flags,
                                 double lower, double upper) {
  int rising = 0;
  for (double last = -1.0; rising < interpolationTable.GetCount(); ++rising) {
    const double p = interpolationTable.GetAt(rising)[CPressureData::RelativePressure];
    if (p < last) break;
    last = p;
  }
  if (rising <= 2) {
    // The measured points stay, none of them within the limits.
    AddError(L"Fewer than three points provided to Interpolation Table");
    return true;
  }
  if (!CheckInterpolationRange(dataSet)) return false;
  const CInterpolatedCurve curve(x, y, CInterpolatedCurve::EMode::Cubic);
  CDoubleArray tableX;
  CDoubleArray tableY;
  CShortArray tableFlags;
  for (int i = 0; i < rising; ++i) {
    const double p = interpolationTable.GetAt(i)[CPressureData::RelativePressure];
    std::uint16_t flag = kPointPresent | kPointInterpolated;
    if (p < 1) {
      flag |= CBETFit::kPointUsed;
      if (IsWithinRangeEnds(p, lower, upper)) flag |= CBETFit::kPointInFitRange;
    }
    tableX.Add(p);
    tableY.Add(curve.Evaluate(p));
    tableFlags.Add(flag);
  }
  x = tableX;
  y = tableY;
  flags = tableFlags;
  return true;
}

bool CBETReportType::CheckInterpolationRange(const GAD& dataSet) {
  const int entries = interpolationTable.GetCount();
  if (!useInterpolationTable || entries < 3) return true;
  const CPressureTable& measured = dataSet.GetPressureTable();
  const auto pressure = [](const CPressureData& entry) { return entry[CPressureData::RelativePressure]; };
  bool covered = measured.GetCount() > 0 && pressure(interpolationTable.GetAt(0)) > pressure(measured.GetAt(0));
  if (covered) {
    const double secondToLast = pressure(interpolationTable.GetAt(entries - 2));
    covered = false;
    for (int i = 1; i < measured.GetCount() && !covered; ++i) covered = pressure(measured.GetAt(i)) > secondToLast;
  }
  if (!covered) AddErrorById(text::InterpolationTableNotCovered);
  return covered;
}

double CBETReportType::GetSurfaceArea(const GADList& dataSets, int index) {
  const CErrorsHeldBack quiet(*this);
  Calculate(dataSets);
  if (index < 0 || index >= kDataSetCount) return 0;
  // A run without overlays fits the sample alone; a data set that it left out is fitted on its own now.
  if (!calculatedSets_[index] && index < dataSets.GetCount()) {
    CalculateDataSet(fits_[index], *dataSets.GetAt(index));
    calculatedSets_[index] = true;
  }
  return fits_[index].IsFitted() ? fits_[index].GetResults().surfaceArea : 0;
}

void CBETReportType::AppendScriptData(SScriptDataSeries& series, int dataSet) {
  // A record that no calculation reached holds no result, whatever its state says.
  if (dataSet < 0 || dataSet >= kDataSetCount || !calculatedSets_[dataSet] || !fits_[dataSet].IsFitted()) return;
  const CBETFit::SResults& results = fits_[dataSet].GetResults();
  series.values.insert(series.values.end(), {results.surfaceArea, results.c, results.monolayerQuantity});
}

// The record.

void CBETReportType::SetDefaults() {
  CReportType::SetDefaults();
  reportSelected = betPlotSelected = includeInSummary = true;
  isothermPlotSelected = false;
  betAutoX = betAutoY = isothermAutoX = isothermAutoY = true;
  betOverlays = isothermOverlays = false;
  betMinimum = {0, 0};
  betMaximum = {1, 99.999999};
  isothermMinimum = {0, 0};
  isothermMaximum = {1, 9999.9999};
  interpolationTable.SetDefaults();
  for (const double p : kDefaultTable) interpolationTable.AppendPoint(CPressureData(0, p, 0, 0));
  // Off, as in a new type: options reset to their defaults must not go on interpolating at the default table.
  useInterpolationTable = false;
  GetPressureRange() = DefaultRange();
  lowerLimit.Value() = 0.05;
  upperLimit.Value() = 0.3;
}

bool CBETReportType::ReadData(ByteReader& in) {
  if (!CReportType::ReadData(in)) return false;
  const int version = StoredVersion();
  if (version >= 4) {
    in.Read(AsFlag16(betAutoX), AsFlag16(betAutoY), AsFlag16(betOverlays), AsFlag16(isothermOverlays),
            AsFlag16(isothermAutoX), AsFlag16(isothermAutoY), AsFlag16(reportSelected), AsFlag16(betPlotSelected),
            AsFlag16(isothermPlotSelected), AsFlag16(includeInSummary));
  } else {
    in.Read(AsFlag16(betAutoX), AsFlag16(betAutoY), AsFlag16(betOverlays));
    isothermOverlays = false;
    isothermAutoX = isothermAutoY = true;
    in.Read(AsFlag16(reportSelected), AsFlag16(betPlotSelected), AsFlag16(isothermPlotSelected));
    isothermPlotSelected = false;
    includeInSummary = true;
  }
  CSummaryLegacyFlags::Set(CSummaryLegacyFlags::A, kSummaryFlag, includeInSummary);
  in.Read(betMinimum, betMaximum);
  if (version >= 4) {
    in.Read(isothermMinimum, isothermMaximum);
  } else {
    isothermMinimum = {0, 0};
    isothermMaximum = {1, 9999.9999};
  }
  if (version > 1) in.Read(interpolationTable);
  if (version > 4) {
    in.Read(GetPressureRange());
  } else {
    GetPressureRange().SetDefaults();
  }
  if (version < 5) {
    lowerLimit.Value() = 0;
    upperLimit.Value() = 1;
  } else if (version == 5) {
    CPressureRange limits;
    in.Read(limits);
    lowerLimit.Value() = limits.GetFrom();
    upperLimit.Value() = limits.GetTo();
  } else {
    in.Read(lowerLimit, upperLimit);
  }
  if (version > 4) in.Read(AsFlag16(useInterpolationTable));
  return in.Good();
}

bool CBETReportType::WriteData(ByteWriter& out) const {
  CReportType::WriteData(out);
  return out.Write(AsFlag16(betAutoX), AsFlag16(betAutoY), AsFlag16(betOverlays), AsFlag16(isothermOverlays),
                   AsFlag16(isothermAutoX), AsFlag16(isothermAutoY), AsFlag16(reportSelected),
                   AsFlag16(betPlotSelected), AsFlag16(isothermPlotSelected), AsFlag16(includeInSummary), betMinimum,
                   betMaximum, isothermMinimum, isothermMaximum, interpolationTable, GetPressureRange(), lowerLimit,
                   upperLimit, AsFlag16(useInterpolationTable));
}

// Older records.

void CBETReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record) {
  reportSelected = includeInSummary = true;
  betPlotSelected = LegacyValueAt<std::uint16_t>(record, 8466) != 0;
  betAutoX = betAutoY = true;
  ImportShortRecord({}, -1, -1, -1, -1);
}

void CBETReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, int, const CStr&) {
  ImportShortRecord(record, 66, 68, 43, 70);
}

void CBETReportType::ImportLegacyOptions(CReportListBase&, ByteSpan record, const CStr&) {
  ImportShortRecord(record, 52, 53, 33, 54);
}

void CBETReportType::ImportShortRecord(ByteSpan record, int reportAt, int plotAt, int summaryAt, int rangesAt) {
  if (reportAt >= 0) {
    reportSelected = LegacyValueAt<std::uint8_t>(record, reportAt) != 0;
    betPlotSelected = LegacyValueAt<std::uint8_t>(record, plotAt) != 0;
    includeInSummary = LegacyValueAt<std::uint8_t>(record, summaryAt) != 0;
    ImportLegacyRange(record, rangesAt, betAutoX, betMinimum.x, betMaximum.x);
    ImportLegacyRange(record, rangesAt + 8, betAutoY, betMinimum.y, betMaximum.y);
  }
  isothermPlotSelected = betOverlays = isothermOverlays = false;
  isothermAutoX = isothermAutoY = true;
  isothermMinimum = {0, 0};
  isothermMaximum = {1, 9999.9999};
  lowerLimit.Value() = 0;
  upperLimit.Value() = 1;
}
