// The checks of the measurement that the isotherm report adds to the validation report.

#include <cmath>

#include "foundation/format.h"
#include "gasads_reports/gad_list.h"
#include "gasads_reports/isotherm/isotherm_report.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "numerics/point_series_filter.h"
#include "report_model/report_options_table.h"
#include "texts/gas_isotherm.h"
#include "texts/units.h"
#include "units/base_units.h"

namespace {

constexpr double kLowestFreeSpaceRatio = 3;
constexpr double kHighestFreeSpaceRatio = 3.4;
constexpr double kPoDrift = 0.01;  ///< mmHg.
constexpr int kMostKnots = 2500;

void AddRow(CReportOptionsTable* values, const CStr& label, bool failed, TextId result, TextId advice) {
  if (!values) return;
  values->AddRowAndBlank(label, CStr(failed ? result : text::Pass),
                         failed && advice != TextId::None ? CStr(advice) : CStr());
}

const CGasAdsSample* SampleOf(const GADList& dataSets) {
  const GAD* first = dataSets.GetAt(0);
  return first ? first->GetSample() : nullptr;
}

}  // namespace

bool CIsothermReportType::CheckFreeSpaceRatio(const GADList& dataSets, CReportOptionsTable* values) const {
  const CGasAdsSample* sample = SampleOf(dataSets);
  if (!sample) return false;
  const CGasCollFreespace& space = sample->GetGasCollectedData().GetFreeSpace();
  const CStr label = MakeFormat(L"%1%") % CStr(text::FreeSpaceRatioCheck);
  // The points of an entered isotherm were computed with its own free space, which is changed on its Isotherm page,
  // not in the analysis conditions.
  const bool ownFreeSpace = !sample->GetAnalysisCond().DescribeFreeSpaceNotUsed().IsEmpty();
  // Free spaces that nobody entered say nothing of the tube: the check says so, and fails nothing.
  if (space.HoldsUnenteredDefaults()) {
    if (values) {
      values->AddRowAndBlank(
          label, CStr(text::FreeSpacesNotEntered),
          CStr(ownFreeSpace ? text::IsothermFreeSpacesNotEnteredNote : text::FreeSpacesNotEnteredNote));
    }
    return false;
  }
  const CGasCollFreespace::SPair spaces = sample->GetGasCollectedData().GetFreeSpaceValues();
  const bool low = kLowestFreeSpaceRatio * spaces.warm > spaces.cold;
  const bool high = !low && spaces.cold > kHighestFreeSpaceRatio * spaces.warm;
  if (values) {
    // Entered free spaces were not measured in the tube: the advice points at what was entered.
    const bool entered = space.mode == EGasFreeSpaceMode::Entered;
    const auto advice = [&](TextId own, TextId enteredHere, TextId measured) {
      return ownFreeSpace ? own : entered ? enteredHere : measured;
    };
    if (low) {
      AddRow(values, label, true, text::FreeSpaceRatioLow,
             advice(text::IsothermFreeSpaceRatioLowAdvice, text::EnteredFreeSpaceRatioLowAdvice,
                    text::FreeSpaceRatioLowAdvice));
    } else {
      AddRow(values, label, high, text::FreeSpaceRatioHigh,
             advice(text::IsothermFreeSpaceRatioHighAdvice, text::EnteredFreeSpaceRatioHighAdvice,
                    text::FreeSpaceRatioHighAdvice));
    }
  }
  return low || high;
}

bool CIsothermReportType::CheckSaturationPressure(const GADList& dataSets, CReportOptionsTable* values) const {
  const CGasAdsSample* sample = SampleOf(dataSets);
  if (!sample) return false;
  const CGasCollPoAndT& po = sample->GetGasCollectedData().GetPoAndT();
  const CPSatTable& reference = sample->GetAdsorptive().PsatTable;
  bool outside = false;
  bool drift = false;
  double sum = 0;
  for (int i = 0; i < po.GetPoCount(); ++i) {
    const double value = po.GetPoForGroup(po.GetPoGroupAt(i));
    sum += value;
    if (reference.GetCount() > 0 &&
        (value < reference.GetAt(0).x || value > reference.GetAt(reference.GetCount() - 1).x))
      outside = true;
    if (std::abs(value - sum / (i + 1)) > kPoDrift) drift = true;
  }
  if (values) {
    const CStr label = GetBaseUnits().GetUnitsLabel(UnitsOf<GasPo_T>());
    if (outside) {
      AddRow(values, label, true, text::PoOutsideTable, TextId::None);
    } else {
      AddRow(values, label, drift, text::PoDrifted, text::PoDriftAdvice);
    }
  }
  return outside || drift;
}

bool CIsothermReportType::CheckPointOrder(const GADList& dataSets, CReportOptionsTable* values) const {
  const GAD* first = dataSets.GetAt(0);
  if (!first) return false;
  bool rising = true;
  bool failed = false;
  double lastP = 0;
  double lastQ = 0;
  for (const CPressureData& entry : first->GetPressureTable()) {
    const double p = DPressureAbs(entry[CPressureData::AbsolutePressure]).GetDisplayValue();
    const double q = DVolumeAds(entry[CPressureData::QuantityAdsorbed]).GetDisplayValue();
    if (rising && p < lastP) {
      rising = false;
    } else if (rising ? q < lastQ : (p > lastP || q > lastQ)) {
      failed = true;
    }
    lastP = p;
    lastQ = q;
  }
  AddRow(values, CStr(text::PointOrderPressure) + L"/" + CStr(text::PointOrderQuantity), failed, text::PointsOutOfOrder,
         text::PointsOutOfOrderAdvice);
  return failed;
}

bool CIsothermReportType::CheckDesorptionClosure(const GADList& dataSets, CReportOptionsTable* values) const {
  const GAD* first = dataSets.GetAt(0);
  bool failed = false;
  if (first && first->GetPressureTable().GetCount() > first->GetPointCount(GAD::Adsorption)) {
    const CPressureTable& table = first->GetPressureTable();
    const double mass = first->GetValue(GAD::SampleMass);
    PointTable points;
    for (const CPressureData& entry : table) {
      const double q = entry[CPressureData::QuantityAdsorbed];
      points.Add({entry[CPressureData::AbsolutePressure], mass > 0 ? q / mass : q});
    }
    // The knots of a rising series follow the adsorption branch.
    CPointSeriesFilter adsorption;
    adsorption.Prepare(points, points.GetCount(), ESeriesDirection::Increasing, ESeriesAbscissa::X, false, false,
                       kMostKnots);
    const auto mode = first->GetSample() ? first->GetSample()->GetGasCollectedData().GetFreeSpace().mode
                                         : EGasFreeSpaceMode::Measured;
    const bool measured = mode == EGasFreeSpaceMode::Measured || mode == EGasFreeSpaceMode::MeasuredByMethod;
    const double additive = measured ? 0.017 : 0.056;
    const double proportional = measured ? 0.056 : 0.194;
    // Inside a hysteresis loop the desorption branch lies above the adsorption branch by nature, so the branches are
    // compared where the desorption ends, at its lowest pressure: below the loop they meet again unless the sample
    // leaked or the bath level changed during the run.
    const int last = table.GetCount() - 1;
    const CPressureData& entry = table.GetAt(last);
    failed = std::abs(points.GetAt(last).y - adsorption.ValueAt(entry[CPressureData::AbsolutePressure])) >
             proportional * entry[CPressureData::RelativePressure] + additive;
  }
  AddRow(values, CStr(text::DesorptionBranch), failed, text::DesorptionNotClosed, text::DesorptionNotClosedAdvice);
  return failed;
}

bool CIsothermReportType::FailsValidation(const GADList& dataSets) {
  if (!HasFeature(EFeature::PropertiesFromRecord) && CheckFreeSpaceRatio(dataSets, nullptr)) return true;
  return CheckSaturationPressure(dataSets, nullptr) || CheckPointOrder(dataSets, nullptr) ||
         CheckDesorptionClosure(dataSets, nullptr);
}

CReportDataItemBase* CIsothermReportType::AddValidationDetails(CReportTypeData* page, CReportModel& model, int,
                                                               const GADList& dataSets, CReportDataItemBase* previous) {
  CReportDataItemBase* note = AddNotGeneratedNote(dataSets, page, previous);
  if (note != previous) return note;
  CReportOptionsTable values(page, previous, GetDisplayName(), kReportLeft, kReportRight, model);
  if (!HasFeature(EFeature::PropertiesFromRecord)) CheckFreeSpaceRatio(dataSets, &values);
  CheckSaturationPressure(dataSets, &values);
  CheckPointOrder(dataSets, &values);
  CheckDesorptionClosure(dataSets, &values);
  values.AddBlankRow();
  return values.GetItem();
}
