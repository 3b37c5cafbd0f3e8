// The summary page as a spreadsheet takes it: each result a label, its number, its error where it has one, and its
// unit, so that the sheet can calculate with it; the kernel reports' totals too.

#include <gmock/gmock.h>

#include "../report_model/report_fixtures.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/summary/summary_report.h"
#include "kernel_samples.h"
#include "report_model/report_type_data.h"
#include "texts/gas_reports.h"
#include "texts/kernel_reports.h"

using namespace test;

namespace {

/// The slits of the kernel samples measured with nitrogen at 77.35 K.
class SummarySheet : public KernelSamples {
 protected:
  /// The cells of the summary page's row whose first cell is `label`; empty when there is none.
  struct SRow {
    std::optional<double> value;
    std::optional<double> error;
    CStr unit;
  };
  static std::optional<SRow> RowOf(const MemorySheet& sheet, const CStr& label) {
    for (const auto& [cell, text] : sheet.texts) {
      if (cell.second != 0 || text != label) continue;
      const auto number = [&](int column) -> std::optional<double> {
        const auto found = sheet.numbers.find({cell.first, column});
        return found == sheet.numbers.end() ? std::nullopt : std::optional(found->second);
      };
      const auto unit = sheet.texts.find({cell.first, 3});
      return SRow{number(1), number(2), unit == sheet.texts.end() ? CStr() : unit->second};
    }
    return std::nullopt;
  }
};

}  // namespace

TEST_F(SummarySheet, TheKernelTotalsAreNumbersWithTheirUnitsAsTheOtherResults) {
  const CDFTModelID slits = Step(L"N2", 77.35);
  const std::unique_ptr<CGasAdsSample> sample = MakeSample(L"Slits.SMP", Isotherm(slits), 1, 77.35);
  Report<CDFTReportType>(report_id::DftPoreSize).GetModelID() = slits;
  Report<CDFTReportType>(report_id::DftSurfaceEnergy).GetModelID() =
      CDFTModelID(CDFTModelID::eSurfaceEnergy, 0, 0, 77.35, L"N2", L"N2 Langmuir energy", L"", L"");
  auto& summary = Report<CSummaryReportType>(report_id::Summary);
  summary.SetOn(CSummaryReportType::DftPoreSize, true);
  summary.SetOn(CSummaryReportType::DftSurfaceEnergy, true);
  for (const ReportId id : {report_id::Summary, report_id::Bet, report_id::DftPoreSize, report_id::DftSurfaceEnergy})
    options.AddSelected(id);
  const auto model = RunReports(*sample);
  ASSERT_TRUE(Report<CDFTReportType>(report_id::DftSurfaceEnergy).HasFirstResult());

  MemorySheet sheet;
  const_cast<CReportTypeData&>(Page(*model, CStr(text::SummaryTitle))).GetSheetExtent(sheet);

  // Σ a w / 2 · 10⁻⁴ and Σ a over the kernel's widths: what the distribution was made of.
  const CDFTModelID& fitted = Report<CDFTReportType>(report_id::DftPoreSize).GetResult(0)->GetModelID();
  const std::shared_ptr<CDFTModel> kernel = fitted.FindModel();
  double volume = 0;
  double area = 0;
  for (int column = 0; column < kernel->GetWidthCount(); ++column) {
    volume += Area(kernel->GetWidth(column)) * kernel->GetWidth(column) / 2 * 1e-4;
    area += Area(kernel->GetWidth(column));
  }
  const auto upTo = RowOf(sheet, CStr(text::KernelVolumeUpToLabel) + L" <= 2.000 nm:");
  ASSERT_TRUE(upTo);
  ASSERT_TRUE(upTo->value);
  EXPECT_NEAR(*upTo->value, volume, 0.01 * volume);
  EXPECT_FALSE(upTo->error);
  EXPECT_EQ(upTo->unit, L"cm³/g");
  const auto from = RowOf(sheet, CStr(text::KernelAreaFromLabel) + L" >= 0.400 nm:");
  ASSERT_TRUE(from);
  ASSERT_TRUE(from->value);
  EXPECT_NEAR(*from->value, area, 0.01 * area);
  EXPECT_EQ(from->unit, L"m²/g");

  // The energy kernel's total, in the thousands, as its grouped digits read.
  const auto energy = RowOf(sheet, CStr(text::KernelTotalAreaLabel));
  ASSERT_TRUE(energy);
  ASSERT_TRUE(energy->value);
  EXPECT_NEAR(*energy->value, Report<CDFTReportType>(report_id::DftSurfaceEnergy).GetCumulativeSurfaceArea().GetValue(),
              5e-4);
  EXPECT_EQ(energy->unit, L"m²/g");
  // As the BET area beside them.
  const auto bet = RowOf(sheet, L"BET surface area:");
  ASSERT_TRUE(bet);
  EXPECT_TRUE(bet->value);
  EXPECT_EQ(bet->unit, L"m²/g");
}
