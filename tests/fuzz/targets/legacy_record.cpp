// A data file of an older instrument, converted into a gas-adsorption sample whose selected reports are then produced.
// The first byte of an input chooses the kind of file, by its name; the rest is the file.

#include <gtest/gtest.h>

#include <array>

#include "foundation/option_flags.h"
#include "foundation/storage/product_features.h"
#include "fuzz/fuzz_target.h"
#include "gasads_reports/gas_ads_report_gen.h"
#include "gasads_reports/legacy_files.h"
#include "gasads_reports/report_catalogue.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/sample_reports.h"
#include "gasads_sample/sample/gas_ads_sample.h"
#include "report_model/report_model.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/legacy_records.h"
#include "support/shipped_gases.h"

namespace {

constexpr std::array<const wchar_t*, 4> kNames = {L"hostile.MGD", L"SI0001.DAT", L"SM0001.DAT", L"SK0001.DAT"};
constexpr std::array<ELegacyLayout, 4> kLayouts = {ELegacyLayout::D, ELegacyLayout::A, ELegacyLayout::B,
                                                   ELegacyLayout::C};

class LegacyRecordFile final : public test::FuzzTarget {
 public:
  LegacyRecordFile() {
    BuildProductFeatureTable(L"5917");
    test::AddShippedGases(folders_.params);
    RegisterGasAdsSubsetCreators();
    RegisterGasAdsReports();
    SetOption(EOption::GasAdsReports);
    SetOption(EOption::MicroporeReports);
    for (const SGasCatalogueRow& row : GasAdsCatalogueRows())
      catalogue_.Adopt(row.row.create(&folders_.manager, CFileSpec(), EAccessMode::Read));
    GetGasAdsSampleReportHooks().createReportOptions = [this](CGasAdsSample& sample) {
      return std::make_unique<CGasAdsReportOpt>(catalogue_, &sample);
    };
  }
  ~LegacyRecordFile() override { GetGasAdsSampleReportHooks() = {}; }

 private:
  /// An isotherm up to 0.3 and down again in each layout, measured with Po readings and, in layouts A and B, entered.
  std::vector<Bytes> MakeSeeds() override {
    const std::vector<std::pair<float, float>> measured = {{38, 23},  {76, 26},  {114, 28}, {152, 30},
                                                           {190, 32}, {228, 35}, {190, 33}, {114, 29}};
    const std::vector<std::pair<float, float>> entered = {{0.05F, 23}, {0.1F, 26}, {0.2F, 30}, {0.3F, 35}};
    std::vector<Bytes> seeds;
    const auto add = [&](std::size_t kind, const test::LegacyRecord& record) {
      Bytes seed{static_cast<std::uint8_t>(kind)};
      seed.insert(seed.end(), record.Get().begin(), record.Get().end());
      seeds.push_back(std::move(seed));
    };
    for (std::size_t kind = 0; kind < kLayouts.size(); ++kind) {
      test::LegacyRecord record(kLayouts[kind]);
      record.Points(measured, 6).Times("03/15/98", "14:05:09", "03/15/98", "18:30:00");
      // Every report that the options block can choose.
      for (const std::size_t at : {8296, 8297, 8299, 8349, 8372}) record.Put<std::uint8_t>(at, 3);
      if (kLayouts[kind] != ELegacyLayout::D) {
        record.Po({{1.0F, 758}, {8.0F, 761}}).Put<float>(197, 0.125F);
        for (std::size_t at = 202 + 25; at < 202 + 100; ++at) record.Put<std::uint8_t>(at, 1);
        record.Get().resize(record.At().size);
      }
      add(kind, record);
    }
    for (std::size_t kind : {1, 2}) {
      test::LegacyRecord record(kLayouts[kind], legacy_status::Entered);
      // The isotherm, as either layout chooses it.
      record.Points(entered, 4).Put<std::uint8_t>(202 + 25, 1).Put<std::uint8_t>(202 + 36, 1);
      add(kind, record);
    }
    return seeds;
  }

  bool Run(ByteSpan input) override {
    if (input.empty()) return false;
    messages_.Clear();
    const CFileSpec source = folders_.samples.path.WithFileName(kNames[input[0] % kNames.size()]);
    test::WriteFile(source, input.subspan(1));
    CGasAdsSample sample(&folders_.manager, folders_.samples.path.WithFileName(L"converted.SMP"), EAccessMode::Edit);
    CStr log;
    const bool converted = sample.ImportFile(log, source);
    EXPECT_FALSE(log.IsEmpty());
    if (!converted) {
      EXPECT_EQ(sample.GetGasCollectedData().GetPressureTable().GetPointCount(), 0);
      return false;
    }
    const CGasCollPressTable& points = sample.GetGasCollectedData().GetPressureTable();
    EXPECT_LE(points.GetTurnCount(), points.GetPointCount());
    EXPECT_GT(sample.GetSampleInformation().Mass.GetSampleMass(), 0);
    CReportModel model;
    sample.FillReport(model);
    return !model.GetPages().empty();
  }

  /// The fields that the checks and the imports read: counts, weight, Po readings, texts and the report choices.
  std::span<uint8_t> PickPart(std::span<uint8_t> input, unsigned random) override {
    if (input.size() < 2) return {};
    const SLegacyLayout& at = GetLegacyLayout(kLayouts[input[0] % kLayouts.size()]);
    const std::array<std::size_t, 12> fields = {0,
                                                at.pointCountAt,
                                                at.turnCountAt,
                                                at.weightAt,
                                                at.poCountAt,
                                                at.poFlagAt,
                                                at.poValuesAt,
                                                at.startDateAt,
                                                at.pressuresAt,
                                                kLayoutDSourceAt + kLayoutDSourceRoom - 4,
                                                kLayoutDMethodAt + kLayoutDMethodRoom - 4,
                                                202 + 24};
    const std::size_t offset = 1 + fields[random % fields.size()];
    if (offset >= input.size()) return {};
    return input.subspan(offset, std::min<std::size_t>(8, input.size() - offset));
  }

  test::CapturedMessages messages_;
  test::DataFolders folders_;
  CReportListBase catalogue_;
};

const bool kRegistered = test::RegisterFuzzTarget<LegacyRecordFile>("legacy_record");

}  // namespace
