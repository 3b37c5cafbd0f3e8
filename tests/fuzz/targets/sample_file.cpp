// A sample file: opened, reported, listed and saved under another name. Its scripts are read, but never run.

#include <gtest/gtest.h>

#include <numeric>

#include "chemisorption_method/tasks/leak_task.h"
#include "chemisorption_method/tasks/soak_task.h"
#include "foundation/storage/subset_registry.h"
#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/subset_parts.h"
#include "platform/encoding.h"
#include "python_reports/chemisorption/ligar_user_def_report_type.h"
#include "report_model/export_opts.h"
#include "report_views/output/text_export.h"
#include "samples/sample_log.h"

namespace {

class SampleFile final : public test::FuzzTarget {
 public:
  SampleFile() {
    FillOrdaneReportCatalogue(samples_.catalogue, samples_.folders.manager, test::HomeFile(L"tarvex.SMP"),
                              CreateReportType<CLigarUserDefReportType>);
  }

 private:
  /// The example, and the same without property tables but with the kinds of record that the example lacks.
  std::vector<Bytes> MakeSeeds() override {
    const auto sample = test::OpenShippedExample(samples_);
    std::vector<Bytes> seeds = {SavedCopy(*sample)};
    CAnalysisConditions& conditions = sample->GetAnalysisConditions();
    conditions.adsorptive.ResetProperties();
    conditions.preparation.backfillGas.ResetProperties();
    conditions.termination.backfillGas.ResetProperties();
    conditions.preparation.tasks.AddNew<LeakTask>();
    conditions.preparation.tasks.AddNew<SoakTask>();
    sample->GetCollectedData().AddLeakTestEntry(1, 0.5, 0.25, ELeakResult{});
    sample->AddExperimentEvent({});
    sample->GetSampleLog()->AddEntry(CDateTimeValue::Now(), L"Started");
    seeds.push_back(SavedCopy(*sample));
    return seeds;
  }

  bool Run(ByteSpan input) override {
    const CFileSpec path = test::ReportSamples::Path(L"hostile.SMP");
    test::WriteFile(path, input);
    const auto document = OpenBestCoordSubset(&manager_, path, EAccessMode::Read);
    auto* sample = dynamic_cast<COrdaneSample*>(document.get());
    if (!sample || !sample->IsValid()) return false;

    sample->GetReportOptions().RemoveSelected(report_id::ChemUserDefined);
    CReportModel model;
    sample->FillReport(model);
    const bool reported = !model.GetPages().empty();
    sample->FillDataReport(model.AddReportTypeData(L"Data"), model, 0);
    CExportOpts everything;
    everything.log = everything.quantities = everything.codes = true;
    sample->AddToReport(model.AddReportTypeData(L"Listing"), model, everything, nullptr);
    MakeTextFile(model);
    // Painting takes longer than all the rest, so each input has one page painted.
    test::PaintPage(*model.GetPages()[std::reduce(input.begin(), input.end(), size_t{}) % model.GetPages().size()]);
    return reported && !SavedCopy(*sample).empty();
  }

  std::span<uint8_t> PickPart(std::span<uint8_t> input, unsigned random) override {
    return test::PickSubsetPart(input, random);
  }

  static Bytes SavedCopy(COrdaneSample& sample) {
    const CFileSpec copy = test::ReportSamples::Path(L"copy.SMP");
    const Bytes bytes = sample.SaveTo(copy) ? test::ReadFile(copy) : Bytes();
    copy.Delete();
    return bytes;
  }

  test::ReportSamples samples_;
  /// Without caches, which would appear in whatever folders the input names for its overlays.
  CFileManager manager_{L"5917", /*noCache=*/true};
};

const bool kRegistered = test::RegisterFuzzTarget<SampleFile>("sample_file");

}  // namespace
