#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "foundation/option_flags.h"
#include "foundation/storage/product_features.h"
#include "gasads_reports/kernels/model_id.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/home_folder.h"
#include "support/environment.h"

namespace test {

/// The gas-adsorption reports as the program has them, over a home folder with the shipped contents, where the
/// examples find their reference curve, their f-ratio partner and the kernel models.
class GasExamples {
 public:
  GasExamples() {
    EXPECT_TRUE(PrepareHomeFolder());
    BuildProductFeatureTable(L"5917");
    RegisterGasAdsSubsetCreators();
    RegisterGasAdsReports();
    SetOption(EOption::GasAdsReports);
    SetOption(EOption::MicroporeReports);
    CDFTModelID::Init();
    for (const SGasCatalogueRow& row : GasAdsCatalogueRows())
      catalogue_.Adopt(row.row.create(&manager_, CFileSpec(), EAccessMode::Read));
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue_, &sample);
    };
  }
  ~GasExamples() { GetGasAdsSampleReportHooks().createReportOptions = nullptr; }
  GasExamples(const GasExamples&) = delete;
  GasExamples& operator=(const GasExamples&) = delete;

  CFileManager& Manager() { return manager_; }

  /// A copy of the shipped example "samples/`name`", at `copy` in the home folder, open for editing.
  std::unique_ptr<CGasAdsSample> OpenCopy(const CStr& name, const CStr& copy) {
    const CFileSpec path = CFileSpec::InHome(copy);
    WriteFile(path, ReadFile(CFileSpec::InHome(L"samples/" + name)));
    auto sample = std::make_unique<CGasAdsSample>(&manager_, path, EAccessMode::Edit);
    EXPECT_TRUE(sample->IsValid()) << name;
    return sample;
  }

  /// The report of this type among the sample's options.
  template <class Type>
  static Type& Report(CGasAdsSample& sample, ReportId id) {
    return dynamic_cast<Type&>(*sample.GetReportOptions()->GetReportList().FindById(id));
  }

 private:
  /// Without caches, which would appear in whatever folders the inputs name.
  CFileManager manager_{L"5917", /*noCache=*/true};
  CReportListBase catalogue_;
};

}  // namespace test
