// Text that users bring to the pore-size and comparison reports: pore-size distributions of a file or the clipboard,
// whose curves are then drawn, thickness curves, and alpha-S reference curves, which an isotherm is then read against.

#include <gtest/gtest.h>

#include <sstream>

#include "fuzz/fuzz_target.h"
#include "gasads_reports/alphas/reference_curve_file.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_data_parser.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "numerics/comparison_plots.h"
#include "platform/encoding.h"

namespace {

class PoreDataText final : public test::FuzzTarget {
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("A (nm, cm3/g, cumulative)\r\n2 0.1\r\n5, 0.3\r\n10\t0.6\r\n\r\nB (A, ml/g, incremental)\r\n"
                         "100 0.2\r\n50 0.1"),
            test::SeedOf("Tabular Report: Intrusion for Cycle 1\n   Mean Diameter (nm)    Cumulative Intrusion (mL/g)\n"
                         "   1000.0   0.010\n    100.0   0.050\n     10.0   0.150\n"),
            test::SeedOf("0.100000000\t4.0000\r\n0.200000000\t5.0000\r\n0.900000000\t12.0000\r\n"),
            test::SeedOf("Area=4.3526\n0.010000000\t0.3091\n0.100000000\t0.6208\n0.400000000\t1.0000\n")};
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

    UserDefinedEquation curve;
    const bool numbers = curve.TakeThicknessText(text);
    for (const double x : {0.0, 1e-9, 0.1, 0.5, 0.99, 1.0}) curve.CalcThickness(x);

    const SReferenceCurveText reference = ParseReferenceCurveText(text);
    PointTable isotherm;
    for (const double x : {0.0, 0.01, 0.1, 0.4, 0.5, 0.99}) isotherm.Add(CKQPoint(x, 100 * x));
    const SAlphaSPlot plot = ComputeAlphaSPlot(isotherm, reference.points, 0, 1000);
    EXPECT_EQ(plot.points.GetCount(), isotherm.GetCount());
    AlphaSSurfaceArea(isotherm, reference.area, plot.fit.slope);
    ComputeFRatio(isotherm, reference.points);
    const SReferenceCurveText again = ParseReferenceCurveText(MakeReferenceCurveText(reference.area, reference.points));
    EXPECT_EQ(again.points.GetCount(), reference.points.GetCount());
    return accepted || numbers || (reference.complete && !reference.points.IsEmpty());
  }
};

const bool kRegistered = test::RegisterFuzzTarget<PoreDataText>("pore_data_text");

}  // namespace
