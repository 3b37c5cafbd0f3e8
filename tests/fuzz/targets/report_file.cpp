// A report file: read, laid out, painted and saved in every form.

#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "report_views/output/report_printing.h"
#include "report_views/output/text_export.h"
#include "report_views/output/workbook.h"

namespace {

class ReportFile final : public test::FuzzTarget {
  /// One for each report of the example.
  std::vector<Bytes> MakeSeeds() override {
    test::ReportSamples samples;
    const auto sample = test::OpenShippedExample(samples);
    auto& options = sample->GetReportOptions();
    const std::vector<ReportId> reports = options.GetSelectedIds();
    for (const ReportId report : reports) options.RemoveSelected(report);
    std::vector<Bytes> seeds;
    for (const ReportId report : reports) {
      options.AddSelected(report);
      CReportModel model;
      sample->FillReport(model);
      if (!model.GetPages().empty()) seeds.push_back(test::BytesOf(model));
      options.RemoveSelected(report);
    }
    return seeds;
  }

  bool Run(ByteSpan input) override {
    CReportModel model;
    ByteReader in(input);
    const bool whole = model.Read(in);  // The pages before any damage are shown too.
    if (model.GetPages().empty()) return false;
    test::BytesOf(model);
    MakeTextFile(model);
    MakeDataExchangeFile(model);
    // A workbook and a PDF file take long, and show nothing that a damaged file's pages would not.
    if (whole) return MakeWorkbook(model) && MakePdfFile(model);
    test::PaintPage(*model.GetPages().back());
    return false;
  }

  std::span<uint8_t> PickPart(std::span<uint8_t> input, unsigned random) override {
    constexpr size_t kPartSize = 32;
    if (input.size() < kPartSize || random % 4 == 0) return {};
    return input.subspan(random / 4 % (input.size() - kPartSize + 1), kPartSize);
  }
};

const bool kRegistered = test::RegisterFuzzTarget<ReportFile>("report_file");

}  // namespace
