#include "gasads_reports/report_options.h"

#include <gmock/gmock.h>

#include "adsorptives/adsorptive_data.h"
#include "adsorptives/gas_fixture.h"
#include "foundation/storage/subset_file.h"
#include "gasads_reports/admin/admin_reports.h"
#include "gasads_reports/hk/hk_report_type.h"
#include "gasads_reports/params/hk_physical_params.h"
#include "report_base_fixtures.h"
#include "report_model/export_opts.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"

using namespace test;
using namespace report_id;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Records what the options tell it of an old selection.
class NotedReport final : public StandInGasReport {
 public:
  NotedReport(CCoordSubset* parent, ReportId id) : StandInGasReport(parent, id, true) {}
  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<NotedReport>(parent, GetOptionCode());
  }
  // Clear of the types that a file keeps for itself.
  SubsetType GetTypeId() const override { return 5000 + GetOptionCode(); }
  void NoteOldSelection(bool selected) override { noted = selected; }
  void ApplyLegacySelection() override { applied = true; }

  bool noted = false;
  bool applied = false;
};

/// Every id that an old record can select, 100 to 110, with the Horvath-Kawazoe report among them, and the sample log.
struct OldCatalogue : CReportListBase {
  OldCatalogue() {
    for (ReportId id = Summary; id <= MpMethod; ++id) {
      if (id == HorvathKawazoe) {
        Adopt(std::make_unique<CHorvathKawazoe>(nullptr));
      } else {
        Adopt(std::make_unique<NotedReport>(nullptr, id));
      }
    }
    Adopt(std::make_unique<CSmpLogReportType>(nullptr));
  }
};

class ReportOptions : public GasFixture {
 protected:
  NotedReport& Report(ReportId id) { return static_cast<NotedReport&>(*options.GetReports().FindById(id)); }
  CFileSpec OptionsPath(const CStr& name) const { return folders.samples.path.WithFileName(name); }

  /// Reads a record with its version byte in front.
  bool ReadRecord(const Bytes& record) {
    ByteReader in(record);
    return options.Read(in);
  }

  OldCatalogue catalogue;
  CGasAdsReportOpt options{catalogue, nullptr};
};

Bytes Narrow(std::string_view text, size_t width) {
  Bytes field(width, 0);
  std::ranges::copy(text, field.begin());
  return field;
}

void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

/// A record of the first layout: 103 and 115 selected, and no overlays.
Bytes FirstVersionRecord() {
  Bytes record = Hex("01  0200 6700 7300");
  Append(record, Bytes(28 * 2, 0));
  Append(record, Narrow("Old options", 41));
  Append(record, Narrow("Lab 7", 51));
  Append(record, Hex("0000000000001C40 0100 0000 0500"));  // 7.0 mm, corrected, unused, second header value.
  ByteWriter overlays;
  EXPECT_TRUE(overlays.Write(OverlayList()));
  Append(record, overlays.Data());
  Append(record, Hex("00 0000 0000"));  // The old table of texts: its default element only.
  Append(record, Bytes(80, 0));
  return record;
}

}  // namespace

TEST_F(ReportOptions, HoldOneReportTypeOfEachKindOfTheCatalogue) {
  ASSERT_EQ(options.GetReports().GetCount(), catalogue.GetCount());
  for (int i = 0; i < catalogue.GetCount(); ++i) {
    EXPECT_NE(options.GetReports().GetAt(i), catalogue.GetAt(i));
    EXPECT_EQ(options.GetReports().GetAt(i)->GetOptionCode(), catalogue.GetAt(i)->GetOptionCode());
    EXPECT_EQ(options.GetReports().GetAt(i)->GetParent(), &options);
  }
  EXPECT_EQ(options.GetTypeId(), 304);
  EXPECT_DOUBLE_EQ(options.GetTubeDiameter(), 9.53);
  EXPECT_FALSE(options.IsThermalTranspirationOn());

  const CReportListBase none;
  const CGasAdsReportOpt empty(none, nullptr);
  EXPECT_EQ(empty.GetReports().GetCount(), 0);
  EXPECT_EQ(empty.GetSelectedReport(0), nullptr);
}

TEST_F(ReportOptions, WriteTheBaseRecordThenTheCorrectionAndThePoreData) {
  options.AddSelected(Bet);
  options.SetThermalTranspiration(true);
  ASSERT_TRUE(options.SetTubeDiameter(6.0));
  options.GetImportedPoreData().emplace_back(CDoubleArray({20.0}), CDoubleArray({0.5}), CStr(L"P"));

  ByteWriter base;
  ASSERT_TRUE(options.CReportOptionsBase::WriteData(base));
  Bytes expected = base.Data();
  Append(expected, Hex("0000000000001840 0100 01 01000000"));  // 6.0 mm, on, the list's version, one set,
  ByteWriter set;
  ASSERT_TRUE(set.Write(options.GetImportedPoreData()[0]));
  Append(expected, set.Data());  // and the set's own record.
  ByteWriter written;
  ASSERT_TRUE(options.WriteData(written));
  EXPECT_EQ(written.Data(), expected);
  EXPECT_EQ(options.GetVersion(), 4);

  CGasAdsReportOpt read(catalogue, nullptr);
  Bytes record = Hex("04");
  Append(record, expected);
  ByteReader in(record);
  ASSERT_TRUE(read.Read(in));
  EXPECT_THAT(read.GetSelectedIds(), ElementsAre(Bet));
  EXPECT_TRUE(read.IsThermalTranspirationOn());
  EXPECT_DOUBLE_EQ(read.GetTubeDiameter(), 6.0);
  ASSERT_EQ(read.GetImportedPoreData().size(), 1U);
  EXPECT_EQ(read.GetImportedPoreData()[0].GetName(), L"P");

  // Versions 2 and 3 end before the pore data, which a read then drops.
  record[0] = 3;
  record.resize(1 + expected.size() - set.Data().size() - 5);
  ByteReader older(record);
  ASSERT_TRUE(read.Read(older));
  EXPECT_TRUE(read.GetImportedPoreData().empty());
  EXPECT_DOUBLE_EQ(read.GetTubeDiameter(), 6.0);
}

TEST_F(ReportOptions, KeepOfAFirstRecordOnlyTheReportsThatTheyKnow) {
  options.GetHeaderOptions().showLogo = true;
  ASSERT_TRUE(ReadRecord(FirstVersionRecord()));
  // There is no report type 115 any more.
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(Bet));
  EXPECT_TRUE(Report(Bet).noted);
  EXPECT_FALSE(Report(Isotherm).noted);
  EXPECT_TRUE(Report(Summary).applied);

  EXPECT_EQ(options.GetDescription(), L"Old options");
  EXPECT_EQ(options.GetHeaderTitle(), L"Lab 7");
  EXPECT_TRUE(options.GetShowTitle());
  EXPECT_FALSE(options.GetShowLogo());
  EXPECT_EQ(options.GetLogoFile(), SReportHeaderOptions::kDefaultLogoFile);
  EXPECT_FALSE(options.GetDataCheck());
  EXPECT_DOUBLE_EQ(options.GetTubeDiameter(), 7.0);
  EXPECT_TRUE(options.IsThermalTranspirationOn());

  Bytes cut = FirstVersionRecord();
  cut.resize(cut.size() - 40);
  EXPECT_FALSE(ReadRecord(cut));
}

TEST_F(ReportOptions, TakeTheChoicesOfOldInstrumentRecords) {
  struct Case {
    const char* layout;
    std::vector<std::pair<size_t, std::uint8_t>> bytes;  // From the option block's start, or for D the record's.
    std::vector<ReportId> selected;
  };
  const Case cases[] = {
      {"A", {{26, 1}, {52, 1}, {71, 1}, {28, 1}, {30, 1}, {33, 1}}, {Isotherm, TPlot, BjhDesorption, Summary}},
      {"A", {{27, 1}, {53, 1}, {70, 1}, {29, 1}}, {Bet, Langmuir, BjhAdsorption}},
      {"B", {{36, 1}, {38, 1}, {68, 1}, {90, 1}, {40, 1}, {41, 1}}, {Isotherm, Bet, Langmuir, HorvathKawazoe, Dubinin}},
      {"B", {{37, 1}, {66, 1}, {39, 1}, {42, 1}, {43, 1}}, {Isotherm, TPlot, MpMethod, Summary}},
      {"D", {{8296, 1}, {8349, 1}, {8372, 2}}, {Isotherm, Bet, BjhDesorption, Summary}},
      {"D", {{8297, 1}, {8299, 1}, {8372, 3}}, {Isotherm, Langmuir, TPlot, Summary}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " selecting " + std::to_string(c.selected.size()));
    const bool whole = c.layout[0] == 'D';
    Bytes record(whole ? 19604 : 202 + 100, 0);
    for (const auto& [offset, value] : c.bytes) record[(whole ? 0 : 202) + offset] = value;
    options.AddSelected(Validation);
    CStr messages;
    if (c.layout[0] == 'A') options.ImportLayoutAOptions(messages, L"Title", record, L"N2");
    if (c.layout[0] == 'B') options.ImportLayoutBOptions(messages, L"Title", record, L"N2");
    if (whole) options.ImportLayoutDOptions(messages, record);
    EXPECT_THAT(options.GetSelectedIds(), ElementsAreArray(c.selected));
  }
}

TEST_F(ReportOptions, SelectTheSampleLogAlone) {
  for (ReportId id : {Bet, Summary}) options.AddSelected(id);
  EXPECT_EQ(options.SelectOnlySampleLog(), catalogue.GetCount());
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(SampleLog));
}

TEST_F(ReportOptions, TakeTheNameTitleAndCorrectionOfALayoutBRecord) {
  Bytes record(202 + 100, 0);
  std::ranges::copy(std::string_view("Micro"), record.begin() + 202);
  record[202 + 25] = 1;
  const auto withDiameter = [&](const char* floatBytes) {
    const Bytes value = Hex(floatBytes);
    std::ranges::copy(value, record.begin() + 202 + 26);
    CStr messages;
    options.ImportLayoutBOptions(messages, L"Pore study", record, L"Ar");
  };
  withDiameter("00007041");  // 15.0 mm is too wide for any tube: the diameter stays.
  EXPECT_DOUBLE_EQ(options.GetTubeDiameter(), 9.53);
  withDiameter("00001041");  // 9.0 mm.
  EXPECT_DOUBLE_EQ(options.GetTubeDiameter(), 9.0);
  EXPECT_TRUE(options.IsThermalTranspirationOn());
  EXPECT_EQ(options.GetDescription(), L"Micro");
  EXPECT_EQ(options.GetHeaderTitle(), L"Pore study");

  // Layout D leaves all of it alone; a record cut short selects what its bytes allow.
  CStr messages;
  options.ImportLayoutDOptions(messages, Hex("00"));
  EXPECT_EQ(options.GetDescription(), L"Micro");
  EXPECT_TRUE(options.IsThermalTranspirationOn());
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(Isotherm, Summary));
}

TEST_F(ReportOptions, OfTheirOwnFileNameTheirFormat) {
  const CFileSpec path = OptionsPath(L"Own.RPO");
  {
    CGasAdsReportOpt own(catalogue, &folders.manager, path, EAccessMode::Edit);
    const CSubsetFile& file = *own.GetSubsetFile();
    EXPECT_EQ(file.GetAttribute(attribute::FormatVersion), L"V01.00");
    EXPECT_EQ(file.GetAttribute(attribute::DocumentTag), L"ROpts");
    own.SetDescription(L"Micropores");
    own.AddSelected(Dubinin);
    ASSERT_TRUE(own.SetTubeDiameter(12));
    ASSERT_TRUE(own.Save());
  }
  const CGasAdsReportOpt reopened(catalogue, &folders.manager, path, EAccessMode::Read);
  EXPECT_EQ(reopened.GetSubsetFile()->GetAttribute(attribute::Description), L"Micropores");
  EXPECT_THAT(reopened.GetSelectedIds(), ElementsAre(Dubinin));
  EXPECT_DOUBLE_EQ(reopened.GetTubeDiameter(), 12);
  EXPECT_FALSE(options.SetTubeDiameter(0.5));
  EXPECT_FALSE(options.SetTubeDiameter(std::nan("")));
}

TEST_F(ReportOptions, ListTheCorrectionWhereTheProductHasIt) {
  const auto rows = [this](bool on) {
    options.SetThermalTranspiration(on);
    options.SetTubeDiameter(6.35);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"Options");
    options.AddToReport(page, model, CExportOpts(), nullptr);
    return RowsOf(*page->GetItems().front());
  };
  UseFeatures({});
  options.SetFeatureMap(L"5917");
  EXPECT_THAT(rows(true), Not(Contains(HasSubstr(L"transpiration"))));
  UseFeatures({EFeature::ThermalTranspiration});
  options.SetFeatureMap(L"5917");
  EXPECT_THAT(rows(false),
              AllOf(Contains(L"Thermal transpiration correction:|No"), Not(Contains(HasSubstr(L"diameter")))));
  EXPECT_THAT(rows(true), AllOf(Contains(L"Thermal transpiration correction:|Yes"),
                                Contains(L"Sample tube inside diameter:|6.35 mm")));
}

TEST_F(ReportOptions, GiveTheHorvathKawazoeParametersARowOfTheAdsorptivesFormula) {
  CHKPhysicalParams& parameters =
      dynamic_cast<CHorvathKawazoe&>(*options.GetReports().FindById(HorvathKawazoe)).GetPhysicalParams();
  const auto namedRows = [&] {
    int named = 0;
    for (int i = 0; i < parameters.GetAdsorptiveCount(); ++i) named += !parameters.GetAdsorptive(i).GetName().IsEmpty();
    return named;
  };
  const int rows = namedRows();
  CAnalysisCondAdsorptiveData adsorptive(nullptr);
  adsorptive.Formula = L"Kr";
  options.SelectHKAdsorptive(adsorptive);
  EXPECT_GE(parameters.FindAdsorptive(L"Kr"), 0);
  EXPECT_EQ(parameters.GetAdsorptiveName(), L"Kr");
  EXPECT_EQ(namedRows(), rows + 1);

  adsorptive.Formula = L"n2";  // Found without regard to case.
  options.SelectHKAdsorptive(adsorptive);
  EXPECT_EQ(namedRows(), rows + 1);
  EXPECT_EQ(parameters.GetAdsorptiveName(), L"n2");
}
