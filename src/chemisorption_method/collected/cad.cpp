#include "chemisorption_method/collected/cad.h"

#include "adsorptives/adsorptive_data.h"
#include "chemisorption_method/collected/ranged_report.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "numerics/interpolated_curve.h"

namespace {

using enum CPressureData::Column;
using enum CAD::ETable;

bool IsDuplicate(const CPressureData& point, const CPressureData& previous) {
  return point[AbsolutePressure] != 0 && point.option == previous.option &&
         std::ranges::all_of(std::array{AbsolutePressure, QuantityDosed, QuantityAdsorbed},
                             [&](int column) { return point[column] == previous[column]; });
}

bool IsExcluded(const CPressureData& point, int bit) { return bit >= 0 && point.TestFlag(bit); }

}  // namespace

CAD::CAD(COrdaneSample& sample) : sample_(sample) {}

void CAD::Reset() {
  file_.Clear();
  pairs_.clear();
  for (COrdanePressureTable& table : tables_) table.RemoveAll();
  firstRows_ = repeatRows_ = {};
  mass_ = 1;
  temperature_ = kStandardTemperature;
  firstFreeSpace_ = secondFreeSpace_ = 0;
  freeSpaceEstimated_ = true;
  gas_ = {};
}

CReportTypeBase* CAD::GetReportType(ReportId id) const {
  return sample_.GetReportOptions().GetReportList().FindById(id);
}

void CAD::LoadConditions(const CGasAdsAdsorptiveData* gas, const CollectedData& collected) {
  const COrdaneCollFreespace& freeSpace = collected.GetFreeSpace();
  firstFreeSpace_ = freeSpace.GetWarm().GetValue();
  secondFreeSpace_ = collected.HasFeature(EFeature::ColdFreeSpace) ? freeSpace.GetCold().GetValue() : 0;
  freeSpaceEstimated_ = freeSpace.IsIncomplete();
  temperature_ = collected.GetAnalysisTemperature() + kStandardTemperature;
  if (!gas) return;
  gas_ = {gas->Name,
          gas->Formula,
          gas->NonIdealityFactor,
          collected.GetNonIdealityFactor(),
          gas->MolecularDiameter,
          gas->CrossSectionalArea};
}

ECalculationStatus CAD::Prepare(const COrdanePressureTable& first, const COrdanePressureTable& repeat,
                                const CollectedData& collected) {
  pairs_.clear();
  GetTable(Difference).RemoveAll();
  firstRows_ = CopyWithoutDuplicates(first, GetTable(First));
  repeatRows_ = CopyWithoutDuplicates(repeat, GetTable(Repeat));

  const COrdaneReportOptions& options = sample_.GetReportOptions();
  if (options.GetFillerRod()) {
    for (const ETable table : {First, Repeat}) {
      collected.CorrectPressures(GetTable(table), options.GetFillerRodDiameter().GetValue());
    }
  }
  if (!collected.ComputeQuantities(GetTable(First), GetTable(Repeat), firstFreeSpace_, secondFreeSpace_)) {
    return ECalculationStatus::NotComputed;
  }

  const std::vector<int> matches = GetTable(First).FindMatchingEntries(GetTable(Repeat));
  PairPoints(matches);
  if (HasRepeatAnalysis()) ComputeDifference(matches);
  SyncExclusions();
  const bool failed = options.GetDataCheck() && CheckData() != ESmoothingResult::Smoothed;
  return failed ? ECalculationStatus::CheckFailed : ECalculationStatus::Ok;
}

CAD::RowMap CAD::CopyWithoutDuplicates(const COrdanePressureTable& series, COrdanePressureTable& table) {
  table = series;
  table.RemoveAll();
  RowMap rows;
  for (int i = 0; i < series.GetCount(); ++i) {
    if (i == 0 || !IsDuplicate(series[i], series[i - 1])) {
      table.AppendPoint(series[i], series.GetSampleTemperature(i), series.GetManifoldTemperature(i));
    }
    rows.push_back(table.GetCount() - 1);
  }
  return rows;
}

bool CAD::HasRepeatAnalysis() const {
  return std::ranges::any_of(GetTable(Repeat), [](const CPressureData& point) { return point[QuantityAdsorbed] != 0; });
}

void CAD::PairPoints(const std::vector<int>& matches) {
  COrdanePressureTable& first = GetTable(First);
  COrdanePressureTable& repeat = GetTable(Repeat);
  const int repeatCount = HasRepeatAnalysis() ? repeat.GetCount() : 0;
  int next = 0;
  const auto takeUnpairedRepeat = [&] {
    if (!repeat[next].IsEmpty()) pairs_.push_back({nullptr, &repeat[next]});
    ++next;
  };

  for (int i = 0; i < first.GetCount(); ++i) {
    if (first[i].IsEmpty()) continue;
    while (next < repeatCount && next != matches[i] && first[i][AbsolutePressure] > repeat[next][AbsolutePressure]) {
      takeUnpairedRepeat();
    }
    const bool paired = next < repeatCount && next == matches[i];
    pairs_.push_back({&first[i], paired ? &repeat[next++] : nullptr});
  }
  while (next < repeat.GetCount()) takeUnpairedRepeat();
}

void CAD::ComputeDifference(const std::vector<int>& matches) {
  std::vector<double> pressures;
  std::vector<double> quantities;
  for (const CPressureData& point : GetTable(Repeat)) {
    if (point[AbsolutePressure] == 0 && point[QuantityAdsorbed] == 0) continue;
    pressures.push_back(point[AbsolutePressure]);
    quantities.push_back(point[QuantityAdsorbed]);
  }
  const CInterpolatedCurve repeat(static_cast<int>(pressures.size()), pressures.data(), quantities.data(),
                                  CInterpolatedCurve::EMode::Linear);
  const auto [lowest, highest] = std::ranges::minmax(pressures);
  const CPressureRange reach(std::max(lowest, 0.0), std::max(highest, 0.0), false);

  for (int i = 0; const CPressureData& point : GetTable(First)) {
    const double pressure = point[AbsolutePressure];
    const bool covered = matches[i++] != COrdanePressureTable::kNoMatch || reach.Contains(pressure);
    GetTable(Difference)
        .Add(covered ? CPressureData(pressure, 0, point[QuantityAdsorbed] - repeat.Evaluate(pressure), 0)
                     : CPressureData());
  }
}

ESmoothingResult CAD::CheckData() {
  if (GetTable(First).IsEmpty()) return ESmoothingResult::TooFewPoints;
  const ESmoothingResult result = GetTable(First).SmoothPressures();
  return result == ESmoothingResult::Smoothed ? GetTable(Repeat).SmoothPressures() : result;
}

int CAD::FlagBit(ReportId id) const { return GetTable(First).GetReportList().FindReportTypeIndex(id); }

std::vector<bool> CAD::GetExclusions(ReportId id, ETable table) const {
  const int bit = FlagBit(id);
  std::vector<bool> excluded;
  for (const CPressureData& point : GetTable(table)) {
    if (table == First || point[AbsolutePressure] != 0) excluded.push_back(IsExcluded(point, bit));
  }
  return excluded;
}

void CAD::SetExclusions(ReportId id, const std::vector<bool>& excluded) {
  const int bit = FlagBit(id);
  if (bit < 0) return;
  COrdanePressureTable& first = GetTable(First);
  for (int i = 0; i < first.GetCount() && i < std::ssize(excluded); ++i) first[i].SetFlag(bit, excluded[i]);
  SyncExclusions();
  PropagateExclusions(id);
}

void CAD::SyncExclusions() {
  COrdanePressureTable& difference = GetTable(Difference);
  for (int i = 0; i < difference.GetCount(); ++i) difference[i].CopyFlags(GetTable(First)[i]);
  for (const COrdanePressureEntryPair& pair : pairs_) pair.CopyFlags();
}

void CAD::PropagateExclusions(ReportId id) {
  const int bit = FlagBit(id);
  if (bit < 0) return;
  const auto propagate = [bit](const COrdanePressureTable& table, const RowMap& rows, COrdanePressureTable& series) {
    for (int i = 0; i < series.GetCount() && i < std::ssize(rows); ++i)
      series[i].SetFlag(bit, table[rows[i]].TestFlag(bit));
  };
  CollectedData& collected = sample_.GetCollectedData();
  propagate(GetTable(First), firstRows_, collected.GetFirstSeries());
  propagate(GetTable(Repeat), repeatRows_, collected.GetSecondSeries());
}

void CAD::ExtractPoints(PointTable& points, ReportId id, ETable table, ESelection selection,
                        const CPressureRange* range) const {
  const int bit = FlagBit(id);
  auto* ranges = dynamic_cast<CRangedReport*>(GetReportType(id));
  const auto isSelected = [&](const CPressureData& point) {
    if (selection == ESelection::Unfiltered || selection == ESelection::All) return true;
    if (IsExcluded(point, bit)) return false;
    if (!ranges) return true;
    const double pressure = point[AbsolutePressure];
    return (range ? *range : ranges->GetPressureRange()).Contains(pressure) &&
           (selection == ESelection::InRange ||
            ranges->GetSecondRange().Contains(pressure) == (selection == ESelection::InSecondRange));
  };

  points.RemoveAll();
  for (const CPressureData& point : GetTable(table)) {
    if (isSelected(point)) points.Add({point[AbsolutePressure], PerGram(point[QuantityAdsorbed])});
  }
}
