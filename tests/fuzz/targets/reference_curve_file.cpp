// An alpha-S reference-curve file ("*.ALS"), read by the alpha-S report's option form into its table, and used by the
// alpha-S and f-ratio reports of a shipped example; then the curve written as a file and kept in the saved sample, and
// both read again.

#include "gasads_reports/alphas/reference_curve_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fuzz/example_reports.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/gas_examples.h"
#include "gasads_reports/alphas/alphas_report.h"
#include "gasads_reports/alphas/ui/alphas_editor.h"
#include "gasads_reports/editor_owner.h"
#include "report_views/output/text_export.h"
#include "support/captured_messages.h"
#include "ui_framework/frames/container.h"

namespace {

constexpr wchar_t kExample[] = L"Example Mesoporous N2.SMP";
constexpr wchar_t kReferenceFile[] = L"Synthetic BET C=100 nitrogen reference.ALS";

class ReferenceCurveFile final : public test::FuzzTarget {
 public:
  ReferenceCurveFile() {
    for (const ReportId id : {report_id::AlphaS, report_id::FRatio}) sample_->GetReportOptions()->AddSelected(id);
    EXPECT_TRUE(window_.CreateAndShow());
    editor_ = dynamic_cast<CAlphaSEditor*>(window_.GetCurrentView());
    EXPECT_NE(editor_, nullptr);
  }

 private:
  std::vector<Bytes> MakeSeeds() override {
    return {test::ReadFile(CFileSpec::InHome(kReferenceFile)),
            test::SeedOf("0,05 0,574\r\n0,1 0,662\r\n\r\n0,4 1,0\r\n0,5 1,104"),
            test::SeedOf("\xEF\xBB\xBF"
                         "Area=100.0000\n0.050000000\t0.5740\n0.400000000\t1.0000\n0.900000000\t2.1000\n")};
  }

  bool Run(ByteSpan input) override {
    messages_.Clear();
    test::WriteFile(file_, input);
    if (!editor_->ReadReferenceCurve(file_.GetPath())) return false;
    editor_->GetTable()->LoadGrid();
    editor_->ReferenceChanged();
    const bool read = messages_.Shown().empty();
    CAlphaSReportType& alphaS = Type(*sample_);
    const PointTable curve = alphaS.referenceCurve;
    const double area = alphaS.GetReferenceArea();
    const double quantity = alphaS.GetReferenceQuantity();

    CReportModel model;
    sample_->FillReport(model);
    MakeTextFile(model);
    test::PaintPage(*model.GetPages().back());

    // What is written reads back as it was, to the decimals that the file keeps.
    EXPECT_TRUE(editor_->WriteReferenceCurve(copy_.GetPath()));
    const SReferenceCurveText again = ParseReferenceCurveText(test::ReadText(copy_));
    EXPECT_TRUE(again.complete);
    EXPECT_EQ(again.points.GetCount(), curve.GetCount());
    EXPECT_NEAR(again.referenceQuantity, quantity, 5e-5 * std::max(1.0, quantity));

    // And so does the sample that keeps it.
    const CFileSpec saved = CFileSpec::InHome(L"saved.SMP");
    EXPECT_TRUE(sample_->SaveTo(saved));
    {
      CGasAdsSample reopened(&examples_.Manager(), saved, EAccessMode::Read);
      EXPECT_TRUE(reopened.IsValid());
      if (reopened.IsValid()) {
        EXPECT_EQ(Type(reopened).referenceCurve.GetCount(), curve.GetCount());
        EXPECT_EQ(Type(reopened).GetReferenceArea(), area);
        EXPECT_EQ(Type(reopened).GetReferenceQuantity(), quantity);
      }
    }
    saved.Delete();
    return read && !curve.IsEmpty();
  }

  static CAlphaSReportType& Type(CGasAdsSample& sample) {
    return test::GasExamples::Report<CAlphaSReportType>(sample, report_id::AlphaS);
  }

  test::CapturedMessages messages_;
  test::GasExamples examples_;
  std::unique_ptr<CGasAdsSample> sample_ = examples_.OpenCopy(kExample, L"samples/curve user.SMP");
  test::EditorOwner<CAlphaSReportType> owner_{&examples_.Manager(), CFileSpec::InHome(L"options.SMP"), Type(*sample_)};
  CContainer window_{&owner_, false};
  CAlphaSEditor* editor_ = nullptr;
  const CFileSpec file_ = CFileSpec::InHome(L"hostile.ALS");
  const CFileSpec copy_ = CFileSpec::InHome(L"written.ALS");
};

const bool kRegistered = test::RegisterFuzzTarget<ReferenceCurveFile>("reference_curve_file");

}  // namespace
