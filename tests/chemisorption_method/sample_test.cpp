#include "foundation/storage/subset_registry.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "report_model/report_type_data.h"
#include "report_views/output/report_file.h"
#include "sample_fixture.h"
#include "samples/sample_log.h"
#include "support/other_readers.h"
#include "support/report_text.h"
#include "units/base_units.h"
#include "units/unit_kinds.h"

namespace {

using testing::ElementsAre;

class Sample : public SampleFiles {
 protected:
  /// The sample's data report saved as a workbook, for xlrd to read; none when it could not be saved.
  static std::optional<CFileSpec> SaveDataReport(COrdaneSample& sample) {
    CReportModel model;
    sample.FillDataReport(model.AddReportTypeData(L"Data"), model, 0);
    const CFileSpec file = test::HomeFile(L"data.xls");
    if (!SaveReport(model, file)) return std::nullopt;
    return file;
  }

  /// A sample of 0.5 g with two points, one repeat point, a logged task and a leak test.
  std::unique_ptr<COrdaneSample> Analysed() {
    auto sample = Open();
    sample->SetLabel(L"Pt on alumina");
    sample->GetSampleInformation().Mass.SetSampleMass(0.5);
    sample->GetSampleInformation().GetMetalTable()[6].percentOfSample.SetValue(0.5);
    sample->GetAnalysisConditions().temperature.SetAnalysisTemperature(DTaskTemperature(75));
    sample->GetReportOptions().SetFillerRod(false);
    CollectedData& data = sample->GetCollectedData();
    data.SetWarmFreeSpace(10, COrdaneCollFreespace::kEntered);
    data.AppendFirstSeriesPoint(76, 5, 11, 308, 298);
    data.AppendFirstSeriesPoint(152, 7, 12, 308, 298);
    data.AppendSecondSeriesPoint(152, 1, 13, 308, 298);
    data.GetFirstSeries()[1].SetFlag(0, true);
    data.AddLeakTestEntry(3, 10, 20, ELeakResult::Failed);
    sample->AddExperimentEvent(SExperimentValues{1, EExperimentStep::Flow, {}, 65, L"H2", 400, 373.2, 10, 770});
    sample->SetTypeWord(sample_status::Complete);
    return sample;
  }

  CStr Attribute(const CStr& name, AttributeId id) { return folders.manager.GetFileAttribute(Path(name), id); }

  static const CReportTableData& Table(const CReportTypeData& page, const CStr& title, int skip = 0) {
    for (const auto& item : page.GetItems()) {
      const auto* table = dynamic_cast<const CReportTableData*>(item.get());
      if (table && table->GetTitle() == title && skip-- == 0) return *table;
    }
    throw std::runtime_error("No table " + title.ToUtf8());
  }

  static std::string Row(const CReportTableData& table, int row) {
    CStr cells;
    for (int column = 0; column < table.GetColumnCount(); ++column)
      cells += table.GetColumn(column)->GetCellText(row).Trim() + L"|";
    return cells.ToUtf8();
  }
};

TEST_F(Sample, SavedAsAMethodItLeavesOutItsDataAndStartsNewSamples) {
  {
    const auto sample = Analysed();
    ASSERT_TRUE(sample->Save());
    ASSERT_TRUE(sample->SaveTo(Path(L"m.MTH")));
    EXPECT_EQ(sample->GetCollectedData().GetTotalPointCount(), 3);
  }
  EXPECT_EQ(Attribute(L"a.SMP", attribute::DocumentTag), L"Sample");
  EXPECT_EQ(Attribute(L"a.SMP", attribute::Status), L"1");
  EXPECT_EQ(Attribute(L"m.MTH", attribute::DocumentTag), L"Method");
  EXPECT_EQ(Attribute(L"m.MTH", attribute::Status), L"8");
  {
    const auto method = OpenBestCoordSubset(&folders.manager, Path(L"m.MTH"), EAccessMode::Edit);
    ASSERT_NE(dynamic_cast<COrdaneMethod*>(method.get()), nullptr);
    EXPECT_FALSE(method->GetSubsetFile()->HasSubset(subset_type::ChemCollectedData));
    EXPECT_FALSE(method->GetSubsetFile()->HasSubset(subset_type::SampleLog));
    EXPECT_TRUE(method->ReadFrom({}));
    EXPECT_EQ(method->GetLabel(), L"Pt on alumina");
  }

  const auto fresh = Open(EAccessMode::Edit, L"b.SMP");
  ASSERT_TRUE(fresh->ReadMethodFrom(Path(L"m.MTH")));
  EXPECT_EQ(fresh->GetCollectedData().GetAnalysisTemperature(), 75);
  EXPECT_TRUE(fresh->GetSampleInformation().GetMetalTable()[6].IsActive());
  EXPECT_FALSE(fresh->GetReportOptions().GetFillerRod());
  EXPECT_EQ(fresh->GetCollectedData().GetTotalPointCount(), 0);
  EXPECT_FALSE(Open()->ReadMethodFrom(Path(L"m.MTH"))) << "an analysed sample keeps its method";
}

TEST_F(Sample, AMethodThatCannotBeReadChangesNothing) {
  struct Garbage : CFileKQI {
    Garbage() : CFileKQI(nullptr) {}
    SubsetType GetTypeId() const override { return subset_type::ChemReportOptions; }
    void SetDefaults() override {}
    bool ReadData(ByteReader&) override { return true; }
    bool WriteData(ByteWriter&) const override { return true; }
  };
  {
    const auto damaged = Analysed();
    ASSERT_TRUE(damaged->Save() && damaged->GetSubsetFile()->WriteSubset(Garbage()));
  }
  const CFileSpec empty = folders.AddFile(L"samples/other.SMP", L"No chemisorption sample");
  const auto sample = Open(EAccessMode::Edit, L"b.SMP");
  sample->SetLabel(L"Mine");
  for (const CFileSpec& source : {Path(), empty, Path(L"missing.MTH")}) {
    EXPECT_FALSE(sample->ReadMethodFrom(source));
    EXPECT_NE(sample->GetFileError(), 0);
    EXPECT_EQ(sample->GetLabel(), L"Mine");
  }
}

TEST_F(Sample, AnAbandonedAnalysisIsClosedByItsNextWriter) {
  for (const bool withPoints : {true, false}) {
    {
      const auto sample = Analysed();
      if (!withPoints) sample->GetCollectedData().SetDefaults();
      sample->SetTypeWord(sample_status::Analyzing);
      ASSERT_TRUE(sample->Save());
    }
    EXPECT_EQ(Attribute(L"a.SMP", attribute::Status), L"2");
    ASSERT_TRUE(Open(EAccessMode::Exclusive)->Save());
    EXPECT_EQ(Attribute(L"a.SMP", attribute::Status), withPoints ? L"1" : L"8");
  }
}

TEST_F(Sample, OlderInformationBringsItsMass) {
  ByteWriter out;
  out.Write(std::uint8_t{16}, 9.0, std::uint16_t{0}, std::array<CStr, 4>{L"Old"}, Padding{6}, std::array<CStr, 5>{},
            2.5, Padding{2}, std::array<CStr, 26 * 26 + 4>{}, Padding{18}, CStr());
  out.Write(std::uint8_t{1}, std::int32_t{1}, 10.5, 0.25, 99.0);
  const auto sample = Analysed();
  COrdaneSampleInfo& information = sample->GetSampleInformation();
  ASSERT_TRUE(test::ReadAll(information, out.Data()));
  EXPECT_EQ(information.Mass.Kind, CSampleMass::EMassType::Calculated);
  EXPECT_EQ(information.Mass.GetSampleMass(), 0.25);
  EXPECT_EQ(information.Mass.GetTotalMass(), 10.75);
  EXPECT_FALSE(information.GetMetalTable()[6].IsActive());
}

TEST_F(Sample, ListingShowsTheRunPerGram) {
  const auto sample = Analysed();
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  CExportOpts options;
  options.quantities = options.codes = true;
  sample->AddToReport(page, model, options, nullptr);

  EXPECT_EQ(Row(Table(*page, L"Isotherm Data"), 0), "11|76.000000|8.0000|10.0000|||||");
  EXPECT_EQ(Row(Table(*page, L"Isotherm Data"), 1), "12|152.000000|10.0000|14.0000|13|152.000000|-2.0000|2.0000|");
  EXPECT_EQ(Row(Table(*page, L"   "), 1), "12|152.000000|10.0000|152.000000|-2.0000|X|||||");
  EXPECT_EQ(Row(Table(*page, L"Experiment Log"), 0), "1|Flow|1:05|H2|373.2|10|770.000|");
  EXPECT_EQ(Row(Table(*page, L"Leak Test Results"), 0), "0:03|1.0e-02|2.0e-02|Fail|");
  EXPECT_EQ(Row(Table(*page, L"Active Metals"), 2), "|Hydrogen|2.000||||||");

  CReportTypeData* plain = model.AddReportTypeData(L"Plain");
  sample->AddToReport(plain, model, CExportOpts(), nullptr);
  EXPECT_EQ(Row(Table(*plain, L"Isotherm Data"), 1), "|152.000000||||152.000000|||");
}

TEST_F(Sample, JudgesAPropertyFileByTheWeightOfThePropertiesThatComputedItsPoints) {
  // Hydrogen 2.01588 and carbon monoxide 28.0101, as the shipped files give them. The property data of the points
  // decides; the adsorptive's only where that gives none: the weight of its property data, which is locked with the
  // analysis, and its stored or typed weight only where that gives none too.
  struct Case {
    double typed;
    double itsProperties;
    double points;
    double expected;
  };
  const Case cases[] = {
      {2.02, 2.01588, 28.0101, 28.0101},
      {28.0101, 0, 2.01588, 2.01588},
      {2.02, 2.01588, 0, 2.01588},
      {2.02, 0, 0, 2.02},
      {0, 0, 0, 0},
  };
  const auto sample = Analysed();
  CGasAdsAdsorptiveData& gas = sample->GetAnalysisConditions().adsorptive;
  CollectedData& collected = sample->GetCollectedData();
  for (const auto& [typed, itsProperties, points, expected] : cases) {
    gas.MolecularWeight.SetValue(typed);
    gas.Properties.Record.Constants().molecularWeight = itsProperties;
    CAdsorptiveProperties record = collected.GetCompressibilityData().Record;
    record.Constants().molecularWeight = points;
    collected.TakeAdsorptiveFile(Path(L"gas.FPI"), record);
    EXPECT_EQ(collected.GetPointsMolecularWeight(), expected) << typed << " " << itsProperties << " " << points;
  }
}

TEST_F(Sample, ListingExportsTheElapsedTimesOfEveryTableAsNumbers) {
  // The isotherm table and the table of the points' codes both head the seconds since the first point; the repeat
  // analysis has one point, at 13 s.
  const auto sample = Analysed();
  CReportModel model;
  CExportOpts options;
  options.quantities = options.codes = true;
  sample->AddToReport(model.AddReportTypeData(L"Listing"), model, options, nullptr);
  const CFileSpec file = test::HomeFile(L"listing.xls");
  ASSERT_TRUE(SaveReport(model, file));
  EXPECT_EQ(test::AskXlrd(file,
                          "s = book.sheet_by_index(0)\n"
                          "cell = lambda c: f'{c.ctype}:{c.value:g}' if c.ctype == 2 else f'{c.ctype}:{c.value}'\n"
                          "for r in range(s.nrows):\n"
                          "  for c in range(s.row_len(r)):\n"
                          "    if str(s.cell_value(r, c)).endswith('Elapsed Time (s)'):\n"
                          "      print(s.cell_value(r, c), *(cell(s.cell(r + i, c)) for i in (1, 2)))"),
            "Elapsed Time (s) 2:11 2:12\nRepeat analysis Elapsed Time (s) 0: 2:13\nElapsed Time (s) 2:11 2:12");
}

// A step's pressure reads as a pressure is read, to a thousandth of a mmHg or that step in the user's unit, in the
// listing and in the isotherm editor's list of events alike. 770 mmHg is 102.6582 kPa (101.325 kPa to 760 mmHg).
TEST_F(Sample, EventPressuresReadAsAPressureIsRead) {
  const auto sample = Analysed();
  sample->AddExperimentEvent(SExperimentValues{2, EExperimentStep::Soak, {}, 70, L"H2", 400, 373.2, 5, 0});
  const auto rows = [&sample] {
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Options");
    sample->AddToReport(page, model, CExportOpts(), nullptr);
    CReportStdTable events(page, nullptr, L"Events", CollectedData::kEventTableColumns, 0, 500, model);
    CollectedData::SetupEventTable(events);
    sample->GetCollectedData().FillEventTable(events);
    const CReportTableData& log = Table(*page, L"Experiment Log");
    const CReportTableData& list = Table(*page, L"Events");
    return std::vector{Row(log, 0), Row(log, 1), Row(list, 0), Row(list, 1)};
  };
  for (const auto& [unit, label, flow, soak] :
       {std::tuple{EUnit::KPa, "kPa", "102.6582", "0.0000"}, std::tuple{EUnit::MmHg, "mmHg", "770.000", "0.000"}}) {
    GetBaseUnits().SetActiveUnit(GasPressure_T::Instance(), unit);
    GetBaseUnits().NotifyUnitsChanged();
    EXPECT_THAT(rows(), ElementsAre(std::string("1|Flow|1:05|H2|373.2|10|") + flow + "|",
                                    std::string("2|Soak|1:10|H2|373.2|5|") + soak + "|",
                                    testing::EndsWith(std::string("|") + flow + " " + label + "|"),
                                    testing::EndsWith(std::string("|") + soak + " " + label + "|")))
        << label;
  }
}

TEST_F(Sample, ListingOfASampleWithoutAMassHeadsItsQuantitiesAsTheWholeSamples) {
  // A mass of 0 divides by 1: the 4 cm³ adsorbed and 5 dosed at the first point are the whole sample's.
  const auto sample = Analysed();
  sample->GetSampleInformation().Mass.SetSampleMass(0);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  CExportOpts options;
  options.quantities = options.codes = true;
  sample->AddToReport(page, model, options, nullptr);

  const CReportTableData& isotherm = Table(*page, L"Isotherm Data");
  EXPECT_EQ(Row(isotherm, 0), "11|76.000000|4.0000|5.0000|||||");
  QStringList titles;
  for (const auto& item : page->GetItems()) {
    if (const auto* table = dynamic_cast<const CReportTableData*>(item.get()))
      for (int column = 0; column < table->GetColumnCount(); ++column)
        titles << table->GetColumn(column)->title.ToQString();
  }
  EXPECT_TRUE(titles.filter("/g").isEmpty()) << titles.join(" | ").toStdString();
  EXPECT_EQ(titles.filter("cm³ STP").size(), 6) << titles.join(" | ").toStdString();
}

TEST_F(Sample, ListingNamesTheEndOfTheRunAsTheReportHeaderDoes) {
  const auto sample = Analysed();
  const std::pair<std::uint16_t, const char*> cases[] = {{sample_status::Complete, "Analysis completed:"},
                                                         {sample_status::Interrupted, "Analysis interrupted:"},
                                                         {sample_status::Cancelled, "Analysis cancelled:"}};
  for (const auto& [status, label] : cases) {
    sample->SetTypeWord(status);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Options");
    sample->AddToReport(page, model, CExportOpts(), nullptr);
    const QStringList rows = test::PageRows(*page);
    EXPECT_EQ(rows.filter(QRegularExpression("^Analysis (completed|interrupted|cancelled):")).size(), 1) << status;
    EXPECT_FALSE(rows.filter(QRegularExpression(QString("^") + label)).isEmpty()) << rows.join(" | ").toStdString();
  }
}

TEST_F(Sample, ListingNamesThePortThatTheLogNames) {
  // A run records its port counted from 1, as the sample log and the report header show it.
  const auto sample = Analysed();
  sample->GetCollectedData().SetSourceIndex(1);
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  sample->AddToReport(page, model, CExportOpts(), nullptr);
  EXPECT_THAT(test::PageRows(*page), testing::Contains(QString("Port: 1")));
}

TEST_F(Sample, DataThatNoRunCollectedListsNoPort) {
  // Typed-in data, and an analysed sample whose file recorded no port, were never on one.
  for (const std::uint16_t status : {sample_status::Entered, sample_status::Complete}) {
    const auto sample = Analysed();
    sample->SetTypeWord(status);
    sample->GetCollectedData().SetSourceIndex(0);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Options");
    sample->AddToReport(page, model, CExportOpts(), nullptr);
    const QStringList rows = test::PageRows(*page);
    EXPECT_TRUE(rows.filter(QRegularExpression("^Port:")).isEmpty()) << rows.join('\n').toStdString();
    EXPECT_EQ(rows.filter(QRegularExpression("^Analysis started:")).size(), 1) << status;
  }
}

TEST_F(Sample, DataReportListsBothSeries) {
  const auto sample = Analysed();
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Data");
  sample->FillDataReport(page, model, 0);
  EXPECT_THAT(Row(Table(*page, {}), 0), testing::StartsWith("Pt on alumina|"));
  EXPECT_EQ(Row(Table(*page, {}, 1), 0), "0.5000|0|2|");
  EXPECT_THAT(Row(Table(*page, {}, 2), 0), testing::MatchesRegex(R"(76.000000\|4.0000\|11\|.*\|3\|)"));
  EXPECT_THAT(Row(Table(*page, {}, 2), 3), testing::MatchesRegex(R"(152.000000\|\|13\|.*\|2\|)"));
  EXPECT_THAT(messages.Shown(), ElementsAre());
}

TEST_F(Sample, DataReportExportsItsPointsAsNumbersUnderHeadingsOfTheWholeSample) {
  // The report data is not divided by the mass: 5 cm³ dosed at the first point, less 76/760 of the 10 cm³ of free
  // space, leave 4 cm³ STP in the whole sample, whatever it weighs; at 152 mmHg 7 cm³ less 2 leave 5. A mass of 0
  // divides by 1. The temperatures stay in kelvin, the unit of a new home folder. The repeat point's 1 cm³ less 2 is
  // negative and left empty; the row between the two series is empty too. The last column is 3 for a point used by
  // both reports, 2 for one that the first report leaves out.
  for (const auto& [mass, divisor] : {std::pair{0.5, "2:0.5"}, std::pair{0.0, "2:1"}}) {
    const auto sample = Analysed();
    sample->GetSampleInformation().Mass.SetSampleMass(mass);
    sample->GetSampleInformation().SetFieldValue(2, L"000-000");
    const std::optional<CFileSpec> saved = SaveDataReport(*sample);
    ASSERT_TRUE(saved);
    const CFileSpec& file = *saved;
    // Each cell as its kind (1 text, 2 number) and value. Above the points stand the sample's texts under their
    // prompts, as they were typed, and then the mass to divide by, the type of data (collected) and the count of
    // points of the first analysis, each a number under its heading.
    EXPECT_EQ(test::AskXlrd(file,
                            "s = book.sheet_by_index(0)\n"
                            "texts = s.col_values(0)\n"
                            "top = texts.index('Pressure (mmHg)')\n"
                            "cell = lambda c: f'{c.ctype}:{c.value:g}' if c.ctype == 2 else f'{c.ctype}:{c.value}'\n"
                            "rows = [r for r in range(top) if any(c.ctype for c in s.row(r))]\n"
                            "for r in rows: print(' '.join(cell(c) for c in s.row(r)[:3]))\n"
                            "for r in range(top, top + 5): print(' '.join(cell(s.cell(r, c)) for c in range(6)))"),
              "1:Sample 1:Operator 1:Submitter\n1:Pt on alumina 1:000-000 0:\n"
              "1:Sample Mass (g; 1 for a whole sample) 1:Type of Data (0 Collected, 1 Entered, 2 Calculated) "
              "1:Points of the First Analysis\n" +
                  std::string(divisor) + " 2:0 2:2" +
                  "\n1:Pressure (mmHg) 1:Quantity Adsorbed (cm³ STP) 1:Elapsed Time (s) 1:Sample Temperature (K) "
                  "1:Manifold Temperature (K) 1:Used In (1 Diff., 2 Sinf.)"
                  "\n2:76 2:4 2:11 2:308 2:298 2:3"
                  "\n2:152 2:5 2:12 2:308 2:298 2:2"
                  "\n0: 0: 0: 0: 0: 0:"
                  "\n2:152 0: 2:13 2:308 2:298 2:2")
        << mass;
  }
}

TEST_F(Sample, DataReportExportsTheAnalyzersFloatReadingsAsTheyWereRead) {
  // The analyzer sends its pressures and temperatures as floats: the cells hold 76.2, 308.15 and 298.15, not the
  // floats widened (76.19999694824219, 308.1499938964844, 298.1499938964844). A typed-in 0.1 mmHg, which no float
  // holds, stays as it was typed.
  const auto sample = Analysed();
  CollectedData& data = sample->GetCollectedData();
  data.GetFirstSeries().RemoveAll();
  data.GetSecondSeries().RemoveAll();
  data.AppendFirstSeriesPoint(static_cast<float>(76.2), 5, 11, static_cast<float>(308.15), static_cast<float>(298.15));
  data.AppendFirstSeriesPoint(0.1, 5, 12, static_cast<float>(35.6), 0);
  const std::optional<CFileSpec> saved = SaveDataReport(*sample);
  ASSERT_TRUE(saved);
  const CFileSpec& file = *saved;
  EXPECT_EQ(test::AskXlrd(file,
                          "s = book.sheet_by_index(0)\n"
                          "top = s.col_values(0).index('Pressure (mmHg)')\n"
                          "for r in (top + 1, top + 2): print(*(repr(s.cell(r, c).value) for c in (0, 3, 4)))"),
            "76.2 308.15 298.15\n0.1 35.6 0.0");
}

}  // namespace
