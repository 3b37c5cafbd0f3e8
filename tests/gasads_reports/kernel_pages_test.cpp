#include <gmock/gmock.h>

#include <QLocale>
#include <array>

#include "foundation/byte_stream.h"
#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/report_records.h"
#include "report_model/items/graph_axis_data.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_views/layout/table_block.h"
#include "support/report_text.h"
#include "texts/kernel_reports.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"
#include "units/units_type.h"

using namespace test;

namespace {

using G = CDFTResultGraph;

/// A fit over three widths of 20, 40 and 80 Å with 1, 2 and 3 m²/g of wall, 0.01, 0.02 and 0.06 cm³/g, and two points.
CDFTFitResult MakeResult(const CStr& path) {
  CDFTFitResult result(CDFTRegularization(), path, L"S");
  result.SetModelID(CDFTModelID(0, 0, 1, 77.35, L"N2", L"Kernel K", L"Title T", L""));
  result.SetDistribution({20, 40, 80}, {1, 2, 3}, {0.01, 0.02, 0.06}, 0);
  result.SetFittedIsotherm({0.1, 0.2}, {10, 20}, {10, 19}, 2);
  return result;
}

class KernelPages : public testing::Test {
 protected:
  CReportGraphData& Draw(CBaseReport& record, std::span<const CDFTFitResult* const> results) {
    auto* graph = dynamic_cast<CReportGraphData*>(record.AddToReport(results, page, model, nullptr));
    EXPECT_NE(graph, nullptr);
    return *graph;
  }
  static std::vector<double> Values(const CRSGraphCurveData& curve) {
    std::vector<double> values;
    for (int i = 0; i < curve.GetYDataSet()->GetCount(); ++i) values.push_back(curve.GetYDataSet()->GetDouble(i));
    return values;
  }

  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  CDFTFitResult sample = MakeResult(L"/data/S.SMP");
  CDFTFitResult overlay = MakeResult(L"/data/O.SMP");
};

TEST_F(KernelPages, TheSampleIsAHistogramTheOverlaysStayCurvesAndMissingOnesAreSkipped) {
  G graph(0, G::eCumulativeVolume);
  graph.plotType = G::eHistogram;
  const std::array<const CDFTFitResult*, 3> results{&sample, nullptr, &overlay};
  const CReportGraphData& drawn = Draw(graph, results);
  ASSERT_EQ(drawn.GetCurves().size(), 2U);
  EXPECT_FALSE(drawn.FindAxis(kXAxisId)->IsLinear());
  EXPECT_EQ(drawn.GetCurve(0)->GetGraphType(), EGraphType::Histogram);
  EXPECT_EQ(drawn.GetCurve(0)->GetName(), CStr(text::KernelCumulativeVolumeLong));
  EXPECT_THAT(Values(*drawn.GetCurve(0)), testing::ElementsAre(0.01, 0.03, 0.09));
  EXPECT_EQ(drawn.GetCurve(1)->GetGraphType(), EGraphType::CurveAndPoints);
  EXPECT_EQ(drawn.GetCurve(1)->GetName(), L"/data/O.SMP");
}

TEST_F(KernelPages, ASecondQuantityGoesOnARightHandAxisAndEnergiesOnALinearOne) {
  struct Case {
    short category;
    short quantity;
    std::uint16_t overlay;
    std::size_t curves;
    bool linearX;
    bool secondAxis;
  };
  for (const Case& c : {Case{0, G::eCumulativeVolume, G::eIncrementalVolume, 2, false, true},
                        Case{1, G::eCumulativeArea, G::eIncrementalArea, 2, true, true},
                        // Imported pore data needs the report type that holds it; a duplicate has none.
                        Case{0, G::eCumulativeVolume, G::eImported, 1, false, false},
                        Case{0, G::eCumulativeArea, G::eNone, 1, false, false}}) {
    G graph(c.category, c.quantity);
    graph.overlay = c.overlay;
    const std::array<const CDFTFitResult*, 2> results{&sample, &overlay};
    const CReportGraphData& drawn = Draw(graph, results);
    ASSERT_EQ(drawn.GetCurves().size(), c.curves) << c.overlay;
    EXPECT_EQ(drawn.FindAxis(kXAxisId)->IsLinear(), c.linearX) << c.category;
    const CRSGraphAxisData* second = drawn.FindAxis(kSecondYAxisId);
    ASSERT_EQ(second != nullptr, c.secondAxis) << c.overlay;
    if (!second) continue;
    EXPECT_EQ(second->GetKind(), EAxisKind::SecondY);
    EXPECT_EQ(drawn.GetCurve(1)->GetName(), G::GetQuantityName(c.overlay, false, c.category == 1));
    EXPECT_THAT(Values(*drawn.GetCurve(1)), c.overlay == G::eIncrementalVolume ? testing::ElementsAre(0.01, 0.02, 0.06)
                                                                               : testing::ElementsAre(1.0, 2.0, 3.0));
  }
}

TEST_F(KernelPages, AResultGraphStoresPlotTypeOverlayAndAxesAndMovesAnOldEnergyOverlay) {
  G graph(0, G::eVolumePerWidth);
  graph.plotType = G::eHistogram;
  graph.overlay = G::eAreaPerLogWidth;
  ByteWriter written;
  ASSERT_TRUE(graph.Write(written));
  const CGraphAxisOptions x(DPoreWidth::Formatter());
  const CGraphAxisOptions y(DDFTPoreVolume::Formatter());
  ByteWriter expected;
  // Version 2, switched on, a histogram, overlay 4; then each axis as a record of its own.
  expected.U8(2);
  for (const std::uint16_t field : {1, 1, 4}) expected.U16(field);
  x.Write(expected);
  y.Write(expected);
  EXPECT_EQ(written.Data(), expected.Data());
  EXPECT_EQ(graph.GetSize(), expected.Data().size());

  // Before dA/dε had a code of its own an energy graph's overlay 4 stood for it; a width graph keeps its 4.
  for (const short category : {0, 1}) {
    ByteWriter old;
    old.U8(1);
    for (const std::uint16_t field : {1, 0, 4}) old.U16(field);
    CGraphAxisOptions().Write(old);
    CGraphAxisOptions().Write(old);
    G read(category, G::eCumulativeArea);
    ByteReader in(old.Data());
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.overlay, category == 1 ? G::eAreaPerWidth : G::eAreaPerLogWidth) << category;
  }
}

TEST_F(KernelPages, TheRangeSummaryShowsWhatLiesBeyondTheGridOnlyWhereThereIsSome) {
  const auto width = [](double w) {
    return QString::fromStdWString(
        (DPoreWidth(w).GetEditText() + L" " + GetBaseUnits().GetUnitsLabel(DPoreWidth::Formatter().GetUnits())).Str());
  };
  const auto row = [](TextId label, const QString& rest) {
    return (QString::fromStdWString(CStr(label).Str()) + rest).simplified();
  };
  for (const bool beyond : {false, true}) {
    CDFTFitResult result = MakeResult(L"/data/S.SMP");
    if (beyond) {
      result.SetDistribution({20, 40, 80}, {1, 2, 3}, {0.01, 0.02, 0.06}, 0.005);
      result.SetVolumeBelow(0.005);
      result.SetAreaAbove(0.5);
    }
    CReportModel pages;
    CReportTypeData* table = pages.AddReportTypeData(L"table");
    CDFTResultTable record(0);
    const std::array<const CDFTFitResult*, 1> results{&result};
    ASSERT_NE(record.AddToReport(results, table, pages, nullptr), nullptr);
    const QStringList rows = PageRows(*table);
    const std::string all = rows.join('\n').toStdString();
    EXPECT_EQ(rows.contains(row(text::KernelVolumeBelowLabel, " < " + width(20) + ": 0.00500 cm³/g")), beyond) << all;
    EXPECT_EQ(rows.contains(row(text::KernelAreaAboveLabel, " > " + width(80) + ": 0.500 m²/g")), beyond) << all;
    // The cumulative volume starts at the volume below the grid; the area above is added to the total area.
    EXPECT_TRUE(rows.contains(
        row(text::KernelVolumeUpToLabel, " <= " + width(80) + (beyond ? ": 0.09500 cm³/g" : ": 0.09000 cm³/g"))))
        << all;
    EXPECT_TRUE(
        rows.contains(row(text::KernelAreaFromLabel, " >= " + width(20) + (beyond ? ": 6.500 m²/g" : ": 6.000 m²/g"))))
        << all;
    const QString middle = QString::fromStdWString(DPoreWidth(40).GetEditText().Str()).trimmed();
    EXPECT_TRUE(rows.contains(middle + (beyond ? " 0.03500" : " 0.03000") + " 0.02000 3.000 2.000")) << all;
  }
}

// A spreadsheet gets each total of the distribution tables as its number and its unit, in any locale, as the summary
// gives them.
TEST_F(KernelPages, TheTotalsOfTheDistributionTablesReachASpreadsheetAsNumbersAndUnits) {
  CDFTFitResult result = MakeResult(L"/data/S.SMP");
  // 1528.563 m²/g over the grid and 0.40652 cm³/g up to its widest pore: figures of four digits are grouped.
  result.SetDistribution({20, 40, 80}, {1000, 500, 28.563}, {0.1, 0.2, 0.10652}, 0);
  const struct {
    int category;
    double value;
    const wchar_t* unit;
  } cases[] = {{0, 0.40652, L"cm³/g"}, {1, 1528.563, L"m²/g"}};
  for (const QLocale& locale : {QLocale(QLocale::German), QLocale(QLocale::English, QLocale::UnitedStates)}) {
    QLocale::setDefault(locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(c.category));
      CReportModel pages;
      CReportTypeData* table = pages.AddReportTypeData(L"table");
      CDFTResultTable record(c.category);
      const std::array<const CDFTFitResult*, 1> results{&result};
      ASSERT_NE(record.AddToReport(results, table, pages, nullptr), nullptr);
      std::vector<double> numbers;
      std::vector<CStr> texts;
      for (const auto& item : table->GetItems()) {
        MemorySheet sheet;
        item->ExportToSheet(sheet, 0, 0);
        for (const auto& [at, number] : sheet.numbers) numbers.push_back(number);
        for (const auto& [at, text] : sheet.texts) texts.push_back(text);
      }
      EXPECT_THAT(numbers, testing::Contains(testing::DoubleNear(c.value, 1e-9)));
      EXPECT_THAT(texts, testing::Contains(CStr(c.unit)));
      // No figure stays inside a text with its unit.
      for (const CStr& text : texts)
        EXPECT_FALSE(text.Str().find(L"/g") != std::wstring::npos &&
                     text.Str().find_first_of(L"0123456789") != std::wstring::npos)
            << text.ToUtf8();
    }
  }
}

// A label beside its value, such as the total area or the fit's deviation, stands on one line under notes that take
// the page's width, as a kernel's title does.
TEST_F(KernelPages, TheLabelsOfTheDistributionTablesStandOnOneLineUnderLongNotes) {
  CDFTFitResult result = MakeResult(L"/data/S.SMP");
  result.SetModelID(CDFTModelID(0, 0, 1, 77.35, L"N2", L"Kernel K",
                                L"N2 at 77 K on carbon with slit pores, a density functional model over a "
                                L"heterogeneous surface, regularised",
                                L""));
  for (const int category : {0, 1}) {
    CReportModel pages;
    CReportTypeData* table = pages.AddReportTypeData(L"table");
    CDFTResultTable record(category);
    const std::array<const CDFTFitResult*, 1> results{&result};
    ASSERT_NE(record.AddToReport(results, table, pages, nullptr), nullptr);
    int labelled = 0;
    for (const auto& item : table->GetItems()) {
      const auto* list = dynamic_cast<const CReportTableData*>(item.get());
      if (!list || list->GetColumnCount() != 2 || !list->GetColumn(0)->title.IsEmpty()) continue;  // Lists only.
      CStr labels;
      for (int row = 0; row < list->GetRowCount(); ++row) labels += list->GetColumn(0)->GetCellText(row);
      if (labels.IsEmpty()) continue;
      ++labelled;
      EXPECT_EQ(TableBlock(*list, kReportRight - kReportLeft).LineCount(), list->GetRowCount())
          << category << ": " << labels.ToUtf8();
    }
    EXPECT_GE(labelled, 2) << category;  // The deviation and the totals.
  }
}

TEST_F(KernelPages, TheIsothermTableListsEachFittedPointAndAFitWithoutPointsNone) {
  CDFTIsothermTable record;
  const std::array<const CDFTFitResult*, 1> results{&sample};
  auto* table = dynamic_cast<CReportTableData*>(record.AddToReport(results, page, model, nullptr));
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->GetRowCount(), 2);
  // Each column takes the width and the decimals of its value type.
  EXPECT_EQ(table->GetColumn(4)->formatWidth, 10);
  // The measured quantities stand at the kernel's pressures, between the points that were measured.
  EXPECT_THAT(table->GetColumn(1)->title.ToUtf8(), testing::HasSubstr("interpolated"));
  const QStringList rows = PageRows(*page);
  EXPECT_TRUE(rows.contains("0.200000000 20.0000 19.0000 1.0000 0.050000")) << rows.join('\n').toStdString();
  EXPECT_TRUE(rows.contains("0.100000000 10.0000 10.0000 0.0000 0.000000")) << rows.join('\n').toStdString();
  // sqrt((0² + 1²) / 2)
  EXPECT_THAT(TextOf(*page), testing::HasSubstr("0.70711"));

  CDFTFitResult empty = MakeResult(L"/data/E.SMP");
  empty.SetFittedIsotherm({}, {}, {}, 0);
  CReportTypeData* second = model.AddReportTypeData(L"second");
  const std::array<const CDFTFitResult*, 1> none{&empty};
  auto* emptyTable = dynamic_cast<CReportTableData*>(record.AddToReport(none, second, model, nullptr));
  ASSERT_NE(emptyTable, nullptr);
  EXPECT_EQ(emptyTable->GetRowCount(), 0);
  EXPECT_THAT(TextOf(*second), testing::HasSubstr(": 0.00000 "));
}

}  // namespace

namespace {

// A deviation is given as computed, and a fit that gives back every point says that it is exact.
TEST_F(KernelPages, TheFitSummarySaysWhenTheFitIsExactAndGivesATinyDeviationWithItsExponent) {
  struct Case {
    std::vector<double> fitted;
    const char* deviation;
    bool exact;
  };
  // sqrt((0² + 1²) / 2) = 0.70711; sqrt((0² + 1e-6²) / 2) = 7.07e-07; 0 with both points given back.
  for (const Case& c : {Case{{10, 19}, ": 0.70711 ", false}, Case{{10, 20 - 1e-6}, ": 7.07e-07 ", false},
                        Case{{10, 20}, ": 0.00000 ", true}}) {
    CDFTFitResult result = MakeResult(L"/data/S.SMP");
    result.SetFittedIsotherm({0.1, 0.2}, {10, 20}, CDoubleArray(c.fitted), 2);
    // Five measured points, of which 0.1, 0.15 and 0.2 lie within the kernel's two pressures; the fit reads the
    // isotherm at those two pressures only.
    PointTable measured;
    for (const double p : {0.05, 0.1, 0.15, 0.2, 0.3}) measured.Add(CKQPoint(p, 100 * p));
    result.SetMeasured(measured);
    EXPECT_EQ(result.IsExactFit(), c.exact) << c.deviation;
    CReportTypeData* summary = model.AddReportTypeData(L"summary");
    AddFitSummary(result, summary, model, nullptr);
    const std::string text = TextOf(*summary);
    EXPECT_THAT(text, testing::HasSubstr(c.deviation));
    EXPECT_EQ(text.find("The fit is exact: the kernel's 3 widths give back the isotherm at all 2 of its pressures "
                        "that the fit uses, 0.100000000 to 0.200000000, between which the sample has 3 measured "
                        "points,") != std::string::npos,
              c.exact)
        << text;
  }
}

}  // namespace

namespace {

// The goodness of fit over the smoothing weight: the presets in their order, the user's weight at its sorted place,
// before a preset of the same weight, and nothing at 0 or beyond the axis' 10. Each result's roughness is its index
// + 1, so the second curve tells which result stands at each weight.
TEST_F(KernelPages, TheGoodnessOverSmoothingPutsTheUsersWeightAtItsSortedPlace) {
  std::vector<CDFTFitResult> made;
  for (int i = 0; i < CDFTRegularization::kCount; ++i) {
    made.push_back(MakeResult(L"/data/S.SMP"));
    made.back().SetRoughness(i + 1);
  }
  struct Case {
    double user;
    int missing;  ///< A result left out, or -1.
    std::vector<double> weights;
    std::vector<double> results;
  };
  const std::vector<double> presets{1e-5,   3.16e-5, 1e-4,  3.16e-4, 0.001, 0.00316, 0.01,
                                    0.0316, 0.1,     0.316, 1,       3.16,  10};
  const std::vector<double> presetResults{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  const Case cases[] = {
      {0.2,
       -1,
       {1e-5, 3.16e-5, 1e-4, 3.16e-4, 0.001, 0.00316, 0.01, 0.0316, 0.1, 0.2, 0.316, 1, 3.16, 10},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 12, 13, 14}},
      {0.01,
       -1,
       {1e-5, 3.16e-5, 1e-4, 3.16e-4, 0.001, 0.00316, 0.01, 0.01, 0.0316, 0.1, 0.316, 1, 3.16, 10},
       {2, 3, 4, 5, 6, 7, 15, 8, 9, 10, 11, 12, 13, 14}},
      {0, -1, presets, presetResults},
      {20, -1, presets, presetResults},
      {20,
       5,
       {1e-5, 3.16e-5, 1e-4, 3.16e-4, 0.00316, 0.01, 0.0316, 0.1, 0.316, 1, 3.16, 10},
       {2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    CDFTPoreSizeReportType type(nullptr);
    type.GetRegularization().SetValueAt(CDFTRegularization::kUserIndex, c.user);
    std::vector<const CDFTFitResult*> results;
    for (int i = 0; i < CDFTRegularization::kCount; ++i) results.push_back(i == c.missing ? nullptr : &made[i]);
    const CDFTGoodnessVsSmoothing record(&type);
    CReportGraphData& graph = *model.AddReportTypeData(L"goodness")->AddGraphItem();
    record.BuildGraph(model, graph);
    record.FillGraph(graph, results);
    ASSERT_EQ(graph.GetCurves().size(), 2U);
    EXPECT_THAT(graph.GetCurve(1)->GetXDataSet()->GetDoubles(),
                testing::Pointwise(testing::DoubleNear(1e-12), c.weights))
        << c.user;
    EXPECT_EQ(graph.GetCurve(0)->GetXDataSet()->GetDoubles(), graph.GetCurve(1)->GetXDataSet()->GetDoubles());
    EXPECT_EQ(Values(*graph.GetCurve(1)), c.results) << c.user;
    EXPECT_FALSE(graph.GetSubtitleItem().GetText().IsEmpty());

    // Without results both curves are empty and the progress is not given.
    record.FillGraph(graph, {});
    EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 0);
    EXPECT_EQ(graph.GetCurve(1)->GetPointCount(), 0);
    EXPECT_TRUE(graph.GetSubtitleItem().GetText().IsEmpty());
  }
}

/// Each axis of a distribution names its unit whole: per gram and width, or, for a sample without a mass, per width
/// alone, as the pore-size tables of the other methods do; never a product of the quantity and the width.
TEST_F(KernelPages, TheDistributionAxesOfASampleWithoutAMassArePerWidthAlone) {
  struct Case {
    short category;
    short quantity;
    EUnit length;
    const char* perGram;
    const char* wholeSample;
  };
  const Case cases[] = {
      {0, G::eVolumePerWidth, EUnit::Nanometer, "cm³/g·nm", "cm³/nm"},
      {0, G::eAreaPerWidth, EUnit::Nanometer, "m²/g·nm", "m²/nm"},
      {0, G::eVolumePerWidth, EUnit::Angstrom, "cm³/g·Å", "cm³/Å"},
      {0, G::eAreaPerWidth, EUnit::Angstrom, "m²/g·Å", "m²/Å"},
      {0, G::eCumulativeVolume, EUnit::Nanometer, "cm³/g", "cm³"},
      {0, G::eIncrementalArea, EUnit::Nanometer, "m²/g", "m²"},
      {0, G::eVolumePerLogWidth, EUnit::Nanometer, "cm³/g", "cm³"},
      {1, G::eAreaPerWidth, EUnit::Nanometer, "m²/g·K", "m²/K"},  // Of energies, per kelvin.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perGram);
    GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), c.length);
    const G graph(c.category, c.quantity);
    EXPECT_EQ(graph.GetUnitText(c.quantity).ToUtf8(), c.perGram);
    const WholeSampleLabels wholeSample(true);
    EXPECT_EQ(graph.GetUnitText(c.quantity).ToUtf8(), c.wholeSample);
    EXPECT_THAT(graph.GetAxisTitle(c.quantity).ToUtf8(), testing::EndsWith(std::string("(") + c.wholeSample + ")"));
  }
}

}  // namespace
