#include <gmock/gmock.h>

#include <QString>
#include <filesystem>
#include <limits>

#include "gasads_reports/kernels/kernel_report_type.h"
#include "gasads_reports/kernels/model_file.h"
#include "gasads_reports/kernels/model_list.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "report_base_fixtures.h"
#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "report_model/script_data_series.h"
#include "support/captured_messages.h"
#include "support/kernel_samples.h"
#include "support/report_text.h"
#include "texts/kernel_reports.h"

using namespace test;

namespace {

struct KernelCatalogue : CReportListBase {
  KernelCatalogue() {
    Adopt(std::make_unique<CDFTDualModelReportType>(nullptr));
    Adopt(std::make_unique<CDFTPoreSizeReportType>(nullptr));
    Adopt(std::make_unique<CDFTSurfaceEnergyReportType>(nullptr));
  }
};

class KernelReport : public testing::Test {
 protected:
  KernelReport() {
    std::filesystem::copy(ToUtf8(ShippedDataFolder()) + "home/models", ToUtf8(HomeFolder()) + "models");
    CDFTModelID::Init();
  }

  GAD& AddDataSet(const PointTable& points, double temperature = 77.35, const CStr& gas = L"N2",
                  GADList* to = nullptr) {
    std::vector<std::pair<double, double>> pairs;
    for (const CKQPoint& point : points) pairs.emplace_back(point.x, point.y);
    tables.push_back(std::make_unique<CPressureTable>(IsothermTable(options.GetReportList(), pairs)));
    auto* set = (to ? *to : list).Adopt(std::make_unique<GAD>(nullptr, &options, tables.back().get()));
    set->SetPressureTable(*tables.back());
    set->SetPointCounts(points.GetCount(), 0);
    set->SetValue(GAD::DensityFactor, 0.0015468);
    set->SetValue(GAD::AnalysisTemperature, temperature);
    set->SetAnalysisGas(gas);
    return *set;
  }

  template <class Type = CDFTReportType>
  Type& Report(ReportId id) {
    return *dynamic_cast<Type*>(options.GetReportList().FindReportType(id));
  }
  /// The pore-size type, set to fit with the cylinder kernel.
  CDFTReportType& PoreSize() {
    CDFTReportType& type = Report(report_id::DftPoreSize);
    type.GetModelID() = CDFTModelID(0, 0, 1, 77.35, L"N2", L"N2 Kelvin cylinder", L"", L"");
    return type;
  }

  KernelCatalogue catalogue;
  COrdaneReportOptions options{catalogue, nullptr};
  std::vector<std::unique_ptr<CPressureTable>> tables;
  GADList list;
};

TEST_F(KernelReport, SampleSGivesItsVolumeAndAreaOnEveryPage) {
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  ASSERT_TRUE(type.Calculate(list));
  ASSERT_TRUE(type.HasFirstResult());
  EXPECT_FALSE(type.HasFailure());
  EXPECT_NEAR(type.GetTotalPoreVolume().GetValue(), 0.500, 0.0025);
  EXPECT_NEAR(type.GetTotalSurfaceArea().GetValue(), 204.04, 1.02);
  EXPECT_EQ(type.GetSubReportCount(), 12);
  EXPECT_EQ(type.GetOutputTitle(0), CStr(text::DftPoreSizeTitle) + L" " + CStr(text::KernelResultTableName));

  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  auto* table = dynamic_cast<CReportTableData*>(type.BuildReport(0, model, page, list, nullptr));
  ASSERT_NE(table, nullptr);
  const std::string text = TextOf(*page);
  // The kernel's own name and title, not the identifier's defaults.
  EXPECT_THAT(text, testing::HasSubstr("Classical model, not DFT"));
  EXPECT_THAT(text, testing::HasSubstr("N2 Kelvin cylinder"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("Invalid")));

  for (int output = 2; output < 10; ++output) {
    auto* graph = dynamic_cast<CReportGraphData*>(type.BuildReport(output, model, page, list, nullptr));
    ASSERT_NE(graph, nullptr) << output;
    EXPECT_GT(graph->GetCurve(0)->GetPointCount(), 10) << output;
  }
  auto* goodness = dynamic_cast<CReportGraphData*>(type.BuildReport(10, model, page, list, nullptr));
  ASSERT_NE(goodness, nullptr);
  EXPECT_EQ(goodness->GetCurves().size(), 2U);

  SScriptDataSeries series;
  type.AppendScriptData(series, 0);
  EXPECT_EQ(series.x.size(), static_cast<std::size_t>(type.GetResult(0)->GetWidthCount()));
  EXPECT_DOUBLE_EQ(series.x.front(), 20);
}

TEST_F(KernelReport, TheSummaryListsWhatLiesBeyondTheRangeOnlyWhereThereIsSome) {
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  ASSERT_TRUE(type.Calculate(list));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"page");
  ASSERT_NE(type.AddSummarySection(page, model, nullptr), nullptr);
  const std::string text = TextOf(*page);
  EXPECT_THAT(text, testing::HasSubstr("<="));
  EXPECT_THAT(text, testing::HasSubstr(">="));
  // Area above the widest reported width is stored; no volume lies below the first width.
  EXPECT_THAT(text, testing::HasSubstr(CStr(text::KernelAreaAboveLabel).ToUtf8()));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr(CStr(text::KernelVolumeBelowLabel).ToUtf8())));
}

TEST_F(KernelReport, ASampleOfAnotherGasOrTemperatureIsRefusedWithItsReason) {
  struct Case {
    double temperature;
    const wchar_t* gas;
    const wchar_t* model;  ///< Null for an identifier that was never chosen.
    TextId message;
  };
  // The gas is compared before the temperature, and both before the model is looked up in the library.
  for (const Case& c : {Case{77.35, L"Ar", L"N2 Kelvin cylinder", text::KernelAdsorptiveMismatch},
                        Case{80, L"N2", L"N2 Kelvin cylinder", text::KernelTemperatureMismatch},
                        Case{79.35, L"N2", L"N2 Kelvin cylinder", text::KernelTemperatureMismatch},
                        Case{77.35, L"Ar", L"Gone", text::KernelAdsorptiveMismatch},
                        Case{80, L"N2", L"Gone", text::KernelTemperatureMismatch},
                        Case{77.35, L"N2", L"Gone", text::KernelModelUnusable},
                        // An identifier never chosen has no gas to compare: it is named as missing.
                        Case{77.35, L"Ar", nullptr, text::KernelNoModelChosen}}) {
    list.RemoveAll();
    tables.clear();
    AddDataSet(SampleS(), c.temperature, c.gas);
    CDFTReportType& type = PoreSize();
    if (c.model) {
      type.GetModelID().SetName(c.model);
    } else {
      type.GetModelID().SetDefaults();
    }
    type.ResetErrors();
    ASSERT_TRUE(type.Calculate(list));
    EXPECT_FALSE(type.HasFirstResult()) << c.temperature;
    EXPECT_EQ(type.GetSubReportCount(), 1);
    const auto& errors = type.GetErrors();
    const auto said = [&](TextId id) {
      return std::count_if(errors.begin(), errors.end(), [&](const CStr& e) { return MatchesText(e, id); });
    };
    for (const TextId id : {text::KernelAdsorptiveMismatch, text::KernelTemperatureMismatch, text::KernelModelUnusable,
                            text::KernelNoModelChosen}) {
      EXPECT_EQ(said(id), id == c.message ? 1 : 0)
          << c.temperature << " " << CStr(c.gas).ToUtf8() << " " << CStr(id).ToUtf8();
    }
  }
}

TEST_F(KernelReport, AKernelFileWithAValueThatIsNoFiniteNumberIsRefusedNamingTheFile) {
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  const std::shared_ptr<CDFTModelList> library = GetDFTModelList();
  const int index = library->FindIndex(type.GetModelID());
  ASSERT_GE(index, 0);
  const CStr path = library->GetDescription(index)->GetFileSpec().GetPath();
  const std::optional<Bytes> bytes = ReadWholeFile(path);
  ASSERT_TRUE(bytes);
  for (const double unsound : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SKernelData data;
    ByteReader in(*bytes);
    ASSERT_TRUE(ReadKernel(in, data));
    data.kernel(data.kernel.GetRowCount() / 2, 1) = unsound;
    ASSERT_TRUE(WriteKernelFile(path.Str(), data));
    type.ResetErrors();
    ASSERT_TRUE(type.Calculate(list));
    EXPECT_FALSE(type.HasFirstResult());
    const auto& errors = type.GetErrors();
    const auto said =
        std::ranges::find_if(errors, [](const CStr& e) { return MatchesText(e, text::KernelModelUnusable); });
    ASSERT_NE(said, errors.end());
    EXPECT_THAT(said->ToUtf8(), testing::HasSubstr(path.ToUtf8()));
    // Choosing the model again would load the same file: the message says that it is damaged, and where the
    // program's own kernels lie, from which it can be copied again.
    EXPECT_THAT(said->ToUtf8(), testing::HasSubstr("is damaged"));
    EXPECT_THAT(said->ToUtf8(), testing::HasSubstr(ShippedKernelFolder().ToUtf8()));
    EXPECT_THAT(said->ToUtf8(), testing::Not(testing::HasSubstr("Choose the model again")));
    // The report keeps its choice of model.
    EXPECT_EQ(type.GetModelID().GetName(), L"N2 Kelvin cylinder");
  }
}

TEST_F(KernelReport, TheSummarySaysWhyItGivesNoTotalsWhileTheKernelCannotBeRead) {
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  // The summary calculates with the type's errors off.
  type.SetCollectErrors(false);
  const auto summary = [&] {
    type.ResetErrors();
    EXPECT_TRUE(type.Calculate(list));
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"page");
    const bool added = type.AddSummarySection(page, model, nullptr) != nullptr;
    EXPECT_EQ(added, type.HasSummarySection());
    return added ? QString::fromStdString(TextOf(*page)) : QString();
  };
  const QString notGiven = CStr(text::KernelSummaryNotGiven).ToQString();

  // Another gas is the sample's failure, which its own page tells: the summary leaves the section out.
  list.RemoveAll();
  tables.clear();
  AddDataSet(SampleS(), 77.35, L"Ar");
  EXPECT_EQ(summary(), QString());
  list.RemoveAll();
  tables.clear();
  AddDataSet(SampleS());
  EXPECT_THAT(summary().toStdString(), testing::HasSubstr(CStr(text::KernelAreaFromLabel).ToUtf8()));

  // A damaged file, a model that the library does not hold and a missing library: one line each, in the words of the
  // error page without its number.
  const std::shared_ptr<CDFTModelList> library = GetDFTModelList();
  const CStr path = library->GetDescription(library->FindIndex(type.GetModelID()))->GetFileSpec().GetPath();
  {
    const std::optional<Bytes> bytes = ReadWholeFile(path);
    ASSERT_TRUE(bytes);
    SKernelData data;
    ByteReader in(*bytes);
    ASSERT_TRUE(ReadKernel(in, data));
    data.kernel(0, 0) = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(WriteKernelFile(path.Str(), data));
  }
  QString text = summary();
  EXPECT_EQ(text.count(notGiven), 1) << text.toStdString();
  EXPECT_THAT(text.toStdString(),
              testing::AllOf(testing::HasSubstr("The kernel N2 Kelvin cylinder cannot be used: its file " +
                                                path.ToUtf8() + " is damaged"),
                             testing::Not(testing::HasSubstr("9327")),
                             testing::Not(testing::HasSubstr(CStr(text::KernelAreaFromLabel).ToUtf8()))));
  type.GetModelID().SetName(L"Gone");
  text = summary();
  EXPECT_THAT(text.toStdString(),
              testing::HasSubstr("The kernel Gone cannot be used: it is not in the kernel library"));
  CapturedMessages messages;
  std::filesystem::remove_all(ToUtf8(HomeFolder()) + "models");
  CDFTModelID::Init();
  type.GetModelID().SetName(L"N2 Kelvin cylinder");
  text = summary();
  EXPECT_THAT(text.toStdString(), testing::HasSubstr("No kernel models were found"));
  EXPECT_FALSE(text.contains("9326"));
  EXPECT_TRUE(type.GetErrors().empty());
  type.SetCollectErrors(true);
}

TEST_F(KernelReport, AFailedInteractiveFitIsDoneButGivesNoResultAndNoPointOfTheGoodnessGraph) {
  AddDataSet(SampleS(), 77.35, L"Ar");
  CDFTReportType& type = PoreSize();
  type.GetRegularization().SetIndex(3);
  type.SetOptionFlag(true);
  ASSERT_TRUE(type.Calculate(list));
  for (int call = 0; call < 20 && type.IsCalculating(); ++call) ASSERT_TRUE(type.Calculate(list));
  EXPECT_EQ(type.GetDoneCount(), 15);
  EXPECT_FALSE(type.IsCalculating());
  for (int i = 0; i < type.GetResultCount(); ++i) EXPECT_EQ(type.GetResult(i), nullptr) << i;
  // A report made meanwhile, which resets the errors first, has the error page with the reason, as without the page.
  type.ResetErrors();
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_TRUE(type.HasFailure());
  EXPECT_EQ(type.GetSubReportCount(), 1);
  EXPECT_EQ(std::count_if(type.GetErrors().begin(), type.GetErrors().end(),
                          [](const CStr& e) { return MatchesText(e, text::KernelAdsorptiveMismatch); }),
            1);

  CReportModel model;
  CReportGraphData& graph = *model.AddReportTypeData(L"goodness")->AddGraphItem();
  type.DrawGoodnessVsSmoothing(model, graph);
  type.RefreshGoodnessVsSmoothing(graph);
  ASSERT_EQ(graph.GetCurves().size(), 2U);
  EXPECT_EQ(graph.GetCurve(0)->GetPointCount(), 0);
  EXPECT_EQ(graph.GetCurve(1)->GetPointCount(), 0);
  // With nothing computed the marker stays on the chosen weight.
  EXPECT_EQ(type.NearestSmoothingIndex(0.001), 3);
  type.SetOptionFlag(false);
}

TEST_F(KernelReport, AnEmptyLibraryIsSaidOnTheErrorPageAndAnUnknownModelByName) {
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  type.GetModelID().SetName(L"Gone");
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_FALSE(type.HasFirstResult());
  EXPECT_TRUE(std::any_of(type.GetErrors().begin(), type.GetErrors().end(),
                          [](const CStr& e) { return MatchesText(e, text::KernelModelUnusable); }));

  CapturedMessages messages;
  std::filesystem::remove_all(ToUtf8(HomeFolder()) + "models");
  CDFTModelID::Init();
  type.ResetErrors();
  type.GetModelID().SetName(L"N2 Kelvin cylinder");
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_FALSE(type.HasFirstResult());
  EXPECT_TRUE(std::any_of(type.GetErrors().begin(), type.GetErrors().end(),
                          [](const CStr& e) { return MatchesText(e, text::KernelLibraryMissing); }));
}

TEST_F(KernelReport, InteractiveModeComputesTheSelectedSmoothingFirstThenTheRestInOrder) {
  AddDataSet(SampleS());
  AddDataSet(SampleS());
  CDFTReportType& type = PoreSize();
  type.GetRegularization().SetIndex(7);
  type.SetOptionFlag(true);
  type.SetShowOverlays(1);
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_EQ(type.GetResultCount(), 16);
  EXPECT_EQ(type.GetDoneCount(), 1);
  ASSERT_NE(type.GetResult(7), nullptr);
  EXPECT_EQ(type.GetResult(0), nullptr);
  EXPECT_TRUE(type.IsCalculating());
  // The pages show the chosen smoothing's fit, whatever the results table holds before it.
  EXPECT_TRUE(type.HasFirstResult());
  EXPECT_EQ(type.GetPageResult(0), type.GetResult(7));
  EXPECT_DOUBLE_EQ(type.GetTotalPoreVolume().GetValue(),
                   type.GetResult(7)->GetCumulativeVolume(type.GetResult(7)->GetWidthCount() - 1));
  {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"page");
    ASSERT_NE(type.BuildReport(0, model, page, list, nullptr), nullptr);
    EXPECT_THAT(TextOf(*page), testing::HasSubstr(type.GetRegularization().GetText().ToUtf8()));
  }
  std::vector<int> order;
  for (int call = 0; call < 15; ++call) {
    const int before = type.GetDoneCount();
    ASSERT_TRUE(type.Calculate(list));
    ASSERT_EQ(type.GetDoneCount(), before + 1);
    for (int i = 0; i < type.GetResultCount(); ++i) {
      if (type.GetResult(i) && std::find(order.begin(), order.end(), i) == order.end() && i != 7) order.push_back(i);
    }
  }
  EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_FALSE(type.IsCalculating());
  // Smoothing flattens the distribution: a stronger weight, a rougher fit and a smoother solution.
  EXPECT_LT(type.GetResult(13)->GetRoughness(), type.GetResult(0)->GetRoughness());
  EXPECT_GT(type.GetResult(13)->GetFitStandardDeviation().GetValue(),
            type.GetResult(0)->GetFitStandardDeviation().GetValue());
  EXPECT_EQ(type.NearestSmoothingIndex(0.0005), 4);
  ASSERT_EQ(type.GetPageResults().size(), 2U);
  EXPECT_EQ(type.GetPageResults()[1], type.GetResult(15));

  // A smoothing chosen while it is still to come is computed next; a run with only the sample, a report for one,
  // computes no overlay that it does not have.
  type.ClearResult(3);
  type.ClearResult(12);
  type.ClearResult(15);
  type.GetRegularization().SetIndex(12);
  EXPECT_FALSE(type.HasFirstResult() && type.GetPageResult(0));
  GADList sampleOnly;
  AddDataSet(SampleS(), 77.35, L"N2", &sampleOnly);
  ASSERT_TRUE(type.Calculate(sampleOnly));
  EXPECT_NE(type.GetResult(12), nullptr);
  EXPECT_EQ(type.GetResult(3), nullptr);
  EXPECT_TRUE(type.HasFirstResult());
  ASSERT_TRUE(type.Calculate(sampleOnly));
  EXPECT_NE(type.GetResult(3), nullptr);
  ASSERT_TRUE(type.Calculate(sampleOnly));
  EXPECT_EQ(type.GetResult(15), nullptr);
  EXPECT_TRUE(type.IsCalculating());

  // A normal run after the interactive one lays out its own results: one for each data set.
  type.SetOptionFlag(false);
  ASSERT_TRUE(type.Calculate(list));
  EXPECT_EQ(type.GetResultCount(), 2);
  EXPECT_NE(type.GetResult(1), nullptr);
}

TEST_F(KernelReport, StoresItsOptionsAndReadsTheTenRecordsOfTheFirstVersionIntoTwelve) {
  CDFTReportType& type = PoreSize();
  type.GetRegularization().SetIndex(9);
  type.SetSecondSamplePath(L"C:\\data\\second.SMP");
  type.GetRecords().GetSlot(3)->SetEnabled(false);
  ByteWriter out;
  ASSERT_TRUE(type.Write(out));
  CDFTPoreSizeReportType copy(nullptr);
  ByteReader in(out.Data());
  ASSERT_TRUE(copy.Read(in));
  EXPECT_EQ(copy.GetRegularization().GetIndex(), 9);
  EXPECT_EQ(copy.GetModelID().GetName(), L"N2 Kelvin cylinder");
  EXPECT_EQ(copy.GetSecondSamplePath(), L"C:\\data\\second.SMP");
  EXPECT_FALSE(copy.GetRecords().GetSlot(3)->IsEnabled());

  // The first version: the base part, the smoothing, the model and the range, then ten records, and nothing after. A
  // damaged file may list empty slots after them, which are passed over.
  for (const int slots : {10, 12}) {
    ByteWriter old;
    old.U8(1);
    type.CReportTypeBase::WriteData(old);
    old.Write(type.GetRegularization(), type.GetModelID(), type.GetPressureRange());
    old.U8(1);
    old.U16(static_cast<std::uint16_t>(slots));
    for (int i = 0; i < 10; ++i) {
      old.U16(0);
      // Each record stores its switch; the graphs also their plot type, overlay and two axes.
      const bool graph = i >= 2 && i <= 7;
      old.U8(graph ? 2 : 1);
      old.U16(i == 1 ? 0 : 1);
      if (graph) {
        old.U16(1);
        old.U16(0);
        CGraphAxisOptions().Write(old);
        CGraphAxisOptions().Write(old);
      }
    }
    for (int i = 10; i < slots; ++i) old.U16(1);
    CDFTPoreSizeReportType fromOld(nullptr);
    ByteReader oldIn(old.Data());
    ASSERT_TRUE(fromOld.Read(oldIn)) << slots;
    ASSERT_EQ(fromOld.GetRecords().GetCount(), 12);
    EXPECT_FALSE(fromOld.GetRecords().GetSlot(1)->IsEnabled());
    EXPECT_FALSE(fromOld.GetRecords().GetSlot(4)->IsEnabled());
    EXPECT_FALSE(fromOld.GetRecords().GetSlot(8)->IsEnabled());
    EXPECT_TRUE(fromOld.GetRecords().GetSlot(9)->IsEnabled());
    EXPECT_EQ(dynamic_cast<CDFTResultGraph*>(fromOld.GetRecords().GetSlot(3))->plotType, 1);
    EXPECT_EQ(fromOld.GetSecondSamplePath(), L"");
    EXPECT_DOUBLE_EQ(fromOld.GetSecondPressureRange().GetFrom(), 1e-9);
  }

  // A stored list of three records keeps the type's layout of twelve.
  ByteWriter shortList;
  shortList.U8(2);
  type.CReportTypeBase::WriteData(shortList);
  shortList.Write(type.GetRegularization(), type.GetModelID(), type.GetPressureRange());
  shortList.U8(1);
  shortList.U16(3);
  for (int i = 0; i < 3; ++i) shortList.U16(1);
  shortList.Write(CStr(), type.GetSecondModelID(), type.GetSecondPressureRange());
  CDFTPoreSizeReportType fromShort(nullptr);
  ByteReader shortIn(shortList.Data());
  ASSERT_TRUE(fromShort.Read(shortIn));
  EXPECT_EQ(fromShort.GetRecords().GetCount(), 12);
  EXPECT_NE(dynamic_cast<CDFTResultGraph*>(fromShort.GetRecords().GetSlot(2)), nullptr);
}

TEST_F(KernelReport, ValidationWarnsOfPressuresOutsideWhatTheKernelDescribes) {
  struct Case {
    double first, last;
    ReportId id;
    bool warns;
  };
  for (const Case& c :
       {Case{1.0 / 7600, 0.8, report_id::DftPoreSize, false}, Case{0.0002, 0.8, report_id::DftPoreSize, true},
        Case{1e-4, 0.95, report_id::DftPoreSize, true}, Case{1e-4, 0.7, report_id::DftPoreSize, false},
        Case{1e-4, 0.7, report_id::DftSurfaceEnergy, true}}) {
    list.RemoveAll();
    tables.clear();
    PointTable points;
    points.Add(CKQPoint(c.first, 10));
    points.Add(CKQPoint(c.last, 20));
    AddDataSet(points);
    EXPECT_EQ(Report(c.id).FailsValidation(list), c.warns) << c.first << " " << c.last;
  }
}

TEST_F(KernelReport, EachTypeHasItsLayoutCategoryAndName) {
  EXPECT_EQ(Report(report_id::DftPoreSize).GetRecords().GetCount(), 12);
  EXPECT_EQ(Report(report_id::DftDualModel).GetRecords().GetCount(), 12);
  CDFTReportType& energy = Report(report_id::DftSurfaceEnergy);
  EXPECT_EQ(energy.GetRecords().GetCount(), 7);
  EXPECT_EQ(energy.GetModelID().GetCategory(), 1);
  EXPECT_EQ(energy.GetSecondModelID().GetCategory(), 1);
  for (const ReportId id : {report_id::DftPoreSize, report_id::DftSurfaceEnergy, report_id::DftDualModel}) {
    const auto instance = Report(id).CreateInstance(nullptr);
    EXPECT_EQ(dynamic_cast<CDFTReportType&>(*instance).GetRecords().GetCount(), Report(id).GetRecords().GetCount());
    EXPECT_TRUE(Report(id).GetDisplayName().EndsWith(CStr(text::KernelReportsSuffix)));
  }
}

}  // namespace
