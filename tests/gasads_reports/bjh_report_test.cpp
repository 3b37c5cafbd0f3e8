#include <gmock/gmock.h>

#include <cstring>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "gasads_reports/report_options.h"
#include "gasads_reports/summary_legacy_flags.h"
#include "report_base_fixtures.h"
#include "report_model/items/graph_curve_data.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "support/environment.h"
#include "support/report_text.h"
#include "texts/bet_report.h"
#include "texts/pore_reports.h"
#include "units/base_units.h"

using namespace test;
using testing::DoubleNear;
using testing::HasSubstr;

namespace {

// Nitrogen at 77.35 K (ρ 0.0015468) in cylinders whose volume is log-normal in ln w, median 100 Å, σ 0.2, 0.5 cm³/g in
// all and 204.04 m²/g of wall, with the Harkins-Jura film; the quantities at P = 0.10 to 0.99 come from SciPy's quad.
const std::vector<double> kLogNormal = {
    46.625944,  47.548271,  48.440598,  49.308090,  50.154879,  50.984342,  51.799283,  52.602068,  53.394720,
    54.178987,  54.956406,  55.728332,  56.495979,  57.260444,  58.022724,  58.783736,  59.544331,  60.305301,
    61.067394,  61.831317,  62.597746,  63.367331,  64.140700,  64.918466,  65.701227,  66.489575,  67.284092,
    68.085362,  68.893966,  69.710488,  70.535519,  71.369656,  72.213507,  73.067693,  73.932851,  74.809633,
    75.698717,  76.600803,  77.516622,  78.446942,  79.392575,  80.354392,  81.333343,  82.330486,  83.347037,
    84.384444,  85.444508,  86.529561,  87.642751,  88.788467,  89.972981,  91.205392,  92.498994,  93.873212,
    95.356282,  96.988833,  98.828515,  100.955679, 103.479929, 106.546927, 110.344311, 115.104761, 121.103351,
    128.645500, 138.041454, 149.563978, 163.388488, 179.519914, 197.718104, 217.442350, 237.842214, 257.821137,
    276.185641, 291.864074, 304.141082, 312.825091, 318.270290, 321.226674, 322.575698, 323.073589, 323.214944,
    323.243814, 323.247685, 323.247985, 323.247996, 323.247996, 323.247996, 323.247996, 323.247996, 323.247996,
};

std::vector<std::pair<double, double>> LogNormalIsotherm() {
  std::vector<std::pair<double, double>> points;
  for (size_t k = 0; k < kLogNormal.size(); ++k)
    points.emplace_back(0.10 + 0.01 * static_cast<double>(k), kLogNormal[k]);
  return points;
}

/// The adsorption branch and then the same points retraced from the top as the desorption branch.
std::vector<std::pair<double, double>> WithDesorption() {
  std::vector<std::pair<double, double>> points = LogNormalIsotherm();
  for (int k = static_cast<int>(kLogNormal.size()) - 2; k >= 0; --k) points.push_back(points[k]);
  return points;
}

/// The four pore-size types as a sample's report list holds them.
struct PoreCatalogue : CReportListBase {
  PoreCatalogue() {
    Adopt(std::make_unique<CBJHAdReportType>(nullptr));
    Adopt(std::make_unique<CBJHDesReportType>(nullptr));
    Adopt(std::make_unique<CDHAdReportType>(nullptr));
    Adopt(std::make_unique<CDHDesReportType>(nullptr));
  }
};

class BjhReport : public testing::Test {
 protected:
  void TearDown() override { GetBaseUnits() = CBaseUnits(); }

  GAD& AddDataSet(COrdaneReportOptions& owner, const std::vector<std::pair<double, double>>& points,
                  const CStr& gas = L"N2") {
    tables.push_back(std::make_unique<CPressureTable>(IsothermTable(owner.GetReportList(), points)));
    auto* set = list.Adopt(std::make_unique<GAD>(nullptr, &owner, tables.back().get()));
    set->SetPressureTable(*tables.back());
    const int adsorption = std::min<int>(static_cast<int>(points.size()), static_cast<int>(kLogNormal.size()));
    set->SetPointCounts(adsorption, static_cast<int>(points.size()) - adsorption + 1);
    set->SetValue(GAD::DensityFactor, 0.0015468);
    set->SetAnalysisGas(gas);
    return *set;
  }

  CBJHBaseReportType& Type(ReportId id) {
    return *dynamic_cast<CBJHBaseReportType*>(options.GetReportList().FindReportType(id));
  }

  /// The mean diameter of the interval where dV/dlog(D) peaks.
  static double PeakDiameter(const SPoreSizeDistribution& distribution) {
    const auto reported = distribution.Reported();
    return std::max_element(reported.begin(), reported.end(),
                            [](const SPoreInterval& a, const SPoreInterval& b) {
                              return a.volumePerLogDiameter < b.volumePerLogDiameter;
                            })
        ->meanDiameter;
  }

  PoreCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::vector<std::unique_ptr<CPressureTable>> tables;
  GADList list;
};

// The totals and the peak come from the figures above; the peaks of the two methods fall on the intervals whose mean
// diameters an independent NumPy calculation of the two methods gives as 99.031 Å and 98.843 Å, the intervals on either
// side lying about 5 Å away.
TEST_F(BjhReport, TheLogNormalSampleGivesItsVolumeAreaAndPeak) {
  AddDataSet(options, WithDesorption());
  struct Case {
    ReportId id;
    double volume, area, peak;
  };
  for (const Case& c : {Case{report_id::BjhAdsorption, 0.50323, 204.881, 99.031},
                        Case{report_id::DhAdsorption, 0.49827, 203.787, 98.843},
                        Case{report_id::BjhDesorption, 0.50323, 204.881, 99.031},
                        Case{report_id::DhDesorption, 0.49827, 203.787, 98.843}}) {
    SCOPED_TRACE(c.id);
    CBJHBaseReportType& type = Type(c.id);
    ASSERT_TRUE(type.Calculate(list));
    EXPECT_NEAR(type.GetTotalPoreVolume().GetValue(), c.volume, 5e-4);
    EXPECT_NEAR(type.GetTotalPoreArea().GetValue(), c.area, 0.1);
    EXPECT_NEAR(PeakDiameter(*type.GetDistribution(0)), c.peak, 0.01);
    EXPECT_NEAR(type.GetAveragePoreDiameter().value_or(DPoreSize(0)).GetValue(), 4e4 * c.volume / c.area, 0.01);
  }
}

TEST_F(BjhReport, ColumnsFollowTheUsersUnitsAndTheRadiusHalvesEachSize) {
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Angstrom);
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  ASSERT_TRUE(type.Calculate(list));
  const std::vector<double> widths = type.FillColumns().at(1);
  ASSERT_FALSE(widths.empty());
  GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), EUnit::PoreRadius);
  GetBaseUnits().SetActiveUnit(SmallLength_T::Instance(), EUnit::Nanometer);
  const std::vector<double> radii = type.FillColumns().at(1);
  ASSERT_EQ(radii.size(), widths.size());
  for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(radii[i], widths[i] / 20, 1e-12);
  // Volumes are no lengths and stay as they are; the peak's x moves with the diameters.
  const std::vector<CKQPoint> curve = type.CurveValues(2, 0);
  ASSERT_EQ(curve.size(), widths.size());
  EXPECT_NEAR(curve[0].x, widths[0] / 20, 1e-12);
}

TEST_F(BjhReport, TheOptionsListingNamesThePoreSizeAsAWordInItsPhrases) {
  GetBaseUnits().SetActiveUnit(BJHPoreDim_T::Instance(), EUnit::PoreRadius);
  CBJHBaseReportType& type = Type(report_id::DhDesorption);
  type.SetColumnMode(CBJHBaseReportType::eFixedSizes);
  type.GetColumns().SetKind(3, eVolumePerLogDiameterColumn);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  type.AddOptionsList(page, model, 0, nullptr, true);
  const QStringList rows = PageRows(*page);
  // As a variable the dimension keeps its capital.
  for (const char* row :
       {"Minimum pore radius 0.8500 nm", "Maximum pore radius 150.0000 nm", "Report at Fixed pore sizes (radius)",
        "Column 1 Pore radius range", "Column 2 Average pore radius", "Column 3 Incremental pore volume",
        "Column 4 dV/dlog(Radius) pore volume"})
    EXPECT_TRUE(rows.contains(row)) << row << "\n" << rows.join('\n').toStdString();
}

TEST_F(BjhReport, TheRelativePressureColumnKeepsEachIntervalsUpperPressure) {
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  type.GetColumns().SetKind(5, eRelativePressureColumn);
  ASSERT_TRUE(type.Calculate(list));
  const auto reported = type.GetDistribution(0)->Reported();
  const std::vector<double> pressures = type.FillColumns().at(5);
  ASSERT_EQ(pressures.size(), reported.size());
  // Each value is a measured pressure, falling from row to row. Near the top of the isotherm steps open no pores of
  // their own, so the rows skip pressures there: the value of row i is not simply the pressure of point i.
  bool skips = false;
  for (size_t i = 0; i < pressures.size(); ++i) {
    const double step = (pressures[i] - 0.10) / 0.01;
    EXPECT_NEAR(step, std::round(step), 1e-6) << pressures[i];
    if (i > 0) {
      EXPECT_LT(pressures[i], pressures[i - 1]);
      skips |= pressures[i - 1] - pressures[i] > 0.015;
    }
  }
  EXPECT_TRUE(skips);
}

TEST_F(BjhReport, AtFixedSizesEachRowsCumulativeVolumeAndAreaIncludeTheRowAsAtComputedIntervals) {
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  type.SetColumnMode(CBJHBaseReportType::eFixedSizes);
  CFixedPoreTable& sizes = type.GetFixedPoreSizes();
  sizes.RemoveAll();
  for (const double size : {300.0, 150.0, 120.0, 100.0, 80.0, 60.0}) sizes.Add(CFixedPoreData(size));
  const std::array kinds{eDiameterInterval, eIncrementalVolume,    eCumulativeVolumeColumn,
                         eIncrementalArea,  eCumulativeAreaColumn, eMeanDiameter};
  for (int column = 0; column < BJHColumnArray::kCount; ++column) type.GetColumns().SetKind(column, kinds[column]);
  ASSERT_TRUE(type.Calculate(list));
  const std::vector<std::vector<double>> columns = type.FillColumns();
  ASSERT_EQ(columns.size(), 6U);
  // Five rows between the six sizes; the page shows as many rows as its shortest column has values.
  ASSERT_EQ(columns[1].size(), 5U);
  ASSERT_EQ(columns[2].size(), 5U);
  ASSERT_EQ(columns[4].size(), 5U);
  // Summed from the largest pores, each row holds its own volume and all the rows above it, as a row of computed
  // intervals does, so that the last row gives the volume down to the smallest size.
  for (size_t row = 1; row < 5; ++row) {
    EXPECT_NEAR(columns[2][row] - columns[2][row - 1], columns[1][row], 1e-12) << row;
    EXPECT_NEAR(columns[4][row] - columns[4][row - 1], columns[3][row], 1e-9) << row;
  }
  // The log-normal pores hold 0.5 Φ(ln(60/100)/0.2) = 0.00266 cm³/g below 60 Å and next to nothing above 300 Å
  // (SciPy's norm.cdf): the BJH steps find the 0.4973 cm³/g between within 0.02 cm³/g.
  EXPECT_NEAR(columns[2].back(), 0.5 - 0.00266, 0.02);
}

TEST_F(BjhReport, TheCumulativeCurveSummedFromTheSmallestPoresStandsAtEachIntervalsUpperBoundary) {
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  type.CumulativeDirection() = 1;
  ASSERT_TRUE(type.Calculate(list));
  const auto reported = type.GetDistribution(0)->Reported();
  const std::vector<CKQPoint> curve = type.CurveValues(0, 0);
  ASSERT_EQ(curve.size(), reported.size());
  // The pores below the largest boundary are all the pores; below the upper boundary of the smallest interval lies
  // that interval alone. The curve is in nm, the boundaries in Å.
  EXPECT_NEAR(curve.front().x, reported.front().upperDiameter / 10, 1e-12);
  EXPECT_NEAR(curve.front().y, type.GetTotalPoreVolume().GetValue(), 1e-12);
  EXPECT_NEAR(curve.back().x, reported.back().upperDiameter / 10, 1e-12);
  EXPECT_NEAR(curve.back().y, reported.back().volume, 1e-15);
}

TEST_F(BjhReport, KryptonWithoutAFactorFailsWithAMessageThatSaysWhatToDo) {
  AddDataSet(options, LogNormalIsotherm(), L"Kr");
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  EXPECT_FALSE(type.Calculate(list));
  const std::vector<CStr>& errors = type.GetErrors();
  ASSERT_FALSE(errors.empty());
  const bool found = std::any_of(errors.begin(), errors.end(), [](const CStr& e) { return e.StartsWith(L"1093- "); });
  EXPECT_TRUE(found);
  EXPECT_EQ(type.GetSubReportCount(), 4);  // The error page and the three default entries.
  EXPECT_EQ(type.GetReportEntry(0), CBJHBaseReportType::kErrorEntry);
}

TEST_F(BjhReport, AFailedOverlayKeepsTheSamplesResultAndDrawsAnEmptyCurveMarkedAsFailed) {
  PoreCatalogue other;
  COrdaneReportOptions overlayOptions{other, nullptr};
  AddDataSet(options, LogNormalIsotherm());
  AddDataSet(overlayOptions, {{0.1, 10}, {0.2, 20}});
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  type.GetPlotOptions(0).overlaySelection = eOverlaySamples;
  ASSERT_TRUE(type.WantsOverlays());
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_TRUE(type.HasFailed(1));
  EXPECT_EQ(type.GetReportEntry(0), CBJHBaseReportType::kErrorEntry);

  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(2, model, page, list, nullptr));
  ASSERT_NE(graph, nullptr);
  ASSERT_EQ(graph->GetCurves().size(), 2U);
  EXPECT_GT(graph->GetCurve(0)->GetPointCount(), 10);
  EXPECT_EQ(graph->GetCurve(1)->GetPointCount(), 0);
  EXPECT_TRUE(graph->GetCurve(1)->GetName().StartsWith(CStr(text::FailedDataSetPrefix)));
}

TEST_F(BjhReport, EntriesFollowTheSelectedItemsAndNumberRepeatedTitles) {
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  for (int item = 0; item < 7; ++item) type.SetReportFlag(item, item == 0 || item == 2 || item == 5);
  EXPECT_EQ(type.GetSubReportCount(), 3);
  EXPECT_EQ(type.GetReportEntry(0), 0);
  EXPECT_EQ(type.GetReportEntry(1), 2);
  EXPECT_EQ(type.GetReportEntry(2), 5);
  EXPECT_EQ(type.GetReportEntry(3), CBJHBaseReportType::kErrorEntry);

  type.GetPlotOptions(4).quantity = type.GetPlotOptions(1).quantity;
  EXPECT_EQ(type.GetOutputTitle(1), type.MakeTitle(type.GetPlotOptions(1).GetTitleKind()));
  EXPECT_EQ(type.GetOutputTitle(2), type.GetOutputTitle(1) + L" 2");
}

TEST_F(BjhReport, ValidationTestsTheHighestPressureOfEitherBranch) {
  // Desorption pages get both branches; the first point of those lies at the bottom of the isotherm.
  AddDataSet(options, WithDesorption());
  EXPECT_FALSE(Type(report_id::BjhDesorption).FailsValidation(list));
  // The adsorption branch has points from 0.40 to 0.45, which warns.
  EXPECT_TRUE(Type(report_id::BjhAdsorption).FailsValidation(list));
  Type(report_id::BjhAdsorption).GetPressureRange().Set(0.5, 0.995, true);
  EXPECT_FALSE(Type(report_id::BjhAdsorption).FailsValidation(list));
  Type(report_id::BjhAdsorption).GetPressureRange().Set(0.5, 0.9, true);
  EXPECT_TRUE(Type(report_id::BjhAdsorption).FailsValidation(list));
}

TEST_F(BjhReport, ScriptsReceiveTheIncrementalDistributionAtTheLowerBoundaries) {
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::DhAdsorption);
  ASSERT_TRUE(type.Calculate(list));
  SScriptDataSeries series;
  type.AppendScriptData(series, 0);
  const auto reported = type.GetDistribution(0)->Reported();
  ASSERT_EQ(series.x.size(), reported.size());
  double sum = 0;
  for (double v : series.y) sum += v;
  EXPECT_NEAR(sum, 0.49827, 5e-4);
  EXPECT_DOUBLE_EQ(series.x.front(), reported.front().lowerDiameter);
  SScriptDataSeries none;
  type.AppendScriptData(none, 26);
  EXPECT_TRUE(none.x.empty());
}

}  // namespace

namespace {

/// A plot record as stored: its version, the plot settings, the overlay, the linear switch and, from version 2, the
/// quantity.
void WritePlot(ByteWriter& out, int version, int quantity) {
  out.U8(static_cast<uint8_t>(version));
  for (int flag = 0; flag < 5; ++flag) out.U16(flag < 4 ? 1 : 0);
  for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{1.0, 1000.0}}) {
    out.U16(2);  // Each corner point carries a version word.
    out.F64(x);
    out.F64(y);
  }
  out.U16(0);
  out.U16(0);
  if (version >= 2) out.U16(static_cast<uint16_t>(quantity));
}

/// The record of a default BJH or D-H type as `version` stores it, field by field.
Bytes OldRecord(CBJHBaseReportType& type, int version, const std::array<uint16_t, 8>& oldKinds = {}) {
  const bool dh = !type.IsBJH();
  ByteWriter out;
  out.U8(static_cast<uint8_t>(version));
  type.CReportTypeBase::WriteData(out);
  out.U16(1);
  out.Write(HalseyEquation(-5, 3.54, 0.333), HarkinsEquation(13.99, 0.034, 0.5));
  if (dh || version >= 4)
    out.Write(type.GetThickness().carbonBlack, type.GetThickness().broekhoffDeBoer, type.GetThickness().userDefined);
  if (dh || version >= 5) out.Write(type.GetThickness().krukJaroniecSayari);
  out.F64(20);
  out.F64(2500);
  if (!dh || version >= 7) out.F64(0.25);
  for (int item = 0; item < 8; ++item) out.U16(item == 0 || item == 4 ? 1 : 0);
  out.U16(0);  // Fixed sizes.
  if (dh || version >= 2) out.U16(1);
  if ((dh && version >= 7) || (!dh && version >= 5)) out.U16(1);
  if ((dh && version >= 2) || (!dh && version >= 6)) out.U16(1);
  out.U8(1);  // The fixed sizes 20 and 8: count, reserved word, the default element, the elements.
  out.U16(2);
  out.U16(0);
  for (double size : {0.0, 20.0, 8.0}) out.F64(size);
  out.Write(type.GetAdsorptiveTable());
  out.U8(1);
  for (uint16_t kind : {11, 1, 3, 5, 7, 9}) out.U16(kind);
  for (int plot = 0; plot < 6; ++plot) WritePlot(out, 2, plot == 5 ? 9 : plot + 2);
  if (dh || version >= 3) out.Write(CPressureRange(0.2, 0.9, true));
  if ((dh && version <= 2) || (!dh && version >= 3 && version <= 6)) out.Write(oldKinds);
  return out.Take();
}

}  // namespace

TEST_F(BjhReport, TheRecordIsWrittenFieldByFieldAndReadBack) {
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  const Bytes current = OldRecord(type, 7);
  ByteReader in(current);
  ASSERT_TRUE(type.Read(in));
  EXPECT_EQ(in.Remaining(), 0U);
  // A stored plot kind beyond the quantities goes back to the plot's own.
  EXPECT_EQ(type.GetPlotOptions(5).quantity, 7);
  EXPECT_EQ(type.GetCorrection(), 1);
  EXPECT_TRUE(type.GetCumulativeFromSmallest());
  EXPECT_DOUBLE_EQ(type.GetFraction(), 0.25);
  EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 0.2);
  EXPECT_EQ(type.GetFixedPoreSizes().GetCount(), 2);
  EXPECT_TRUE(type.GetReportFlag(4));
  EXPECT_FALSE(type.GetReportFlag(1));

  type.GetPlotOptions(5).quantity = 9;  // So that the written record is the one above.
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  EXPECT_EQ(out.Data(), current);
}

TEST_F(BjhReport, OlderRecordsReadWithTheDefaultsOfWhatTheyLack) {
  {
    SCOPED_TRACE("BJH version 1");
    CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
    type.SetCorrection(0);
    const Bytes record = OldRecord(type, 1);
    ByteReader in(record);
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(type.GetCorrection(), CBJHBaseReportType::eFilmRing);
    EXPECT_FALSE(type.GetCumulativeFromSmallest());
    EXPECT_DOUBLE_EQ(type.GetPressureRange().GetFrom(), 0.1);
    EXPECT_DOUBLE_EQ(type.GetPressureRange().GetTo(), 0.995);
    EXPECT_DOUBLE_EQ(type.GetMinPoreSize().GetValue(), 20);
  }
  {
    SCOPED_TRACE("BJH version 4, with the old plot kinds");
    CBJHBaseReportType& type = Type(report_id::BjhDesorption);
    const Bytes record = OldRecord(type, 4, {0, 3, 0, 0, 0, 0, 2, 0});
    ByteReader in(record);
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(type.GetPlotOptions(1).quantity, 4);
    EXPECT_EQ(type.GetPlotOptions(0).quantity, 2);
  }
  {
    SCOPED_TRACE("D-H version 6, without fraction and correction");
    CBJHBaseReportType& type = Type(report_id::DhAdsorption);
    type.SetFraction(0.5);
    type.SetCorrection(0);
    const Bytes record = OldRecord(type, 6);
    ByteReader in(record);
    ASSERT_TRUE(type.Read(in));
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(type.GetCorrection(), CBJHBaseReportType::eFilmRing);
    EXPECT_DOUBLE_EQ(type.GetFraction(), 0);  // Dollimore-Heal has none, whatever is stored.
    EXPECT_TRUE(type.GetCumulativeFromSmallest());
  }
}

TEST_F(BjhReport, ColumnKindsBeyondTheTableReadAsNone) {
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  type.GetColumns().SetKind(2, 40);
  EXPECT_EQ(type.GetColumns().GetKind(2), 0);
  EXPECT_EQ(type.GetColumns().GetKind(6), 0);
  EXPECT_TRUE(type.MakeColumnHeader(40).IsEmpty());
}

namespace {

void PutFloat(Bytes& record, size_t offset, float value) { std::memcpy(record.data() + offset, &value, sizeof value); }
void PutShort(Bytes& record, size_t offset, int16_t value) {
  std::memcpy(record.data() + offset, &value, sizeof value);
}

}  // namespace

TEST_F(BjhReport, TheShortLegacyRecordGivesCurveRangeColumnsAndPlots) {
  Bytes record(300, 0);
  const size_t b = 132;
  record[b] = 1;  // Harkins-Jura.
  PutFloat(record, b + 1, 14.5F);
  PutFloat(record, b + 5, 0.04F);
  PutFloat(record, b + 9, 0.45F);
  PutFloat(record, b + 14, 15);
  PutFloat(record, b + 18, 2000);
  PutFloat(record, b + 22, 0.5F);
  record[b + 26] = 1;
  record[b + 30] = 10;
  record[b + 31] = 10;      // Only column 0 turns the old interval code into the interval.
  record[b + 36 + 20] = 1;  // Plot 2 on, linear, with a fixed x range.
  record[b + 36 + 20 + 1] = 1;
  PutFloat(record, b + 36 + 20 + 2, 20);
  PutFloat(record, b + 36 + 20 + 6, 200);
  record[33] = 1;

  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  const HalseyEquation halsey = type.GetThickness().halsey;
  type.ImportLegacyOptions(catalogue, record, CStr(L"N2"));
  const HarkinsEquation& harkins = type.GetThickness().harkinsJura;
  EXPECT_EQ(type.GetThicknessSelection(), Equation::eHarkinsJura);
  EXPECT_FLOAT_EQ(static_cast<float>(harkins.GetCoefficient(0)), 14.5F);
  EXPECT_FLOAT_EQ(static_cast<float>(harkins.GetCoefficient(1)), 0.04F);
  EXPECT_FLOAT_EQ(static_cast<float>(harkins.GetCoefficient(2)), 0.45F);
  EXPECT_EQ(type.GetThickness().halsey.GetCoefficient(0), halsey.GetCoefficient(0));
  EXPECT_DOUBLE_EQ(type.GetMinPoreSize().GetValue(), 15);
  EXPECT_DOUBLE_EQ(type.GetFraction(), 0.5);
  EXPECT_EQ(type.GetColumns().GetKind(0), eDiameterInterval);
  EXPECT_EQ(type.GetColumns().GetKind(1), eRelativePressureColumn);
  EXPECT_TRUE(type.GetReportFlag(2));
  EXPECT_TRUE(type.GetReportFlag(7));
  EXPECT_TRUE(type.GetPlotOptions(1).xLinear);
  EXPECT_FALSE(type.GetPlotOptions(1).autoX);
  EXPECT_DOUBLE_EQ(type.GetPlotOptions(1).upper.x, 200);

  // With the Halsey code the first two floats change places.
  record[b] = 0;
  type.ImportLegacyOptions(catalogue, record, CStr(L"N2"));
  EXPECT_FLOAT_EQ(static_cast<float>(type.GetThickness().halsey.GetCoefficient(0)), 0.04F);
  EXPECT_FLOAT_EQ(static_cast<float>(type.GetThickness().halsey.GetCoefficient(1)), 14.5F);

  // Dollimore-Heal takes nothing.
  CBJHBaseReportType& dh = Type(report_id::DhAdsorption);
  dh.ImportLegacyOptions(catalogue, record, CStr(L"N2"));
  EXPECT_DOUBLE_EQ(dh.GetMinPoreSize().GetValue(), 17);
}

TEST_F(BjhReport, TheLongLegacyRecordNegatesHalseysFirstCoefficientAndSelectsPlotsByBranch) {
  Bytes record(8500, 0);
  PutFloat(record, 8350, 18);
  PutFloat(record, 8354, 1500);
  record[8358] = 1;  // Halsey.
  PutFloat(record, 8360, 3.54F);
  PutFloat(record, 8364, 5);
  PutFloat(record, 8368, 0.333F);
  PutShort(record, 8478, 1);  // Adsorption plot 2.
  PutShort(record, 8490, 1);  // Desorption plot 2.
  PutShort(record, 8492, 1);  // Desorption plot 6.

  CBJHBaseReportType& adsorption = Type(report_id::BjhAdsorption);
  adsorption.ImportLegacyOptions(catalogue, record);
  EXPECT_FLOAT_EQ(static_cast<float>(adsorption.GetThickness().halsey.GetCoefficient(0)), -5.0F);
  EXPECT_FLOAT_EQ(static_cast<float>(adsorption.GetThickness().halsey.GetCoefficient(1)), 3.54F);
  EXPECT_EQ(adsorption.GetThicknessSelection(), Equation::eHalsey);
  EXPECT_DOUBLE_EQ(adsorption.GetMaxPoreSize().GetValue(), 1500);
  std::vector<bool> flags;
  for (int item = 0; item < 8; ++item) flags.push_back(adsorption.GetReportFlag(item));
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, false, false, false, true}));

  CBJHBaseReportType& desorption = Type(report_id::BjhDesorption);
  desorption.ImportLegacyOptions(catalogue, record);
  flags.clear();
  for (int item = 0; item < 8; ++item) flags.push_back(desorption.GetReportFlag(item));
  EXPECT_EQ(flags, (std::vector<bool>{true, false, true, false, false, false, true, true}));
}

namespace {

TEST_F(BjhReport, TheInteractiveGraphPairsTheCumulativeAndTheDifferentialCurveOfEachSample) {
  AddDataSet(options, LogNormalIsotherm());
  CBJHBaseReportType& type = Type(report_id::BjhAdsorption);
  ASSERT_TRUE(type.Calculate(list));
  CReportModel model;
  CReportGraphData& graph = *model.AddReportTypeData(L"page")->AddGraphItem();
  type.BuildInteractiveGraph(true, model, graph, list);
  ASSERT_EQ(graph.GetCurves().size(), 2U);
  EXPECT_EQ(graph.GetCurve(0)->GetYAxisId(), kYAxisId);
  EXPECT_EQ(graph.GetCurve(1)->GetYAxisId(), kSecondYAxisId);
  type.FillInteractiveGraph(true, graph, list);
  const int intervals = static_cast<int>(type.GetDistribution(0)->Reported().size());
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), intervals);
  EXPECT_EQ(graph.GetCurve(1)->GetPointCount(), intervals);
  // The cumulative curve ends at the total volume.
  EXPECT_NEAR(graph.GetCurve(0)->GetYDataSet()->GetMaximum(), type.GetTotalPoreVolume().GetValue(), 1e-12);
}

TEST_F(BjhReport, AnOldSelectionReachesTheSummaryOnlyWithTheStoredFlag) {
  CSummaryLegacyFlags::Clear();
  CBJHBaseReportType& adsorption = Type(report_id::BjhAdsorption);
  adsorption.SetReportFlag(7, true);
  ByteWriter out;
  ASSERT_TRUE(adsorption.Write(out));
  ByteReader in(out.Data());
  ASSERT_TRUE(adsorption.Read(in));
  EXPECT_TRUE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::A, 3));
  EXPECT_FALSE(CSummaryLegacyFlags::Get(CSummaryLegacyFlags::A, 4));
  EXPECT_FALSE(CSummaryLegacyFlags::IsSelected(3));
  adsorption.NoteOldSelection(true);
  EXPECT_TRUE(CSummaryLegacyFlags::IsSelected(3));
  CSummaryLegacyFlags::Clear();
}

}  // namespace

TEST_F(BjhReport, ThePrintedVolumePlotsOverlayImportedPoreDataWithoutAPointBetweenEqualSizes) {
  // Cumulative 0.10, 0.30, 0.35 and 0.50 cm³/g at falling sizes in nm, one size repeated. NumPy: with d the sizes and v
  // the volumes, m = -diff(d) > 0; x = ((d[:-1] + d[1:]) / 2)[m], dV/dD = (diff(v) / -diff(d))[m] and
  // dV/dlog D = (diff(v) / log10(d[:-1] / d[1:]))[m].
  struct Case {
    std::vector<double> sizes;
    std::vector<double> perWidth;
    std::vector<double> perLogWidth;
  };
  const Case cases[] = {
      {{30, 10, 10, 5}, {0.01, 0.03}, {0.41918065, 0.49828921}},
      {{30, 30, 10, 5}, {0.0025, 0.03}, {0.10479516, 0.49828921}},
      {{30, 10, 5, 5}, {0.01, 0.01}, {0.41918065, 0.16609640}},
  };
  ASSERT_EQ(GetBaseUnits().GetUnitsLabel(SmallLength_T::Instance()), L"nm");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.sizes));
    PoreCatalogue types;
    CReportOptionsSubset poreOptions{types, nullptr};
    std::vector<double> angstrom;
    for (double size : c.sizes) angstrom.push_back(10 * size);
    poreOptions.GetImportedPoreData().push_back({angstrom, {0.10, 0.20, 0.05, 0.15}, L"Mercury"});
    const auto points = LogNormalIsotherm();
    CPressureTable table = IsothermTable(poreOptions.GetReportList(), points);
    GADList sets;
    GAD& set = *sets.Adopt(std::make_unique<GAD>(nullptr, &poreOptions, &table));
    set.SetPressureTable(table);
    set.SetPointCounts(static_cast<int>(points.size()), 1);
    set.SetValue(GAD::DensityFactor, 0.0015468);
    set.SetAnalysisGas(L"N2");
    auto& type =
        dynamic_cast<CBJHBaseReportType&>(*poreOptions.GetReportList().FindReportType(report_id::BjhAdsorption));
    for (int item = 0; item < 7; ++item) type.SetReportFlag(item, item >= 1 && item <= 3);
    for (int plot = 0; plot < 3; ++plot) type.GetPlotOptions(plot).overlaySelection = eOverlayImported;
    ASSERT_TRUE(type.Calculate(sets));

    const auto imported = [&](int output) {
      CReportModel model;
      const auto* graph = dynamic_cast<CReportGraphData*>(
          type.BuildReport(output, model, model.AddReportTypeData(L"page"), sets, nullptr));
      EXPECT_NE(graph, nullptr);
      EXPECT_EQ(graph ? graph->GetCurves().size() : 0U, 2U);
      if (!graph || graph->GetCurves().size() < 2) return std::pair<std::vector<double>, std::vector<double>>{};
      EXPECT_EQ(graph->GetCurve(1)->GetName(), L"Mercury");
      return std::pair{graph->GetCurve(1)->GetXDataSet()->GetDoubles(),
                       graph->GetCurve(1)->GetYDataSet()->GetDoubles()};
    };
    const auto [cumulativeX, cumulative] = imported(0);
    EXPECT_EQ(cumulativeX, c.sizes);
    EXPECT_THAT(cumulative, testing::Pointwise(DoubleNear(1e-12), {0.10, 0.30, 0.35, 0.50}));
    const auto [perWidthX, perWidth] = imported(1);
    EXPECT_THAT(perWidthX, testing::Pointwise(DoubleNear(1e-12), {20.0, 7.5}));
    EXPECT_THAT(perWidth, testing::Pointwise(DoubleNear(1e-12), c.perWidth));
    const auto [perLogX, perLog] = imported(2);
    EXPECT_THAT(perLogX, testing::Pointwise(DoubleNear(1e-12), {20.0, 7.5}));
    EXPECT_THAT(perLog, testing::Pointwise(DoubleNear(1e-8), c.perLogWidth));
  }
}
