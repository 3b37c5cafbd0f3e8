// A thickness file ("*.THK"), read by the table editor of a user-defined thickness curve, whose curve the t-plot and
// both BJH reports of a shipped example then use; then the curve written as a file and kept in the saved sample, and
// both read again.

#include <gtest/gtest.h>

#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/gas_examples.h"
#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/curve_owner.h"
#include "gasads_reports/thickness/ui/tcurve_file_editor.h"
#include "gasads_reports/thickness/ui/tcurve_table.h"
#include "gasads_reports/tplot/tplot_report.h"
#include "report_views/output/text_export.h"
#include "support/captured_messages.h"

namespace {

constexpr wchar_t kExample[] = L"Example Mesoporous N2.SMP";

/// ASCII text as UTF-16 with its byte order mark, as a spreadsheet saves text.
Bytes Utf16(std::string_view text) {
  Bytes bytes{0xFF, 0xFE};
  for (const char c : text) bytes.insert(bytes.end(), {static_cast<std::uint8_t>(c), 0});
  return bytes;
}

class ThicknessFile final : public test::FuzzTarget {
 public:
  ThicknessFile() {
    for (const ReportId id : {report_id::TPlot, report_id::BjhAdsorption, report_id::BjhDesorption})
      sample_->GetReportOptions()->AddSelected(id);
    EXPECT_TRUE(window_.CreateAndShow());
    auto* owner = dynamic_cast<test::CurveOwnerEditor*>(window_.GetView(0));
    owner->Open(Equation::eUserDefined);
    editor_ = dynamic_cast<CTCurveFileEditor*>(
        window_.GetChild(window_.FindChild(CTCurveFileEditor::kTemplateId))->GetView(0));
    EXPECT_NE(editor_, nullptr);
  }

 private:
  std::vector<Bytes> MakeSeeds() override {
    return {test::SeedOf("0.100000000\t4.0000\r\n0.200000000\t5.0000\r\n0.900000000\t12.0000\r\n"),
            test::SeedOf("\xEF\xBB\xBF"
                         "0.05 3.2\n0.3 6\n0.5\t7.8\n0.7 10.5\n0.95 21"),
            Utf16("0.4 9\n0.6 11\r\n")};
  }

  bool Run(ByteSpan input) override {
    messages_.Clear();
    test::WriteFile(file_, input);
    editor_->GetTable()->ReadThicknessFile(file_.GetPath());
    const bool read = messages_.Shown().empty();
    const UserDefinedEquation& curve = *editor_->GetEquation();
    Types(*sample_, [&curve](CThicknessSet& thickness) {
      thickness.userDefined = curve;
      thickness.selection = Equation::eUserDefined;
    });

    CReportModel model;
    sample_->FillReport(model);
    MakeTextFile(model);
    test::PaintPage(*model.GetPages().back());

    // What is written reads back, as many points as there were; a curve of one point, as a new one is, makes a file
    // that is refused.
    UserDefinedEquation again;
    const bool curveOfTwo = curve.GetPoints().GetCount() >= 2;
    EXPECT_EQ(again.TakeThicknessText(editor_->GetTable()->MakeThicknessText()),
              curveOfTwo ? UserDefinedEquation::ETaken::Whole : UserDefinedEquation::ETaken::TooFew);
    if (curveOfTwo) {
      EXPECT_EQ(again.GetPoints().GetCount(), curve.GetPoints().GetCount());
    }

    // And so does the sample that keeps it.
    const CFileSpec saved = CFileSpec::InHome(L"saved.SMP");
    EXPECT_TRUE(sample_->SaveTo(saved));
    {
      CGasAdsSample reopened(&examples_.Manager(), saved, EAccessMode::Read);
      EXPECT_TRUE(reopened.IsValid());
      if (reopened.IsValid()) {
        Types(reopened, [&curve](CThicknessSet& thickness) {
          EXPECT_EQ(thickness.userDefined.GetPoints().GetCount(), curve.GetPoints().GetCount());
        });
      }
    }
    saved.Delete();
    return read;
  }

  /// The thickness curves of the reports that use them.
  static void Types(CGasAdsSample& sample, const std::function<void(CThicknessSet&)>& visit) {
    visit(test::GasExamples::Report<CTPlotReportType>(sample, report_id::TPlot).thickness);
    for (const ReportId id : {report_id::BjhAdsorption, report_id::BjhDesorption})
      visit(test::GasExamples::Report<CBJHBaseReportType>(sample, id).GetThickness());
  }

  test::CapturedMessages messages_;
  test::GasExamples examples_;
  std::unique_ptr<CGasAdsSample> sample_ = examples_.OpenCopy(kExample, L"samples/curve user.SMP");
  test::CurveOwner curves_{&examples_.Manager(), CFileSpec::InHome(L"curves.SMP")};
  CContainer window_{&curves_, false};
  CTCurveFileEditor* editor_ = nullptr;
  const CFileSpec file_ = CFileSpec::InHome(L"hostile.THK");
};

const bool kRegistered = test::RegisterFuzzTarget<ThicknessFile>("thickness_file");

}  // namespace
