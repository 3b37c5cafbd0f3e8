#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

#include "foundation/byte_stream.h"
#include "gas_report_samples.h"
#include "gasads_reports/header_builder.h"
#include "report_model/items/report_header_data.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_log.h"
#include "samples/sample_status.h"
#include "texts/adsorptives.h"
#include "texts/chem_reports.h"
#include "texts/chem_sample.h"
#include "texts/degas_conditions.h"
#include "texts/degas_units.h"
#include "texts/gas_collected_data.h"
#include "texts/gas_isotherm.h"

using namespace test;
using testing::ElementsAre;

namespace {

/// Every cell of a table of the header, row by row.
std::vector<CStr> Cells(const CReportTableData& table) {
  std::vector<CStr> cells;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    for (const STableColumnInfo* column : table.GetVisibleColumns()) cells.push_back(column->GetCellText(row).Trim());
  }
  return cells;
}

/// The header of a sample's reports, and what its "Degassed:" pair answers (empty where the pair is missing).
std::pair<CStr, int> DegassedAnswer(CGasAdsSample& sample) {
  CReportHeaderData header;
  CGasAdsHeaderBuilder builder;
  builder.SetSample(&sample, nullptr);
  builder.BuildHeader(header);
  const std::vector<CStr> pairs = Cells(header.GetSampleInfoTable());
  const auto label = std::ranges::find(pairs, CStr(L"Degassed:"));
  const CStr answer = label == pairs.end() || std::next(label) == pairs.end() ? CStr() : *std::next(label);
  return {answer, header.GetPrepTable().GetRowCount()};
}

TEST(GasAdsHeaderBuilder, StripsTheVersionWordAndNamesTheModels) {
  EXPECT_EQ(CGasAdsHeaderBuilder::StripVersionWord(L"Tarvex Version 5.01"), L"Tarvex 5.01");
  EXPECT_EQ(CGasAdsHeaderBuilder::StripVersionWord(L"Tarvex 5.01"), L"Tarvex 5.01");
  for (const auto& [letter, model] : {std::pair{'L', L"9165"}, {'T', L"9150C"}, {'p', L"9170 p"}, {'W', L"Not Bivex"}})
    EXPECT_EQ(CGasAdsHeaderBuilder::ModelText(letter), model) << letter;
}

class GasReportHeader : public GasReportSamples {};

TEST_F(GasReportHeader, ListsTheConditionsAndTheDegasStagesOfADegassedSample) {
  MakeSample(L"Fixture.SMP", kFixturePoints);
  {
    CDegasCond degas(&folders.manager, SamplePath(L"Fixture.SMP"), EAccessMode::Edit);
    ASSERT_TRUE(degas.steps.InsertAt(degas.steps.GetAt(0), 1));
    ASSERT_TRUE(degas.Save());
  }
  auto sample = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(L"Fixture.SMP"), EAccessMode::Edit);
  CReportHeaderData header;
  CGasAdsHeaderBuilder builder;
  builder.SetSample(sample.get(), nullptr);
  builder.BuildHeader(header);
  const std::vector<CStr> pairs = Cells(header.GetSampleInfoTable());
  EXPECT_THAT(pairs, testing::Contains(CStr(L"N2")));
  // Both free spaces of the imported isotherm were entered as 1 cm³.
  EXPECT_THAT(pairs, testing::Contains(CStr(text::HeaderEquilibration)));
  EXPECT_THAT(pairs, testing::Contains(CStr(L"No")));  // Not degassed, nor corrected.
  EXPECT_EQ(header.GetPrepTable().GetRowCount(), 0);

  sample->SetTypeWord(sample_status::Degassed);
  CReportHeaderData degassed;
  builder.BuildHeader(degassed);
  const std::vector<CStr> stages = Cells(degassed.GetPrepTable());
  ASSERT_EQ(stages.size(), 12U);  // The headings and two stages.
  EXPECT_EQ(stages[0], CStr(text::DegasStageHeading));
  EXPECT_EQ(stages[4], L"1");
  EXPECT_EQ(stages[8], L"2");
}

// A file may say so by the degas flag of its sample information; this program says so by the line with which its degas
// unit ends a degas in the sample's log, and by the sample's status until an analysis replaces it.
TEST_F(GasReportHeader, TakesTheDegasFlagTheLogOrTheStatusAsDegassed) {
  const CStr completed(text::PortDegasCompleted);
  const CStr notCompleted(text::PortDegasNotCompleted);
  const struct {
    std::uint16_t status;
    std::uint16_t flag;
    std::vector<CStr> log;
    const wchar_t* degassed;
    int degasRows;
  } kCases[] = {
      {sample_status::Complete, 0, {}, L"No", 0},
      {sample_status::Complete, 1, {}, L"Yes", 2},
      {sample_status::Degassed, 0, {}, L"Yes", 2},
      // Degassed on a unit of this program, then analysed.
      {sample_status::Complete, 0, {L"Degas started", completed, L"Analysis started"}, L"Yes", 2},
      // The status says degassed, but the degas did not complete.
      {sample_status::Degassed, 0, {L"Degas started", notCompleted}, L"No", 0},
      {sample_status::Complete, 0, {completed, notCompleted}, L"No", 0},
      {sample_status::Complete, 0, {notCompleted, completed}, L"Yes", 2},
  };
  for (const auto& [status, flag, log, degassed, degasRows] : kCases) {
    SCOPED_TRACE(testing::Message() << status << " " << flag << " " << log.size());
    MakeSample(L"Fixture.SMP", kFixturePoints);
    ASSERT_TRUE(CDegasCond(&folders.manager, SamplePath(L"Fixture.SMP"), EAccessMode::Edit).Save());
    auto sample = std::make_unique<CGasAdsSample>(&folders.manager, SamplePath(L"Fixture.SMP"), EAccessMode::Edit);
    sample->SetTypeWord(status);
    sample->GetSampleInformation().AuxWord = flag;
    for (const CStr& line : log) sample->GetSampleLog()->AddEntry(line);
    const auto [answer, rows] = DegassedAnswer(*sample);
    EXPECT_EQ(answer, CStr(degassed));
    // A heading row and the one stage of the degas conditions that the file holds.
    EXPECT_EQ(rows, degasRows);
  }
}

// A degassed sample whose file holds no degas conditions, as an isotherm made here holds none, has no steps to list.
TEST_F(GasReportHeader, ListsNoDegasStepsThatTheFileDoesNotHold) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  sample->SetTypeWord(sample_status::Degassed);
  const auto [answer, rows] = DegassedAnswer(*sample);
  EXPECT_EQ(answer, L"Yes");
  EXPECT_EQ(rows, 0);
}

// An isotherm that was entered by hand was measured on no port of this analyzer, whatever its record holds.
TEST_F(GasReportHeader, NamesThePortOnlyOfAnIsothermThatWasMeasured) {
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  ASSERT_TRUE(sample->HasFeature(EFeature::LowTaskTemperature));
  sample->GetGasCollectedData().SetSourceIndex(3);
  const auto heading = [&](CollectedDataType type) {
    sample->GetSampleInformation().StatusWord = type;
    CReportHeaderData header;
    CGasAdsHeaderBuilder builder;
    builder.SetSample(sample.get(), nullptr);
    builder.BuildHeader(header);
    CStr line;
    for (const CStr& cell : Cells(header.GetHeadingTable())) line.AppendWithSeparator(cell, L"|");
    return line.ToUtf8();
  };
  EXPECT_THAT(heading(CollectedDataType::Collected), testing::HasSubstr("Port 3"));
  EXPECT_THAT(heading(CollectedDataType::Entered), testing::Not(testing::HasSubstr("Port")));
}

TEST_F(GasReportHeader, HeadsEveryPageOfARun) {
  options.AddSelected(report_id::Isotherm);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  for (const auto& page : report->GetPages()) {
    ASSERT_NE(page->GetHeader(), nullptr);
    EXPECT_THAT(Cells(page->GetHeader()->GetSampleInfoTable()), testing::Contains(CStr(text::HeaderGasAdsorptive)));
  }
}

// The administrative reports.

class AdminReports : public GasReportSamples {};

TEST_F(AdminReports, CountTheirPagesByTheirFlags) {
  auto& log = Report<CSmpLogReportType>(report_id::SampleLog);
  auto& listing = Report<COptionsReportType>(report_id::OptionsReport);
  log.pageFlag = listing.pageFlag = 2;
  EXPECT_EQ(log.GetSubReportCount(), 0);
  EXPECT_EQ(listing.GetSubReportCount(), 1);
  // The log and the listing have nothing to edit; validation and the manufacturing isotherm have their forms.
  EXPECT_EQ(log.GetEditInterface(), nullptr);
  EXPECT_EQ(listing.GetEditInterface(), nullptr);
  for (ReportId id : {report_id::Validation, report_id::ManufacturingIsotherm})
    EXPECT_NE(options.GetReportList().FindById(id)->GetEditInterface(), nullptr) << id;

  // With no report to check, the validation report still has its page: the heading and a note.
  options.AddSelected(report_id::Validation);
  auto& validation = Report<CValidationReportType>(report_id::Validation);
  validation.entries.fill(false);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const CReportTypeData& page = Page(*report, CStr(text::ValidationReportName));
  std::vector<CStr> texts;
  for (const auto& item : page.GetItems()) {
    if (const auto* line = dynamic_cast<const CReportTextData*>(item.get())) texts.push_back(line->GetText());
  }
  EXPECT_THAT(texts, ElementsAre(CStr(text::ValidationSectionHeading), CStr(text::NoReportValidated)));
}

TEST_F(AdminReports, ListTheSamplesPartsThenTheReportOptionsOfTheRun) {
  options.AddSelected(report_id::OptionsReport);
  auto sample = MakeSample(L"Fixture.SMP", kFixturePoints);
  const auto report = RunReports(*sample);
  const auto& items = Page(*report, CStr(text::GasOptionsReportName)).GetItems();
  const auto heading = std::ranges::find_if(items, [](const auto& item) {
    const auto* line = dynamic_cast<const CReportTextData*>(item.get());
    return line && line->GetText() == CStr(text::ReportOptionsSection);
  });
  ASSERT_NE(heading, items.end());
  // The sample's information, tube and conditions come first; the run's options follow their heading.
  EXPECT_GE(std::distance(items.begin(), heading), 3);
  EXPECT_NE(std::next(heading), items.end());
}

TEST_F(AdminReports, WriteTheirRecordsAfterTheirVersionAndTheBaseFields) {
  auto& validation = Report<CValidationReportType>(report_id::Validation);
  auto& log = Report<CSmpLogReportType>(report_id::SampleLog);
  auto& listing = Report<COptionsReportType>(report_id::OptionsReport);
  validation.entries.fill(false);
  validation.entries[3] = validation.entries[24] = true;
  log.pageFlag = 0x0102;
  listing.pageFlag = 0;
  // Version 2, the base fields, then the 25 switches of 16 bits each.
  ByteWriter validationBytes;
  validationBytes.U8(2);
  validation.CReportTypeBase::WriteData(validationBytes);
  for (int entry = 0; entry < 25; ++entry) validationBytes.U16(entry == 3 || entry == 24 ? 1 : 0);
  // Version 1 for the log and 2 for the listing, the base fields, then the page flag.
  ByteWriter logBytes;
  logBytes.U8(1);
  log.CReportTypeBase::WriteData(logBytes);
  logBytes.U16(0x0102);
  ByteWriter listingBytes;
  listingBytes.U8(2);
  listing.CReportTypeBase::WriteData(listingBytes);
  listingBytes.U16(0);
  const std::pair<CReportTypeBase*, const ByteWriter*> cases[] = {
      {&validation, &validationBytes}, {&log, &logBytes}, {&listing, &listingBytes}};
  for (const auto& [type, expected] : cases) {
    ByteWriter out;
    ASSERT_TRUE(type->Write(out));
    EXPECT_EQ(out.Data(), expected->Data()) << type->GetTypeKey().ToQString().toStdString();
  }
}

TEST_F(AdminReports, ReadTheirOlderRecords) {
  auto& validation = Report<CValidationReportType>(report_id::Validation);
  ByteWriter out;
  out.U8(1);
  validation.CReportTypeBase::WriteData(out);
  for (int entry = 0; entry < 10; ++entry) out.U16(entry == 5 ? 1 : 0);
  validation.entries.fill(true);
  ByteReader in(out.Data());
  ASSERT_TRUE(validation.Read(in));
  EXPECT_TRUE(validation.IsReportChecked(5));
  EXPECT_FALSE(validation.IsReportChecked(2));
  for (int later = 10; later < CValidationReportType::kEntryCount; ++later)
    EXPECT_FALSE(validation.IsReportChecked(later)) << later;

  // The options report's first records carried a block that nothing reads: a byte, a count, a word and one string
  // more than the count, tagged or of 80 narrow characters.
  auto& listing = Report<COptionsReportType>(report_id::OptionsReport);
  ByteWriter old;
  old.U8(1);
  listing.CReportTypeBase::WriteData(old);
  old.U8(7);
  old.U16(1);
  old.U16(0);
  CStr(L"Tagged").Write(old);
  old.Zeros(80);
  old.U16(0);
  ByteReader oldIn(old.Data());
  ASSERT_TRUE(listing.Read(oldIn));
  EXPECT_EQ(listing.pageFlag, 0);
  EXPECT_EQ(oldIn.Remaining(), 0U);
}

}  // namespace
