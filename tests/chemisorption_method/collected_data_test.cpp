#include "texts/collected_data.h"

#include <QClipboard>
#include <QGuiApplication>

#include "chemisorption_method/collected/cad.h"
#include "sample_fixture.h"
#include "support/driver.h"
#include "support/faulty_files.h"

namespace {

using enum CPressureData::Column;
using enum CAD::ETable;
using testing::ElementsAre;

class Collected : public SampleFiles {
 protected:
  /// With no free space and no temperatures, a dose is a quantity adsorbed.
  static void Measure(CollectedData& data, const std::vector<std::pair<double, double>>& first,
                      const std::vector<std::pair<double, double>>& repeat = {}) {
    data.SetWarmFreeSpace(0, COrdaneCollFreespace::kEntered);
    for (const auto& [pressure, dosed] : first) data.AppendFirstSeriesPoint(pressure, dosed, 0, 0, 0);
    for (const auto& [pressure, dosed] : repeat) data.AppendSecondSeriesPoint(pressure, dosed, 0, 0, 0);
  }

  /// A gas whose compressibility factor is 0.5 everywhere.
  static CCompressibilityDataContainer HalfIdealGas() {
    CDoubleMatrix table(2, 2);
    for (int i = 0; i < 4; ++i) table(i / 2, i % 2) = 0.5;
    CCompressibilityDataContainer gas;
    EXPECT_TRUE(gas.Record.SetTable({0, 1000}, {100, 1000}, table));
    return gas;
  }
};

TEST_F(Collected, QuantitiesFollowTheGasCorrections) {
  const auto sample = Open();
  sample->GetSampleInformation().Mass.SetSampleMass(0.5);
  CFreeSpaceOptions& freeSpace = sample->GetAnalysisConditions().freeSpace;
  freeSpace.type = EFreespaceType::Entered;
  freeSpace.SetFirstFreeSpace(DManualFreespace(10));
  CollectedData& data = sample->GetCollectedData();

  data.PrepareForRun(0, 0, 0, {});
  data.AppendFirstSeriesPoint(76, 5, 1, 308, 298);
  ASSERT_EQ(data.Recalculate(), ECalculationStatus::Ok);
  EXPECT_THAT(Column(data.GetFirstSeries(), QuantityAdsorbed), Near({8}));

  // 4 cm³, less an eighth of 0.8 at half the limit, are at the manifold's temperature, and 6 cm³ at the sample's.
  data.PrepareForRun(4, 0.8, 152, HalfIdealGas());
  data.AppendFirstSeriesPoint(76, 5, 1, 546.3, 273.15);
  data.AppendFirstSeriesPoint(76, 5, 2, 0, 0);
  for (int i = 2; i < 502; ++i) data.AppendFirstSeriesPoint(76, 5, 3, 546.3, 0);
  data.Recalculate();
  const std::vector<double> quantities = Column(data.GetFirstSeries(), QuantityAdsorbed);
  EXPECT_NEAR(quantities[0], (5 - 0.1 * (3.9 + 6 / 2.0) / 0.5) / 0.5, 1e-9);
  EXPECT_NEAR(quantities[1], 8, 1e-9) << "without a temperature";
  EXPECT_NEAR(quantities[499], (5 - 0.1 * (3.9 * 273.15 / 298 + 6 / 2.0) / 0.5) / 0.5, 1e-9);
  EXPECT_NEAR(quantities.at(501), 8, 1e-9) << "past the temperature slots";
}

TEST_F(Collected, MonitorsHearOfABracketOnce) {
  struct Counter : CCollDataMonitor {
    void OnCollectedDataChanged(CollectedData&) override { ++calls; }
    int calls = 0;
  } monitor;
  const auto sample = Open();
  CollectedData& data = sample->GetCollectedData();
  data.AddMonitor(&monitor);
  data.AddMonitor(&monitor);
  data.BeginUpdate();
  Measure(data, {{1, 1}, {2, 2}});
  EXPECT_EQ(monitor.calls, 0);
  data.EndUpdate();
  data.AddLeakTestEntry(125, 10, -2, ELeakResult::Passed);
  EXPECT_EQ(monitor.calls, 2);
  EXPECT_EQ(data.GetLeakTests()[0].GetTimeText(), L"2:05");
  EXPECT_EQ(data.GetLeakTests()[0].GetFirstRate().GetValue(), 0.01);
  EXPECT_EQ(data.GetLeakTests()[0].GetDisplayedSecondRate().GetValue(), 0);
}

TEST_F(Collected, AnEditorAndAnAnalysisShareTheFile) {
  const auto editor = Open();
  Measure(editor->GetCollectedData(), {{5, 5}, {6, 6}, {7, 7}});
  ASSERT_TRUE(editor->Save());
  editor->SetShownInWindow(true);
  auto run = Open(EAccessMode::Run);
  ASSERT_TRUE(run->IsValid());

  CollectedData& measured = run->GetCollectedData();
  measured.PrepareForRun(19, 0.35, 90, HalfIdealGas());
  measured.SetStartTime(1'700'000'000);
  measured.AppendFirstSeriesPoint(100, 9, 1, 308, 298);
  ASSERT_TRUE(run->Save());
  EXPECT_TRUE(measured.GetFreeSpace().IsIncomplete()) << "the editor's free space is of an earlier run";
  EXPECT_THAT(Column(editor->GetCollectedData().GetFirstSeries(), AbsolutePressure), ElementsAre(100));

  editor->GetCollectedData().GetFirstSeries()[0].SetFlag(0, true);
  measured.SetWarmFreeSpace(21, 40);
  measured.AppendFirstSeriesPoint(200, 18, 2, 308, 298);
  ASSERT_TRUE(run->Save());
  measured.Recalculate();
  const std::vector<double> quantities = Column(measured.GetFirstSeries(), QuantityAdsorbed);
  run.reset();
  ASSERT_TRUE(editor->Save());

  CollectedData stored(&folders.manager, Path(), EAccessMode::Read);
  ASSERT_TRUE(stored.CommitToFile());
  stored.Recalculate();
  EXPECT_THAT(Column(stored.GetFirstSeries(), QuantityAdsorbed), Near(quantities));
  EXPECT_TRUE(stored.GetFirstSeries()[0].TestFlag(0));
  EXPECT_EQ(stored.GetFreeSpace().GetWarm().GetValue(), 21);
}

TEST_F(Collected, AFailedWriteIsReported) {
  test::FaultyFiles files;
  ASSERT_TRUE(Open()->Save());
  const auto run = Open(EAccessMode::Run);
  Measure(run->GetCollectedData(), {{1, 1}});
  files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  EXPECT_FALSE(run->GetCollectedData().WriteToFile(run->GetSubsetFile()));
}

// Import.

constexpr char kTwoIsotherms[] =
    "Pressure (mmHg)   Quantity (cm3/g STP)\n100   0.66\n200   0.72\n300   0.78\n"
    "Repeat: Pressure (mmHg)   Quantity (cm3/g STP)\n100   0.26\n200   0.32\n300   0.38\n";

TEST_F(Collected, ImportedSeriesSurviveSavingAndRecalculating) {
  for (const double mass : {0.25, 0.0}) {
    {
      const auto sample = Open();
      sample->GetSampleInformation().Mass.SetSampleMass(mass);
      CollectedData& data = sample->GetCollectedData();
      data.PrepareForRun(19, 0.35, 90, HalfIdealGas());
      data.AppendFirstSeriesPoint(1, 1, 1, 308, 298);
      QGuiApplication::clipboard()->setText(kTwoIsotherms);
      ASSERT_TRUE(data.ImportText(true));
      ASSERT_TRUE(sample->Save());
    }
    const auto sample = Open();
    CollectedData& data = sample->GetCollectedData();
    data.Recalculate();
    EXPECT_THAT(Column(data.GetFirstSeries(), AbsolutePressure), Near({100, 200, 300}));
    EXPECT_THAT(Column(data.GetFirstSeries(), QuantityAdsorbed), Near({0.66, 0.72, 0.78}));
    EXPECT_THAT(Column(data.GetSecondSeries(), QuantityAdsorbed), Near({0.26, 0.32, 0.38}));
  }
}

TEST_F(Collected, ImportsFilesInTheirUnitsAndEncodings) {
  const std::tuple<const char*, double, double> cases[] = {
      {"mmHg cm\xB3/g STP\r\n100\t2\r\n", 100, 2},
      {"mmHg cm\xC2\xB3/g STP\n100,2", 100, 2},
      {"MBAR \xB5mol/g\n1013.25 1000\n", 760, 22.414},
      {"7 7\nkPa \xC2\xB5mol/g\n\nInfo 3\n+101.325 1e3 x\n", 760, 22.414},
      {"mmHg mmol/g\n100 1\nwas kPa\n", 100, 22.414},
  };
  Driver ui;
  const auto sample = Open();
  for (const auto& [content, pressure, quantity] : cases) {
    test::WriteFile(Path(L"points.TXT"), content);
    ui.OnDialog([&] { ui.ChooseFile(Path(L"points.TXT").GetPath().ToQString()); });
    ASSERT_TRUE(sample->GetCollectedData().ImportText(false)) << content;
    const COrdanePressureTable& series = sample->GetCollectedData().GetFirstSeries();
    EXPECT_EQ(series.GetCount(), 1) << content;
    EXPECT_NEAR(series[0][AbsolutePressure], pressure, 1e-2) << content;
    EXPECT_NEAR(series[0][QuantityAdsorbed], quantity, 1e-3) << content;
  }
}

TEST_F(Collected, ARefusedTextSaysWhyAndLeavesThePoints) {
  QString tooLong = "kPa mmol/g\n";
  for (int i = 1; i <= 10'000; ++i) tooLong += QString("%1 1\n").arg(i);
  const std::pair<QString, TextId> cases[] = {
      {"", text::ImportNoText},
      {"mmHg cm3/g\n1 1\n", text::ImportHelpHeading},
      {"mmHg mbar mmol/g\n1 1\n", text::ImportHelpHeading},
      {"kPa mmol/g\n1 1\nmbar mmol/g\n1 1\n", text::ImportHelpHeading},
      {"kPa mmol/g\nnone\n", text::ImportNoPoints},
      {"kPa mmol/g\n0 0\n1 1\n", text::ImportNotAscending},
      {"kPa mmol/g\n1 1\n2 2\nkPa mmol/g\n5 1\n5 2\n", text::ImportNotAscending},
      {"kPa mmol/g\n1 1\n2 2\nkPa mmol/g\n1 1\n", text::ImportLengthsDiffer},
      {tooLong, text::ImportTooManyPoints},
      {"mmHg cm3/g STP\n5 0.1\n10 abc\n20 0.3\n", text::ImportUnreadableLines},
      {"mmHg cm3/g STP\n5 0.1\n10\n20 0.3e\n", text::ImportUnreadableLines},
  };
  const auto sample = Open();
  CollectedData& data = sample->GetCollectedData();
  Measure(data, {{42, 1}});
  for (const auto& [content, reason] : cases) {
    messages.Clear();
    QGuiApplication::clipboard()->setText(content);
    EXPECT_FALSE(data.ImportText(true));
    EXPECT_EQ(messages.Count(reason), 1) << content.left(50).toStdString();
    EXPECT_THAT(Column(data.GetFirstSeries(), AbsolutePressure), ElementsAre(42));
  }
  // The refusal names the lines, counted from 1 with the heading.
  QGuiApplication::clipboard()->setText("Pressure (mmHg)  Quantity (cm3/g STP)\r\n5 0.1\r\n10 abc\r\n\r\n20 nan\r\n");
  messages.Clear();
  EXPECT_FALSE(data.ImportText(true));
  EXPECT_EQ(messages.Count(text::ImportUnreadableLines), 1);
  ASSERT_FALSE(messages.Shown().empty());
  EXPECT_THAT(messages.Shown().back().ToQString().toStdString(), testing::HasSubstr("can be read: lines 3, 5."));
}

// The data for the reports.

TEST_F(Collected, PointsMatchTheirMutualNearest) {
  COrdanePressureTable first;
  COrdanePressureTable repeat;
  for (const double pressure : {1.0, 2.0, 3.0, 6.0, 6.0, 0.0}) first.Add({pressure, 0, 0, 0});
  for (const double pressure : {0.0, 2.1, 2.9, 7.0, 5.0}) repeat.Add({pressure, 0, 0, 0});
  const std::vector expected{-1, 1, 2, 3, -1, -1};
  EXPECT_EQ(first.FindMatchingEntries(repeat), expected);
  for (int i = 0; i < first.GetCount(); ++i) EXPECT_EQ(first.FindMatchingEntry(repeat, i), expected[i]);
}

TEST_F(Collected, ReportDataPairsSubtractsAndExcludes) {
  const auto sample = Open();
  sample->GetSampleInformation().Mass.SetSampleMass(2);
  CollectedData& collected = sample->GetCollectedData();
  Measure(collected, {{100, 10}, {100, 10}, {200, 12}, {290, 14}, {400, 16}}, {{200, 4}, {300, 5}, {350, 6}, {400, 7}});
  CAD data(*sample);
  ASSERT_EQ(collected.FillReportData(data), ECalculationStatus::Ok);

  std::vector<std::pair<double, double>> pairs;
  for (const auto& [first, second] : data.GetPairs()) {
    pairs.emplace_back(first ? (*first)[AbsolutePressure] : 0, second ? (*second)[AbsolutePressure] : 0);
  }
  EXPECT_EQ(pairs, (decltype(pairs){{100, 0}, {200, 200}, {290, 300}, {0, 350}, {400, 400}}));
  EXPECT_THAT(Column(data.GetTable(Difference), QuantityAdsorbed), Near({0, 8, 9.1, 9}));

  data.SetExclusions(RangesOnlyReport::kId, {false, true, false, false});
  EXPECT_FALSE(collected.GetFirstSeries()[1].TestFlag(0)) << "the duplicate";
  EXPECT_TRUE(collected.GetFirstSeries()[2].TestFlag(0));
  EXPECT_TRUE(collected.GetSecondSeries()[0].TestFlag(0));
  EXPECT_THAT(data.GetExclusions(RangesOnlyReport::kId, Difference), ElementsAre(true, false, false));

  dynamic_cast<CRangedReport*>(data.GetReportType(RangesOnlyReport::kId))->GetPressureRange().Set(150, 300, false);
  PointTable points;
  data.ExtractPoints(points, RangesOnlyReport::kId, First, CAD::ESelection::InRange);
  ASSERT_EQ(points.GetCount(), 1);
  EXPECT_EQ(points[0].x, 290);
  EXPECT_EQ(points[0].y, 7);
}

// Older records.

void WriteOldTable(ByteWriter& out, int version, const std::vector<CPressureData>& points) {
  out.U8(version);
  out.Write(static_cast<std::uint16_t>(points.size()), Padding{2}, CPressureData());
  if (version == 2) out.Zeros(1);
  for (const CPressureData& point : points) {
    out.Write(point);
    if (version == 2) out.Zeros(1);
  }
  out.U16(1);
  if (version > 2) out.Zeros(8000);
  if (version > 3) out.Write(19.0, 0.01, 90.0);
}

TEST_F(Collected, OlderTablesRead) {
  for (const auto& [version, base, amplitude] :
       {std::tuple{2, 15.021, 0.3834}, {3, 15.021, 0.3834}, {4, 19.0, 0.9}, {5, 19.0, 0.01}}) {
    CPressureData point(76, 0, 0, 5);
    point.SetReportCode(version == 2 ? 121 : 1001, true);
    ByteWriter out;
    WriteOldTable(out, version, {point});
    COrdanePressureTable table;
    ASSERT_TRUE(test::ReadAll(table, out.Data())) << version;
    EXPECT_EQ(table[0][QuantityDosed], 5);
    EXPECT_TRUE(table[0].TestFlag(0)) << version;
    EXPECT_EQ(table.GetCorrection().GetBaseVolume(), base);
    EXPECT_DOUBLE_EQ(table.GetCorrection().GetOffset(), amplitude);
  }
}

/// Collected data of that version with one leak test, one event and the given first series.
Bytes OldCollectedData(int version, const std::vector<CPressureData>& points) {
  ByteWriter out;
  out.U8(version);
  out.Write(std::uint8_t{8}, std::uint16_t{1}, Padding{24}, Padding{2 + 18 + 18});
  if (version < 2) {
    out.Write(std::uint16_t{1}, std::uint16_t{40}, 12.5);
  } else {
    out.Write(std::uint8_t{1}, std::uint16_t{0}, 12.5, 30.0, std::uint16_t{1}, std::uint16_t{40});
  }
  version < 4 ? out.I16(-20) : out.F64(35.5);

  const Bytes leakTest = test::Hex("01 7D00 0300 0700 0100");
  out.Raw(test::Hex("01 0100 0000"));
  out.Raw(leakTest);
  out.Raw(leakTest);
  out.Raw(test::Hex("01 0100 0000"));
  for (int i = 0; i < 2; ++i) {
    out.Raw(test::Hex("01 0100 0300 466C6F7700 0500 48320000"));
    out.Write(300.0, 350.0, std::uint16_t{60}, 760.0);
  }
  WriteOldTable(out, 3, points);
  WriteOldTable(out, 3, {});

  if (version > 2) {
    out.FixedNarrow(L"Oxygen", 41);
    out.FixedNarrow(L"O2", 4);
  }
  if (version == 4) out.Write(std::uint8_t{0xE0}, std::uint8_t{1}, CFileSpec(L"/gas/O2.FPI"), CAdsorptiveProperties());
  if (version >= 6) out.Write(CStr(L"/gas/O2.FPI"), CCompressibilityDataContainer());
  if (version > 2 && version < 7) {
    // Texts of the older form, which does not begin like a property record.
    out.Raw(test::Hex(version == 4 || version == 6 ? "E0 0100 02000000 0000" : "00000000"));
    out.Write(CStr(L"V2"), std::uint16_t{3});
  }
  return out.Take();
}

TEST_F(Collected, OlderCollectedDataReads) {
  struct Case {
    int version;
    double temperature;
    const wchar_t* gas;
    const wchar_t* propertyFile;
    double eventTemperature;
  };
  // This model logged in °C as long as it left the extra text empty.
  const Case cases[] = {
      {1, -20, L"", L"", 350},
      {2, -20, L"Hydrogen", L"", 350},
      {3, 50, L"Oxygen", L"", 76.85},
      {4, 35.5, L"Oxygen", L"/gas/O2.FPI", 76.85},
      {5, 35.5, L"Oxygen", L"", 76.85},
      {6, 35.5, L"Oxygen", L"/gas/O2.FPI", 76.85},
      {7, 35.5, L"Oxygen", L"/gas/O2.FPI", 350},
      {8, 35.5, L"Oxygen", L"/gas/O2.FPI", 350},
  };
  for (const Case& old : cases) {
    SCOPED_TRACE(old.version);
    const auto sample = Open();
    CollectedData& data = sample->GetCollectedData();
    ASSERT_TRUE(test::ReadAll(data, OldCollectedData(old.version, {{76, 0, 0, 5}})));
    EXPECT_EQ(data.GetFirstSeries().GetCount(), 1);
    EXPECT_EQ(data.GetFreeSpace().GetWarm().GetValue(), 12.5);
    EXPECT_FALSE(data.GetFreeSpace().IsIncomplete());
    EXPECT_EQ(data.GetAnalysisTemperature(), old.temperature);
    EXPECT_EQ(data.GetGasDescription().name, old.gas);
    EXPECT_EQ(data.GetAdsorptivePath(), old.propertyFile);
    EXPECT_EQ(data.GetLeakTests()[0].GetSecondRate().GetValue(), 0.007);
    EXPECT_EQ(data.GetExperimentLog()[0].GetDetailText(), L"H2");
    EXPECT_NEAR(data.GetExperimentLog()[0].secondTemperature, old.eventTemperature, 1e-9);
  }
}

TEST_F(Collected, OldSelectionsBecomeARangeAndExclusions) {
  std::vector<CPressureData> points;
  for (int i = 0; i < 8; ++i) points.emplace_back(100 * (i + 1), 0, 0, 1);
  for (const int selected : {2, 4}) points[selected].SetReportCode(RangesOnlyReport::kId, true);
  const auto sample = Open();
  CollectedData& data = sample->GetCollectedData();
  ASSERT_TRUE(test::ReadAll(data, OldCollectedData(4, points)));
  ASSERT_TRUE(data.HasOldSelections());
  data.ConvertSelectionsToRanges(sample->GetReportOptions());

  const CPressureRange& range =
      dynamic_cast<CRangedReport*>(sample->GetReportOptions().GetReportList().GetAt(0))->GetPressureRange();
  EXPECT_EQ(range.GetFrom(), 250);
  EXPECT_EQ(range.GetTo(), 550);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(data.GetFirstSeries()[i].TestFlag(0), i == 3) << i;
  EXPECT_FALSE(data.HasOldSelections());
}

}  // namespace
