// Isotherm text, as a user imports it into a gas-adsorption sample from a file in any encoding, after which every
// report of the catalogue is produced from it.

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/option_flags.h"
#include "foundation/storage/product_features.h"
#include "fuzz/fuzz_target.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "platform/encoding.h"
#include "report_model/ordane_report_options.h"
#include "report_model/report_model.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/shipped_gases.h"

namespace {

class GasIsothermText final : public test::FuzzTarget {
 public:
  GasIsothermText() {
    BuildProductFeatureTable(L"5917");
    test::AddShippedGases(folders_.params);
    RegisterGasAdsSubsetCreators();
    SetOption(EOption::GasAdsReports);
    SetOption(EOption::MicroporeReports);
    for (const SGasCatalogueRow& row : GasAdsCatalogueRows())
      catalogue_.Adopt(row.row.create(&folders_.manager, CFileSpec(), EAccessMode::Read));
    options_ = std::make_unique<COrdaneReportOptions>(catalogue_, nullptr);
    for (int i = 0; i < catalogue_.GetCount(); ++i) options_->AddSelected(catalogue_.GetAt(i)->GetOptionCode());
  }

 private:
  /// Each unit of either column, both branches, and the remarks and separators that users' files hold.
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("Relative Pressure, Quantity Adsorbed (cm3/g STP)\n0.05, 44.2\n0.10, 51.0\n0.15, 55.7\n"
                         "0.20, 60.1\n0.25, 64.7\n0.30, 69.8\n0.40, 77.0\n0.50, 85.0\n0.70, 110\n0.90, 160\n"
                         "0.99, 210\n0.80, 150\n0.60, 100\n0.45, 82\n"),
            test::SeedOf("Absolute Pressure (mmHg)\tQuantity Adsorbed (mmol/g)\r\n7.6\t1.2\r\n38\t2.0\r\n"
                         "76\t2.3\r\nremark\r\n152\t2.6\r\n304\t3.0\r\n"),
            test::SeedOf("Absolute Pressure (kPa); Quantity (cm\xB3/g STP)\n1e-3 2\n0.5 30\n10.13 45\n20.26 51\n"),
            test::SeedOf("\xEF\xBB\xBF"
                         "Absolute Pressure (mbar), Quantity Adsorbed (cm\xC2\xB3/g)\n10, 40\n100, 55\n"
                         "300, 70\n")};
  }

  bool Run(ByteSpan input) override {
    messages_.Clear();
    CGasAdsSample sample(&folders_.manager, folders_.samples.path.WithFileName(L"hostile.SMP"), EAccessMode::Edit);
    sample.GetSampleInformation().Mass.SampleMass.Value() = 1;
    sample.GetAnalysisCond().poAndT.enteredPo.Value() = 760;
    // As a file is read: decoded, then given to the reader as 8-bit text.
    std::istringstream in(ToWindows1252(DecodeText(input)));
    CGasAdsCollectedData& data = sample.GetGasCollectedData();
    const int lines = data.ImportIsothermText(in, L"hostile.TXT");
    EXPECT_LE(data.GetPressureTable().GetPointCount(), lines);
    if (data.GetPressureTable().GetPointCount() == 0) return false;

    CReportModel model;
    { const CGasAdsReportGen run(sample, *options_, &model); }
    return !model.GetPages().empty();
  }

  test::CapturedMessages messages_;
  test::DataFolders folders_;
  CReportListBase catalogue_;
  std::unique_ptr<COrdaneReportOptions> options_;
};

const bool kRegistered = test::RegisterFuzzTarget<GasIsothermText>("gas_isotherm_text");

}  // namespace
