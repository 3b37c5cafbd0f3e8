#include "chemisorption_reports/heat/hoa_report_ordane.h"

#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_reports/heat/hoa_sample_kinds.h"
#include "chemisorption_reports/ordane_report_gen.h"

CHOAReportOrdane::CHOAReportOrdane(CFileManager& manager, const SHOASettings& settings, bool withRepeat,
                                   bool withDifference)
    : CHOAReport(settings), manager_(manager) {
  if (withRepeat) kinds_.push_back(EIsotherm::Repeat);
  if (withDifference) kinds_.push_back(EIsotherm::Difference);
}

std::vector<CStr> CHOAReportOrdane::GetBranchNames() const {
  std::vector<CStr> names;
  for (EIsotherm kind : kinds_) names.push_back(GetIsothermName(kind));
  return names;
}

std::optional<CHOAReport::Sample> CHOAReportOrdane::ReadSample(const CFileSpec& file) const {
  if (const CHOASampleKind* kind = FindHOASampleKind(manager_, file)) {
    // Another kind of sample has one isotherm, which stands for it in every branch.
    std::optional<SHOAIsotherm> isotherm = kind->ReadIsotherm(manager_, file);
    if (!isotherm || isotherm->points.IsEmpty()) return std::nullopt;
    Sample read{isotherm->name, isotherm->gas};
    read.isotherms.assign(kinds_.size(), isotherm->points);
    read.wholeSample = isotherm->wholeSample;
    return read;
  }
  const std::unique_ptr<COrdaneSample> sample = OpenSampleForReport(&manager_, file);
  if (!sample) return std::nullopt;
  CAD data(*sample);
  const ECalculationStatus status = sample->GetCollectedData().FillReportData(data);
  if (status == ECalculationStatus::NotComputed || data.GetTable(EIsotherm::First).IsEmpty()) return std::nullopt;
  Sample read{sample->GetLabel(), data.GetGas().name};
  for (EIsotherm kind : kinds_) read.isotherms.push_back(GetIsothermPoints(data, kind));
  read.wholeSample = sample->GetSampleInformation().Mass.GivesWholeSampleQuantities();
  return read;
}
