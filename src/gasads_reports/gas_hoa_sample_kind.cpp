// Gas-adsorption samples in the heat-of-adsorption report, whose points it reads as their reports do.

#include "chemisorption_reports/heat/hoa_sample_kinds.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/gad.h"
#include "gasads_reports/report_header_fill.h"
#include "gasads_sample/collected/gas_ads_collected_data.h"
#include "gasads_sample/sample/gas_ads_sample.h"

namespace {

/// Null unless the file holds a gas-adsorption sample with measured data.
std::unique_ptr<CGasAdsSample> OpenSample(CFileManager& manager, const CFileSpec& file) {
  if (!file.Exists()) return nullptr;
  auto sample = std::make_unique<CGasAdsSample>(&manager, file, EAccessMode::Read);
  const CSubsetFile* subsets = sample->GetSubsetFile();
  const bool usable = sample->IsValid() && subsets && subsets->HasSubset(subset_type::GasAdsSample) &&
                      subsets->HasSubset(subset_type::GasAdsCollectedData);
  return usable ? std::move(sample) : nullptr;
}

class CGasAdsHOASampleKind final : public CHOASampleKind {
 public:
  bool IsSampleFile(CFileManager& manager, const CFileSpec& file) const override {
    if (!file.Exists()) return false;
    const CGasAdsSample sample(&manager, file, EAccessMode::Read);
    return sample.IsValid() && sample.GetSubsetFile() && sample.GetSubsetFile()->HasSubset(subset_type::GasAdsSample);
  }

  std::optional<double> GetBathTemperature(CFileManager& manager, const CFileSpec& file) const override {
    const auto sample = OpenSample(manager, file);
    if (!sample || sample->GetGasCollectedData().GetPressureTable().GetPointCount() == 0) return std::nullopt;
    return sample->GetGasCollectedData().GetPoAndTValue();
  }

  std::optional<SHOAIsotherm> ReadIsotherm(CFileManager& manager, const CFileSpec& file) const override {
    const auto sample = OpenSample(manager, file);
    if (!sample) return std::nullopt;
    // Corrected as the sample's own report options say. Points that could not be smoothed are still as measured.
    GAD set(sample.get(), sample->GetReportOptions(), nullptr);
    const EReportHeaderError error = FillReportHeader(sample->GetGasCollectedData(), set);
    if (error != EReportHeaderError::None && error != EReportHeaderError::SmoothingFailed) return std::nullopt;
    SHOAIsotherm isotherm{sample->GetLabel(), sample->GetAdsorptive().Name};
    const double mass = set.GetValue(GAD::SampleMass);
    isotherm.wholeSample = !(mass > 0);
    for (int i = set.GetBranchStart(true); i < set.GetBranchEnd(true); ++i) {
      const CPressureData& point = set.GetPressureTable()[i];
      const double q = point[CPressureData::QuantityAdsorbed];
      isotherm.points.Add({point[CPressureData::AbsolutePressure], mass > 0 ? q / mass : q});
    }
    return isotherm;
  }
};

[[maybe_unused]] const bool kRegistered = [] {
  RegisterHOASampleKind(std::make_unique<CGasAdsHOASampleKind>());
  return true;
}();

}  // namespace
