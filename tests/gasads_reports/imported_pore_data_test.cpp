#include "gasads_reports/pores/imported_pore_data.h"

#include <gmock/gmock.h>

#include <sstream>

#include "gasads_reports/pores/imported_pore_data_parser.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/report_model.h"
#include "support/environment.h"
#include "units/base_units.h"

namespace {

using test::Hex;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;

std::vector<double> Values(const CDoubleArray& array) { return {array.begin(), array.end()}; }

const CImportedPoreDataSet kSet{{100, 50, 20}, {0.1, 0.2, 0.3}, L"Hg"};

// A and B of the simple format, with a CR LF file's line ends.
const char* const kTwoSets =
    "A (nm, cm3/g, cumulative)\r\n2 0.1\r\n5, 0.3\r\n10\t0.6\r\n\r\nB (A, ml/g, incremental)\r\n100 0.2\r\n50 0.1";

struct Parsed {
  CImportedPoreDataSetList list;
  CStr report;
  EPoreImportStatus status;
};

template <class Parser = CImportedPoreDataParser>
Parsed Parse(const std::string& text, CImportedPoreDataSetList list = {}) {
  Parsed parsed{std::move(list), {}, {}};
  std::istringstream in(text);
  parsed.status = Parser().Parse(in, parsed.list, parsed.report, L"pores.TXT");
  return parsed;
}

class ImportedPoreData : public testing::Test {
 protected:
  void SetUp() override { GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer); }
};

}  // namespace

TEST_F(ImportedPoreData, GivesTheCurveOfEachKind) {
  CDoubleArray x;
  CDoubleArray y;
  ASSERT_TRUE(kSet.GetCurve(x, y, 0, false, 0));
  EXPECT_THAT(Values(y), Pointwise(DoubleNear(1e-12), {0.6, 0.5, 0.3}));
  ASSERT_TRUE(kSet.GetCurve(x, y, 3, true, 0));
  EXPECT_THAT(Values(x), ElementsAre(75, 35));
  EXPECT_THAT(Values(y), Pointwise(DoubleNear(1e-6), {0.664386, 0.753882}));
  EXPECT_FALSE(kSet.GetCurve(x, y, 4, true, 0));
  EXPECT_FALSE(CImportedPoreDataSet().GetCurve(x, y, 0, true, 0));

  CReportModel model;
  CRSGraphCurveData curve;
  curve.SetXDataSet(model.AddDataSetColumn(), 0);
  curve.SetYDataSet(model.AddDataSetColumn(), 1);
  kSet.AddToCurve(curve, SCurveKind::FromBJHPlot(1), true, false);
  EXPECT_THAT(curve.GetXDataSet()->GetDoubles(), ElementsAre(7.5, 3.5));
  // 0.2 cm³/g over 50 Å and 0.3 over 30 Å, per nm as the widths are shown.
  EXPECT_THAT(curve.GetYDataSet()->GetDoubles(), Pointwise(DoubleNear(1e-12), {0.04, 0.1}));
  kSet.AddToCurve(curve, SCurveKind::FromDFTPlot(8), true, false);
  EXPECT_EQ(curve.GetPointCount(), 0);
}

TEST_F(ImportedPoreData, NamesTheCurveOfEachPlot) {
  using enum EDistributionCurve;
  struct Case {
    SCurveKind kind;
    EDistributionCurve curve;
  };
  const Case cases[] = {
      {SCurveKind(2), PerDiameter},
      {SCurveKind(7), None},
      {SCurveKind::FromDifferential(1), PerDiameter},
      {SCurveKind::FromDifferential(2), None},
      {SCurveKind::FromBJHPlot(2), PerLogDiameter},
      {SCurveKind::FromBJHPlot(3), None},
      {SCurveKind::FromDFTPlot(5), Cumulative},
      {SCurveKind::FromDFTPlot(6), Increments},
      {SCurveKind::FromDFTPlot(7), PerLogDiameter},
      {SCurveKind::FromDFTPlot(10), PerDiameter},
      {SCurveKind::FromDFTPlot(8), None},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind.curve, c.curve);
}

TEST_F(ImportedPoreData, StoresNamesSizesAndVolumes) {
  const Bytes stored =
      Hex("01 E0 0100 04000000 4100 0000 02000000 0000000000005940 0000000000004940"
          " 02000000 9a9999999999c93f 9a9999999999b93f");
  const CImportedPoreDataSet set({100, 50}, {0.2, 0.1}, L"A");
  EXPECT_EQ(test::BytesOf(set), stored);

  CImportedPoreDataSetList list;
  for (int i = 0; i < 25; ++i) list.push_back(set);
  Bytes full = test::BytesOf(list);
  ASSERT_EQ(full.size(), 1 + 4 + 25 * stored.size());
  EXPECT_EQ(full[1], 25);
  CImportedPoreDataSetList read;
  ASSERT_TRUE(test::ReadAll(read, full));
  ASSERT_EQ(read.size(), 25u);
  EXPECT_EQ(Values(read[24].GetVolumes()), Values(set.GetVolumes()));

  full[1] = 26;
  full.insert(full.end(), stored.begin(), stored.end());
  EXPECT_FALSE(test::ReadAll(read, full));
  EXPECT_TRUE(read.empty());
}

TEST_F(ImportedPoreData, ReadsTheSimpleFormat) {
  const Parsed parsed = Parse(kTwoSets);
  EXPECT_EQ(parsed.status, EPoreImportStatus::Last);
  EXPECT_TRUE(parsed.report.IsEmpty()) << parsed.report;
  ASSERT_EQ(parsed.list.size(), 2u);
  EXPECT_EQ(parsed.list[0].GetName(), L"A");
  EXPECT_THAT(Values(parsed.list[0].GetSizes()), Pointwise(DoubleNear(1e-12), {100, 50, 20}));
  EXPECT_THAT(Values(parsed.list[0].GetVolumes()), Pointwise(DoubleNear(1e-12), {0.3, 0.2, 0.1}));
  EXPECT_THAT(Values(parsed.list[1].GetSizes()), ElementsAre(100, 50));
  EXPECT_THAT(Values(parsed.list[1].GetVolumes()), ElementsAre(0.2, 0.1));
}

TEST_F(ImportedPoreData, RefusesWhatItCannotTakeAndSaysWhy) {
  struct Case {
    const char* text;
    EPoreImportStatus status;
    size_t sets;
    const char* reason;
  };
  const Case cases[] = {
      {"One (nm, cm3/g, incremental)\n5 0.1\nTwo (nm, cm3/g, incremental)\n5 0.1\n6 0.2\n", EPoreImportStatus::Last, 1,
       "Data set 1: not imported. It has fewer than two points."},
      {"x (nm, cm3/g, incremental)\n2 0.1\n5 0.2\n4 0.3\n", EPoreImportStatus::SizesUnordered, 0, "rise nor fall"},
      {"x (NM, Ml/G, incremental)\n2 0.1\n5 0.2\n", EPoreImportStatus::Last, 1, nullptr},
      {"x (µm, cm3/g, incremental)\n2 0.1\n5 0.2\n", EPoreImportStatus::BadSizeUnit, 0, "No heading"},
      {"x (nm, mm3/g, incremental)\n2 0.1\n5 0.2\n", EPoreImportStatus::BadVolumeUnit, 0, "No heading"},
      {"x (nm, cm3/g, total)\n2 0.1\n5 0.2\n", EPoreImportStatus::BadDataKind, 0, "No heading"},
      {"x (nm, cm3/g, cumulative)\n2 0.1\n5 0.1\n6 0.2\n", EPoreImportStatus::VolumesUnordered, 0, "cumulative"},
      // A comma in the name comes before the last opening parenthesis, so the line is no heading.
      {"x, y (nm, cm3/g, incremental)\n2 0.1\n5 0.2\n", EPoreImportStatus::NoHeader, 0, "No heading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Parsed parsed = Parse(c.text);
    EXPECT_EQ(parsed.status, c.status);
    EXPECT_EQ(parsed.list.size(), c.sets);
    if (c.reason) {
      EXPECT_THAT(parsed.report.ToUtf8(), HasSubstr(c.reason));
      EXPECT_THAT(parsed.report.ToUtf8(), HasSubstr("pores.TXT"));
      EXPECT_THAT(parsed.report.ToUtf8(), HasSubstr("Mercury intrusion (nm, cm3/g, cumulative)"));
    } else {
      EXPECT_TRUE(parsed.report.IsEmpty()) << parsed.report;
    }
  }
}

TEST_F(ImportedPoreData, TakesRepeatedSizesAndNamesTheirLines) {
  // Sizes that repeat never rise, so the sets are taken; the report names each repeat by the line of the text that
  // holds it (the headings are lines 1 and 6, line 8 holds no pair) and says that no derivative lies there.
  const Parsed parsed = Parse(
      "A (nm, cm3/g, incremental)\n5 0.1\n5 0.2\n3 0.3\n\nB (A, ml/g, incremental)\n100 0.2\nnote\n100 0.1\n50 0.1\n"
      "50 0.3\n");
  EXPECT_EQ(parsed.status, EPoreImportStatus::Last);
  ASSERT_EQ(parsed.list.size(), 2u);
  EXPECT_THAT(Values(parsed.list[0].GetSizes()), ElementsAre(50, 50, 30));
  EXPECT_THAT(Values(parsed.list[1].GetSizes()), ElementsAre(100, 100, 50, 50));
  const std::string report = parsed.report.ToUtf8();
  EXPECT_THAT(report, HasSubstr("pores.TXT"));
  EXPECT_THAT(report, HasSubstr("Data set 1: imported.\nData set 1: the pore size 5 nm on line 3 repeats"));
  EXPECT_THAT(report, HasSubstr("Data set 2: imported.\nData set 2: pore sizes repeat the size before them on lines 9, "
                                "11, the first of them 100 A on line 9."));
  // Nothing was refused, so the report asks for no correction.
  EXPECT_THAT(report, testing::Not(HasSubstr("Correct the text")));

  // A cumulative set with a repeat, as a porosimeter export pastes it.
  const Parsed pasted = Parse<CIntrusaParser>(
      "Intrusion for Cycle 1\nMean Diameter (nm)  Cumulative Intrusion (mL/g)\n30 0.1\n10 0.3\n10 0.35\n5 0.6\n");
  ASSERT_EQ(pasted.list.size(), 1u);
  EXPECT_THAT(pasted.report.ToUtf8(), HasSubstr("the pore size 10 nm on line 5 repeats"));
  EXPECT_TRUE(Parse(kTwoSets).report.IsEmpty());
}

TEST_F(ImportedPoreData, KeepsTheFirstTenThousandPairsOfALongSet) {
  std::string text = "long (A, cm3/g, incremental)\n";
  for (int i = 0; i < 10001; ++i) text += std::to_string(20000 - i) + " 0.001\n";
  const Parsed parsed = Parse(text);
  ASSERT_EQ(parsed.list.size(), 1u);
  EXPECT_EQ(parsed.list[0].GetSizes().GetCount(), 10000);
  EXPECT_THAT(parsed.report.ToUtf8(), HasSubstr("the first 10,000 were imported"));
}

TEST_F(ImportedPoreData, StopsAtTwentyFiveSets) {
  CImportedPoreDataSetList list;
  for (int i = 0; i < 24; ++i) list.push_back(kSet);
  const Parsed parsed = Parse(kTwoSets, list);
  EXPECT_EQ(parsed.list.size(), 25u);
  EXPECT_THAT(parsed.report.ToUtf8(), HasSubstr("No more than 25 data sets"));
  const Parsed none = Parse(kTwoSets, parsed.list);
  EXPECT_EQ(none.list.size(), 25u);
  EXPECT_EQ(none.status, EPoreImportStatus::ReadFailed);
}

TEST_F(ImportedPoreData, ReadsAPorosimeterExport) {
  const std::string text =
      "Sample: rock 12\n"
      "Intrusion Data Summary\n"
      "Tabular Report: Intrusion for Cycle 1\n"
      "   Mean Diameter (nm)    Cumulative Intrusion (mL/g)\n"
      "   1000.0   0.010\n"
      "    100.0   0.050\n"
      "     10.0   0.150\n";
  const Parsed parsed = Parse<CIntrusaParser>(text);
  EXPECT_EQ(parsed.status, EPoreImportStatus::Last);
  ASSERT_EQ(parsed.list.size(), 1u);
  EXPECT_EQ(parsed.list[0].GetName(), L"Intrusion");
  EXPECT_THAT(Values(parsed.list[0].GetSizes()), ElementsAre(10000, 1000, 100));
  EXPECT_THAT(Values(parsed.list[0].GetVolumes()), Pointwise(DoubleNear(1e-12), {0.01, 0.04, 0.1}));

  std::string radius = text;
  radius.replace(radius.find("Mean Diameter"), 13, "Mean Radius");
  const Parsed doubled = Parse<CIntrusaParser>(radius);
  ASSERT_EQ(doubled.list.size(), 1u);
  EXPECT_EQ(doubled.list[0].GetSizes()[0], 20000);

  std::string both = text;
  both.replace(both.find("Mean Diameter"), 13, "Radius Diameter");
  EXPECT_EQ(Parse<CIntrusaParser>(both).status, EPoreImportStatus::NoHeader);
  EXPECT_THAT(Parse<CIntrusaParser>(both).report.ToUtf8(), HasSubstr("porosimeter report export"));
}
