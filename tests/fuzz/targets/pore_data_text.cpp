// Pore-size distributions that users bring to the pore-size reports, from a file or the clipboard, whose curves are
// then drawn, and which the report's options keep.

#include <gtest/gtest.h>

#include <sstream>

#include "fuzz/fuzz_target.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_data_parser.h"
#include "platform/encoding.h"

namespace {

class PoreDataText final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("A (nm, cm3/g, cumulative)\r\n2 0.1\r\n5, 0.3\r\n10\t0.6\r\n\r\nB (A, ml/g, incremental)\r\n"
                         "100 0.2\r\n50 0.1"),
            test::SeedOf("Tabular Report: Intrusion for Cycle 1\n   Mean Diameter (nm)    Cumulative Intrusion (mL/g)\n"
                         "   1000.0   0.010\n    100.0   0.050\n     10.0   0.150\n")};
  }

  bool Run(ByteSpan input) override {
    const std::string text(AsChars(input));
    bool accepted = false;
    for (const bool porosimeter : {false, true}) {
      CImportedPoreDataSetList list;
      CStr report;
      std::istringstream in(text);
      const EPoreImportStatus status = porosimeter ? CIntrusaParser().Parse(in, list, report, L"fuzz")
                                                   : CImportedPoreDataParser().Parse(in, list, report, L"fuzz");
      EXPECT_LE(list.size(), CImportedPoreDataSetList::kMaxSets);
      accepted = accepted || (status == EPoreImportStatus::Last && report.IsEmpty());
      for (const CImportedPoreDataSet& set : list) {
        for (int kind = 0; kind <= 4; ++kind) {
          CDoubleArray x;
          CDoubleArray y;
          set.GetCurve(x, y, kind, true, 2);
          set.GetCurve(x, y, kind, false, 0);
        }
      }
      ByteWriter out;
      list.Write(out);
      CImportedPoreDataSetList read;
      ByteReader back(out.Data());
      EXPECT_TRUE(read.Read(back));
      EXPECT_EQ(read.size(), list.size());
    }
    return accepted;
  }
};

const bool kRegistered = test::RegisterFuzzTarget<PoreDataText>("pore_data_text");

}  // namespace
