// Isotherm text, imported into a sample whose reports are then calculated.

#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"
#include "platform/encoding.h"
#include "report_model/report_model.h"
#include "support/report_samples.h"

namespace {

class IsothermText final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("mmHg cm3/g STP\n100 1.1\n200 1.3\n300 1.4\n400 1.45\n"
                         "mmHg cm3/g STP\n100 0.4\n200 0.6\n300 0.7\n400 0.75\n"),
            test::SeedOf("Pressure (kPa), Quantity (µmol/g)\r\n1e1,+20\r\n25.5,31\r\nremark\r\n40,33\r\n"),
            test::SeedOf("mbar\tmmol/g\n5\t0.01\n50\t0.02\n")};
  }

  bool Run(ByteSpan input) override {
    const std::wstring text = DecodeText(input);
    if (ParseIsothermText(text).error != EImportError::None) return false;
    const auto sample = samples_.Make(L"imported.SMP", {});
    EXPECT_EQ(sample->GetCollectedData().ParseImportText(text), EImportError::None);
    MarkAsEntered(*sample);
    CReportModel model;
    sample->FillReport(model);
    return !model.GetPages().empty();
  }

  test::ReportSamples samples_;
};

const bool kRegistered = test::RegisterFuzzTarget<IsothermText>("isotherm_text");

}  // namespace
