// A gas-adsorption sample file: opened by its type, its selected reports produced with the shipped kernel models and
// reference curves, listed, one page painted, and the sample saved under another name.

#include <gtest/gtest.h>

#include <numeric>

#include "foundation/storage/subset_registry.h"
#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/gas_examples.h"
#include "fuzz/subset_parts.h"
#include "report_model/export_opts.h"
#include "report_views/output/text_export.h"
#include "support/captured_messages.h"

namespace {

class GasSampleFile final : public test::FuzzTarget {
 private:
  std::vector<Bytes> MakeSeeds() override {
    std::vector<Bytes> seeds;
    for (const wchar_t* example : {L"samples/Example Mesoporous N2.SMP", L"samples/Example Microporous N2.SMP"})
      seeds.push_back(test::ReadFile(CFileSpec::InHome(example)));
    return seeds;
  }

  bool Run(ByteSpan input) override {
    messages_.Clear();
    const CFileSpec path = CFileSpec::InHome(L"samples/hostile.SMP");
    test::WriteFile(path, input);
    const auto document = OpenBestCoordSubset(&examples_.Manager(), path, EAccessMode::Read);
    auto* sample = dynamic_cast<CGasAdsSample*>(document.get());
    if (!sample || !sample->IsValid()) return false;

    CReportModel model;
    sample->FillReport(model);
    const bool reported = !model.GetPages().empty();
    CExportOpts everything;
    everything.log = everything.quantities = everything.codes = true;
    sample->AddToReport(model.AddReportTypeData(L"Listing"), model, everything, nullptr);
    MakeTextFile(model);
    // Painting takes longer than all the rest, so each input has one page painted.
    test::PaintPage(*model.GetPages()[std::reduce(input.begin(), input.end(), size_t{}) % model.GetPages().size()]);

    const CFileSpec copy = CFileSpec::InHome(L"copy.SMP");
    const bool saved = sample->SaveTo(copy);
    copy.Delete();
    return reported && saved;
  }

  std::span<uint8_t> PickPart(std::span<uint8_t> input, unsigned random) override {
    return test::PickSubsetPart(input, random);
  }

  test::CapturedMessages messages_;
  test::GasExamples examples_;
};

const bool kRegistered = test::RegisterFuzzTarget<GasSampleFile>("gas_sample_file");

}  // namespace
