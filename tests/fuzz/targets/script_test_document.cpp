// A script test of a degas unit: opened, its reports and summary produced and written as text, one page painted, and
// the test saved under another name. Its script is read, but never run.

#include <gtest/gtest.h>

#include <numeric>

#include "degas/steps/dsg_step_library.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/product_features.h"
#include "foundation/storage/subset_types.h"
#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/subset_parts.h"
#include "link/records/record_block.h"
#include "platform/home_folder.h"
#include "report_model/export_opts.h"
#include "report_views/output/text_export.h"
#include "samples/sample_status.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/scr_rpt_graph.h"
#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/scr_rpt_log.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_tests/document/scr_sample.h"
#include "support/captured_messages.h"
#include "support/environment.h"

namespace {

constexpr int kDegas = 1;
/// What the shipped example records, and its two items.
constexpr wchar_t kRecording[] = L"Store";

class ScriptTestDocument final : public test::FuzzTarget {
 public:
  ScriptTestDocument() {
    BuildProductFeatureTable(L"5917");
    RegisterDegasStepLibrary();
    manager_.SetCreatorName(subset_type::DegasScriptTest, L"Drystage");
  }

 private:
  /// The shipped example as it comes, and after a run that recorded its readings, with a report of each kind.
  std::vector<Bytes> MakeSeeds() override {
    const CFileSpec copy = CFileSpec::InHome(L"example.DAV-529");
    test::WriteFile(copy, test::ReadFile(CStr(ShippedDataFolder()) + L"home/scripts/Example Readings.DAV-529"));
    std::vector<Bytes> seeds = {test::ReadFile(copy)};
    {
      CScrSample test(kDegas, &manager_, copy, EAccessMode::Edit, /*report=*/false);
      EXPECT_TRUE(test.IsValid());
      const std::uint16_t stream = test.GetAnalysisCond().GetScript().GetBlockList().IndexOf(kRecording);
      for (std::uint16_t sequence = 0; sequence < 2; ++sequence) {
        CRecordBlock block(stream, 2, sequence);
        for (std::uint32_t reading = 0; reading < 3; ++reading) {
          const float pressure = 0.01F / static_cast<float>(1 + reading + 3 * sequence);
          block.Add(10'000 * (reading + 3 * sequence), std::array{pressure, 150.F + static_cast<float>(reading)});
        }
        if (sequence == 0) block.MarkComplete();
        test.GetScrCollectedData().AddRecordBlock(block);
      }
      test.SetTypeWord(sample_status::Complete);
      AddReportOfEachKind(test.GetReportOptions().GetReportList());
      EXPECT_TRUE(test.Save());
    }
    seeds.push_back(test::ReadFile(copy));
    copy.Delete();
    return seeds;
  }

  bool Run(ByteSpan input) override {
    messages_.Clear();
    const CFileSpec path = CFileSpec::InHome(L"hostile.DAV-529");
    test::WriteFile(path, input);
    CScrSample test(kDegas, &manager_, path, EAccessMode::Read, /*report=*/false);
    if (!test.IsValid()) return false;

    CReportModel model;
    test.FillReport(model);
    test.BuildSummaryReport(model);
    CExportOpts everything;
    everything.log = everything.quantities = everything.codes = true;
    test.AddToReport(model.AddReportTypeData(L"Listing"), model, everything, nullptr);
    MakeTextFile(model);
    MakeDataExchangeFile(model);
    // Painting takes longer than all the rest, so each input has one page painted.
    test::PaintPage(*model.GetPages()[std::reduce(input.begin(), input.end(), size_t{}) % model.GetPages().size()]);

    const CFileSpec copy = CFileSpec::InHome(L"copy.DAV-529");
    const bool saved = test.SaveTo(copy);
    copy.Delete();
    return saved;
  }

  std::span<uint8_t> PickPart(std::span<uint8_t> input, unsigned random) override {
    return test::PickSubsetPart(input, random);
  }

  static void AddReportOfEachKind(CScrRptList& list) {
    auto data = std::make_unique<CScrRptData>(kDegas);
    data->title = L"Everything";
    data->recording = kRecording;
    data->InsertItem(std::make_unique<CScrRptGraph>(kDegas), 0);
    auto single = std::make_unique<CScrRpt1DStat>(kDegas);
    single->choice.column = 0;
    data->InsertItem(std::move(single), 1);
    data->InsertItem(std::make_unique<CScrRpt2DStat>(kDegas), 2);
    auto histogram = std::make_unique<CScrRptHistogram>(kDegas);
    histogram->enabled[0] = true;
    data->InsertItem(std::move(histogram), 3);
    list.Insert(std::move(data), list.GetCount());
    list.Insert(std::make_unique<CScrRptSummary>(kDegas), list.GetCount());
    list.Insert(std::make_unique<CScrRptLog>(kDegas), list.GetCount());
  }

  test::CapturedMessages messages_;
  /// Without caches, which would keep what each input said.
  CFileManager manager_{L"5917", /*noCache=*/true};
};

const bool kRegistered = test::RegisterFuzzTarget<ScriptTestDocument>("script_test_document");

}  // namespace
