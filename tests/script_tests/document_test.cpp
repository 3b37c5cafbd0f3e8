#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListView>
#include <QRegularExpression>
#include <functional>

#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_store.h"
#include "report_model/export_opts.h"
#include "report_model/items/report_header_data.h"
#include "report_model/items/report_table_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_model.h"
#include "report_model/report_type_data.h"
#include "samples/sample_reports.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/document/scr_report_opt.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/report_text.h"
#include "test_library.h"
#include "texts/report_model.h"
#include "texts/samples.h"
#include "texts/script_tests.h"
#include "ui_framework/forms.h"

namespace {

using test::Hex;
using test::MakeRecordStep;

constexpr int kDegas = 1;

/// A report whose record is its name and its flag. A name that starts with "!" loses the rest of its record when read,
/// as a report that meets an item that it does not know.
class FakeReport final : public CScrRpt {
 public:
  FakeReport(EScrRptKind kind, int scriptKind) : CScrRpt(scriptKind), kind_(kind) {}

  void SetDefaults() override {
    name.Empty();
    included = true;
  }
  bool ReadData(ByteReader& in) override {
    in.Read(name, AsFlag16(included));
    lost_ = name.Left(1) == L"!";
    return in.Good();
  }
  bool WriteData(ByteWriter& out) const override { return out.Write(name, AsFlag16(included)); }

  bool HasEditor() const override { return kind_ != EScrRptKind::Log; }
  bool LostPartOfRecord() const override { return lost_; }
  std::unique_ptr<CScrRpt> Clone() const override { return std::make_unique<FakeReport>(*this); }
  EScrRptKind GetKind() const override { return kind_; }
  CStr GetName() const override { return name; }
  bool IsIncluded() const override { return included; }
  void SetIncluded(bool on) override { included = on; }
  CReportDataItemBase* AddOptionsListing(CReportTypeData*, CReportModel&, CReportDataItemBase* previous) override {
    return previous;
  }
  CScrRptView* CreateSelectorView(QWidget*, const QRect&, CScrRecordBlockList*, CScrCollectedData*,
                                  CSampleLog*) override {
    return nullptr;
  }
  CReportDataItemBase* AddToReport(CReportTypeData*, CReportModel&, CReportDataItemBase* previous,
                                   CScrRecordBlockList* blocks, CScrCollectedData*, CSampleLog*,
                                   bool exchange) override {
    lastBlocks = blocks;
    lastExchange = exchange;
    return previous;
  }
  bool HasContent(const CScrCollectedData*) const override { return true; }

  CStr name;
  bool included = true;
  inline static CScrRecordBlockList* lastBlocks = nullptr;
  inline static bool lastExchange = false;

 private:
  EScrRptKind kind_;
  bool lost_ = false;
};

std::unique_ptr<FakeReport> Report(const CStr& name, bool included = true, EScrRptKind kind = EScrRptKind::Data) {
  auto report = std::make_unique<FakeReport>(kind, kDegas);
  report->name = name;
  report->included = included;
  return report;
}

/// "A" in the stream form of a text.
constexpr const char* kTextA = "e0 0100 04000000 4100 0000";

class ScriptDocumentTest : public testing::Test {
 protected:
  ScriptDocumentTest() {
    SetScrRptFactory([](EScrRptKind kind, int scriptKind) { return std::make_unique<FakeReport>(kind, scriptKind); });
  }
  ~ScriptDocumentTest() override { SetScrRptFactory({}); }

  std::unique_ptr<CScrSample> Open(const CStr& name = L"test.DAV-529", EAccessMode mode = EAccessMode::Edit) {
    return std::make_unique<CScrSample>(kDegas, &folders.manager, test::HomeFile(name), mode);
  }

  /// One recording step and one report.
  static void AddAStepAndAReport(CScrSample& document) {
    CScrAnlScript& script = document.GetAnalysisCond().GetScript();
    auto step = MakeRecordStep(L"Store", {0, 5}, test::StoreStep);
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), 0);
    document.GetReportOptions().GetReportList().Insert(Report(L"Table"), 0);
  }

  test::ScriptLibrary library;
  test::DataFolders folders;
  test::CapturedMessages messages;
};

TEST_F(ScriptDocumentTest, ListsReportsByKindCode) {
  CScrRptList list(kDegas);
  const Bytes bytes = Hex(std::string("01 0200") + "0000 01" + kTextA + "0100" + "0100 01" + kTextA + "0000");
  ASSERT_TRUE(test::ReadAll(list, bytes));
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetReport(0)->GetKind(), EScrRptKind::Log);
  EXPECT_EQ(list.GetReport(1)->GetKind(), EScrRptKind::Data);
  EXPECT_FALSE(list.GetReport(1)->IsIncluded());
  EXPECT_EQ(list.CountSelected(), 1U);
  EXPECT_EQ(test::BytesOf(list), bytes);
  EXPECT_EQ(list.GetSize(), bytes.size());

  // A code that is no kind, or a report that lost its place in the stream, leave nothing after them to read.
  for (const std::string& second :
       {"0700 01" + std::string(kTextA) + "0100", std::string("0100 01 e0 0100 04000000 2100 0000 0100 0200 0000")}) {
    SCOPED_TRACE(second);
    CScrRptList other(kDegas);
    EXPECT_FALSE(test::ReadAll(other, Hex(std::string("01 0200 0000 01") + kTextA + "0100" + second)));
    EXPECT_EQ(other.GetCount(), 0);
  }
}

TEST_F(ScriptDocumentTest, ListGrowsByTenAndRefusesPlacesBeyondTheEnd) {
  CScrRptList list(kDegas);
  EXPECT_NE(list.Insert(Report(L"far"), 1), nullptr);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list.Insert(Report(CStr::FromInt(i)), list.GetCount()), nullptr);
  EXPECT_EQ(list.GetCapacity(), 10U);
  EXPECT_EQ(list.Insert(Report(L"first"), 0), nullptr);
  EXPECT_EQ(list.GetCapacity(), 20U);
  EXPECT_EQ(list.GetReport(0)->GetName(), L"first");
  EXPECT_FALSE(list.SwapWithNext(10));
  EXPECT_TRUE(list.SwapWithNext(0));
  EXPECT_EQ(list.GetReport(1)->GetName(), L"first");
}

TEST_F(ScriptDocumentTest, InformationEndsWithTheScheduleFlagAndCount) {
  const auto document = Open();
  ASSERT_TRUE(document->IsValid());
  CScrSampleInfo& information = document->GetScrSampleInfo();
  EXPECT_EQ(information.GetPrompt(1), L"Test");
  EXPECT_EQ(information.GetPrompt(2), L"Operator");
  EXPECT_TRUE(information.GetFieldValue(1).IsEmpty());
  EXPECT_FALSE(information.IsFieldOmitted(2));
  EXPECT_TRUE(information.IsFieldOmitted(3));
  EXPECT_FALSE(information.askBeforeRun);
  EXPECT_EQ(information.count, 60);
  // The lists of scheduled tests read both through the sample's information.
  const auto* scheduled = dynamic_cast<const ScheduledTestInfo*>(&document->GetSampleInformation());
  ASSERT_NE(scheduled, nullptr);
  EXPECT_EQ(scheduled->GetCount(), 60);

  information.askBeforeRun = true;
  information.count = 300;
  Bytes bytes = test::BytesOf(information);
  ASSERT_GT(bytes.size(), 5U);
  EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), Hex("01 0100 2c01"));
  // Any version of the tail reads alike.
  bytes[bytes.size() - 5] = 7;
  information.count = 1;
  ASSERT_TRUE(test::ReadAll(information, bytes));
  EXPECT_TRUE(information.askBeforeRun);
  EXPECT_EQ(information.count, 300);
}

TEST_F(ScriptDocumentTest, PartsListTheirTitleUnderTheirOwnHeading) {
  const auto document = Open();
  document->GetAnalysisCond().title = L"Leak steps";
  document->GetReportOptions().title = L"Leak reports";
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Options");
  const CExportOpts options;
  CReportDataItemBase* last = document->GetAnalysisCond().AddToReport(page, model, options, nullptr);
  document->GetReportOptions().AddToReport(page, model, options, last);
  // Each part's title stands in a list of its own, whatever its body adds below it.
  std::vector<std::pair<CStr, CStr>> lists;
  for (const auto& item : page->GetItems()) {
    const auto* table = dynamic_cast<const CReportTableData*>(item.get());
    if (!table || table->GetRowCount() == 0) continue;
    CStr row;
    for (const STableColumnInfo* column : table->GetVisibleColumns()) row += column->GetCellText(0) + L"|";
    lists.emplace_back(table->GetTitle(), row);
  }
  ASSERT_GE(lists.size(), 2U);
  EXPECT_EQ(lists.front(), std::make_pair(CStr(L"Analysis Conditions"), CStr(L"Conditions:|Leak steps|")));
  EXPECT_EQ(lists.back(), std::make_pair(CStr(L"Report Options"), CStr(L"Report options:|Leak reports|")));
}

TEST_F(ScriptDocumentTest, PartsKeepTheirBodyInASegment) {
  const auto document = Open();
  CScrAnalysisCond& conditions = document->GetAnalysisCond();
  EXPECT_EQ(conditions.GetTypeId(), subset_type::DegasScriptTestConditions);
  EXPECT_EQ(document->GetReportOptions().GetTypeId(), subset_type::DegasScriptTestReportOptions);
  EXPECT_EQ(conditions.title, L"Script Test Conditions");
  EXPECT_EQ(document->GetReportOptions().title, L"Script Test Report Options");

  // The entry: the title and the segment's type.
  conditions.title = L"A";
  EXPECT_EQ(test::BytesOf(conditions), Hex(std::string("03") + kTextA + "0000"));

  // The first version held the script inline, after a narrow title.
  const std::string title = "41" + std::string(80, '0');
  const Bytes inline_ = Hex("01" + title + "02 e0 0100 10000000 5400 6500 7300 7400 6c00 6900 6200 0000 0300 0000");
  ASSERT_TRUE(test::ReadAll(conditions, inline_));
  EXPECT_EQ(conditions.title, L"A");
  EXPECT_EQ(conditions.GetSegmentType(), 0);
}

/// The segments of a file beside its records.
int CountSegments(const CSubsetFile& file) {
  return static_cast<int>(std::ranges::count_if(file.GetSubsetTypes(),
                                                [](SubsetType type) { return type >= CScrSample::kSegmentBoundary; }));
}

TEST_F(ScriptDocumentTest, KeepsStepsAndReportsAcrossSaves) {
  {
    const auto document = Open();
    ASSERT_TRUE(document->IsValid());
    EXPECT_EQ(document->GetTypeId(), subset_type::DegasScriptTest);
    CScrAnlScript& script = document->GetAnalysisCond().GetScript();
    auto step = MakeRecordStep(L"Store", {0, 5}, test::StoreStep);
    step->RegisterBlocks(script.GetBlockList());
    script.InsertStep(std::move(step), 0);
    CScrRptList& reports = document->GetReportOptions().GetReportList();
    reports.Insert(Report(L"Log", true, EScrRptKind::Log), 0);
    reports.Insert(Report(L"Table", false), 1);
    ASSERT_TRUE(document->Save());
    EXPECT_GE(document->GetAnalysisCond().GetSegmentType(), 3100);
    ASSERT_TRUE(document->Save());
    // Each write takes new segments and frees the former ones: the file holds one for each part.
    EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
  }
  const auto reopened = Open(L"test.DAV-529", EAccessMode::Read);
  ASSERT_TRUE(reopened->IsValid());
  const CScrAnlScript& script = reopened->GetAnalysisCond().GetScript();
  ASSERT_EQ(script.GetStepCount(), 1);
  EXPECT_EQ(script.GetStep(0)->GetBlockName(), L"Store");
  const CScrRptList& reports = reopened->GetReportOptions().GetReportList();
  ASSERT_EQ(reports.GetCount(), 2);
  EXPECT_EQ(reports.GetReport(1)->GetName(), L"Table");
  EXPECT_FALSE(reports.GetReport(1)->IsIncluded());
  // The reports see the script's blocks.
  EXPECT_EQ(reports.GetRecordContext(), &reopened->GetAnalysisCond().GetScript().GetBlockList());
}

TEST_F(ScriptDocumentTest, ConditionsSavedAloneNameThemselves) {
  const auto document = Open();
  document->GetAnalysisCond().title = L"Leak check";
  const CFileSpec alone = test::HomeFile(L"leak.SAC-529");
  ASSERT_TRUE(document->GetAnalysisCond().SaveTo(alone));
  CScrAnalysisCond read(kDegas, &folders.manager, alone, EAccessMode::Read);
  ASSERT_TRUE(read.IsValid());
  EXPECT_EQ(read.title, L"Leak check");
  EXPECT_EQ(read.GetSubsetFile()->GetAttribute(attribute::DocumentTag), L"AnlCond");
  EXPECT_EQ(read.GetSubsetFile()->GetAttribute(attribute::Description), L"Leak check");
}

TEST_F(ScriptDocumentTest, AFileThatIsNoTestLeavesADocumentWithoutParts) {
  // A document that was refused its file must stand defaults and saving without its parts.
  const auto refused = std::make_unique<CScrSample>(kDegas, &folders.manager, CFileSpec(), EAccessMode::Edit, false);
  EXPECT_FALSE(refused->IsValid());
  refused->SetDefaults();
  EXPECT_FALSE(refused->Save());
  EXPECT_FALSE(refused->HasReports());
}

TEST_F(ScriptDocumentTest, AFileThatDoesNotOpenIsNamedWithItsError) {
  { ASSERT_TRUE(Open()->Save()); }
  const std::string whole = test::ReadText(test::HomeFile(L"test.DAV-529"));
  test::WriteFile(test::HomeFile(L"test.DAV-529"), whole.substr(0, whole.size() / 3));
  EXPECT_FALSE(Open(L"test.DAV-529", EAccessMode::Read)->IsValid());
  // The file layer tells what it found, and the test says that it did not open.
  ASSERT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
  const CStr told = messages.Shown().back();
  EXPECT_TRUE(test::MatchesText(told, text::ScriptTestOpenFailed));
  EXPECT_GE(told.Find(test::HomeFile(L"test.DAV-529").GetPath()), 0);
  EXPECT_GE(told.Find(L"(error " + CStr::FromInt(file_error::BeyondEnd) + L")"), 0) << told.ToUtf8();

  // One that only looks at a file does not say so.
  messages.Clear();
  const CScrSample probe(kDegas, &folders.manager, test::HomeFile(L"test.DAV-529"), EAccessMode::Read, false);
  EXPECT_FALSE(probe.IsValid());
  EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 0);
}

TEST_F(ScriptDocumentTest, ATestWhoseRecordedRowsAreNotAllInItsFileDoesNotOpenAsWhole) {
  const CFileSpec path = test::HomeFile(L"rows.DAV-529");
  const auto entry = [](std::uint32_t time) {
    ByteWriter out;
    out.Write(time, 1.5F, 2.5F);
    return out.Take();
  };
  {
    const auto document = Open(L"rows.DAV-529");
    for (std::uint32_t time = 1; time <= 3; ++time)
      ASSERT_TRUE(document->GetScrCollectedData().GetTable(0).AddEntry(entry(time), 2));
    ASSERT_TRUE(document->Save());
  }
  // Whole, it opens with its rows.
  EXPECT_EQ(Open(L"rows.DAV-529", EAccessMode::Read)->GetScrCollectedData().GetTable(0).GetEntryCount(), 3U);
  EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 0);

  const CFileSpec damaged = test::HomeFile(L"damaged.DAV-529");
  const struct {
    const char* what;
    std::function<bool(SubsetStore&)> damage;
  } cases[] = {
      {"block lost",
       [](SubsetStore& store) {
         const auto record = store.Read(subset_type::ScriptTestData);
         store.Remove(CScrCollectedData::kFirstBlockType);
         return record && store.Write(subset_type::ScriptTestData, *record);
       }},
      {"block cut short",
       [](SubsetStore& store) {
         ByteWriter shorter;  // Two of the three rows that the table counts.
         shorter.Write(std::uint8_t{1}, std::uint16_t{2}, std::uint16_t{2});
         for (std::uint32_t time = 1; time <= 2; ++time) shorter.Write(time, 1.5F, 2.5F);
         return store.Write(CScrCollectedData::kFirstBlockType, shorter.Data());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(damaged.GetPath().ToQString());
    ASSERT_TRUE(QFile::copy(path.GetPath().ToQString(), damaged.GetPath().ToQString()));
    {
      SubsetStore store(damaged.GetPath().Str());
      ASSERT_TRUE(store.Open(false));
      store.SetSegmentBoundary(CScrSample::kSegmentBoundary);
      ASSERT_TRUE(c.damage(store));
      ASSERT_TRUE(store.Sync());
    }
    messages.Clear();
    EXPECT_FALSE(Open(L"damaged.DAV-529", EAccessMode::Read)->IsValid());
    ASSERT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
    EXPECT_GE(messages.Shown().back().Find(damaged.GetPath()), 0);

    // Asked for its reports, the operator hears once why it did not open, and not that it is no sample.
    RegisterScriptTestDocument(kDegas);
    messages.Clear();
    CallSampleOfFile(damaged, {}, false, true);
    EXPECT_EQ(messages.Count(text::ScriptTestOpenFailed), 1);
    EXPECT_EQ(messages.Count(text::NotASampleFile), 0);
    EXPECT_EQ(messages.Shown().size(), 1U);
  }
  // So is one cut short, which the file layer refuses as its directory is lost (the first case), or finds damaged as
  // the test reads what lies past the directory, which a new file places before its first entry at 14,566 bytes; the
  // last case loses no more than the attributes.
  const Bytes whole = test::ReadFile(path);
  ASSERT_GT(whole.size(), 14566U);
  RegisterScriptTestDocument(kDegas);
  for (const std::size_t kept : {whole.size() / 3, (14566 + whole.size()) / 2, whole.size() - 1}) {
    SCOPED_TRACE(kept);
    test::WriteFile(damaged, ByteSpan(whole).first(kept));
    messages.Clear();
    CallSampleOfFile(damaged, {}, false, true);
    ASSERT_EQ(messages.Shown().size(), 1U);
    EXPECT_GE(messages.Shown().front().Find(L"(error 1002)"), 0);
    EXPECT_EQ(messages.Count(text::NotASampleFile), 0);
  }
  // A file that holds no test at all is still named as no sample.
  messages.Clear();
  test::WriteFile(test::HomeFile(L"text.DAV-529"), "not a test");
  CallSampleOfFile(test::HomeFile(L"text.DAV-529"), {});
  EXPECT_EQ(messages.Count(text::NotASampleFile), 1);
  EXPECT_EQ(messages.Shown().size(), 1U);
}

TEST_F(ScriptDocumentTest, ATestSavedUnderAnotherNameGoesOnInThatFile) {
  const auto read = [&](const CStr& name) {
    return std::make_unique<CScrSample>(kDegas, &folders.manager, test::HomeFile(name), EAccessMode::Read);
  };
  // A new test, and one that has a file already.
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    auto document = Open(L"source.DAV-529");
    if (saved) {
      ASSERT_TRUE(document->Save());
    }
    document->GetAnalysisCond().title = L"Copied";
    ASSERT_TRUE(document->SaveTo(test::HomeFile(L"copy.DAV-529")));
    ASSERT_EQ(document->GetFileSpec(), test::HomeFile(L"copy.DAV-529"));
    // Others read the new file while the test is open in it.
    ASSERT_TRUE(read(L"copy.DAV-529")->IsValid());
    EXPECT_EQ(read(L"copy.DAV-529")->GetAnalysisCond().title, L"Copied");

    // Saved there again, it replaces the segments that it wrote there.
    document->GetReportOptions().title = L"Again";
    ASSERT_TRUE(document->Save());
    EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
    document.reset();
    EXPECT_EQ(read(L"copy.DAV-529")->GetReportOptions().title, L"Again");
  }
  // The first file stays as it was.
  const auto source = read(L"source.DAV-529");
  ASSERT_TRUE(source->IsValid());
  EXPECT_EQ(source->GetAnalysisCond().title, L"Script Test Conditions");
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(ScriptDocumentTest, ACopyElsewhereLeavesTheTestWithItsOwnSegments) {
  const auto document = Open();
  ASSERT_TRUE(document->Save());
  // The conditions alone, and the whole test into a file that cannot be written.
  ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"alone.SAC-529")));
  {
    test::FaultyFiles files;
    files.RestrictTo(L"full.DAV-529");
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
    EXPECT_FALSE(document->SaveTo(test::HomeFile(L"full.DAV-529")));
  }
  messages.Clear();
  EXPECT_EQ(document->GetFileSpec(), test::HomeFile(L"test.DAV-529"));
  // Saved in place, the test replaces its own segments rather than adding to them.
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
  const CScrAnalysisCond alone(kDegas, &folders.manager, test::HomeFile(L"alone.SAC-529"), EAccessMode::Read);
  EXPECT_TRUE(alone.IsValid());
}

TEST_F(ScriptDocumentTest, ASaveStruckAtAnyChangeLeavesTheStepsAndReportsReadable) {
  {
    const auto document = Open();
    AddAStepAndAReport(*document);
    ASSERT_TRUE(document->Save());
  }
  test::FaultyFiles files;
  files.RestrictTo(L"test.DAV-529");
  for (int change = 0, struck = true; struck; ++change) {
    SCOPED_TRACE(change);
    {
      // A full disk from this change on, and the program gone before it has room again: the file as a crash leaves it.
      const auto document = Open();
      document->GetAnalysisCond().title = L"Title " + CStr::FromInt(change);
      document->GetReportOptions().title = L"Reports " + CStr::FromInt(change);
      files.Inject(test::FaultyFiles::EFault::FailFromThenOn, change);
      const bool saved = document->Save();
      EXPECT_NE(saved, files.HasStruck());
      struck = files.HasStruck();
    }
    files.Heal();
    messages.Clear();
    const auto reopened = Open(L"test.DAV-529", EAccessMode::Read);
    ASSERT_TRUE(reopened->IsValid());
    EXPECT_EQ(reopened->GetAnalysisCond().GetScript().GetStepCount(), 1);
    EXPECT_EQ(reopened->GetReportOptions().GetReportList().GetCount(), 1);
  }
  // The next save that has room leaves no segment behind that the crashes left.
  const auto document = Open();
  document->GetAnalysisCond().title = L"Room again";
  ASSERT_TRUE(document->Save());
  EXPECT_EQ(CountSegments(*document->GetSubsetFile()), 2);
}

TEST_F(ScriptDocumentTest, OnlyATestThatHasNotRunTakesAnotherTestsMethod) {
  {
    const auto source = Open(L"source.DAV-529");
    source->GetAnalysisCond().title = L"From source";
    ASSERT_TRUE(source->Save());
  }
  const auto document = Open();
  document->SetTypeWord(sample_status::Complete);
  EXPECT_FALSE(document->CopyMethodFromFile(test::HomeFile(L"source.DAV-529")));
  EXPECT_EQ(document->GetAnalysisCond().title, L"Script Test Conditions");
  document->SetTypeWord(sample_status::NoAnalysis);
  EXPECT_TRUE(document->CopyMethodFromFile(test::HomeFile(L"source.DAV-529")));
  EXPECT_EQ(document->GetAnalysisCond().title, L"From source");
}

TEST_F(ScriptDocumentTest, ReportsAreTitledByTheirPlaceInTheList) {
  const auto document = Open();
  CScrRptList& reports = document->GetReportOptions().GetReportList();
  reports.Insert(Report(L"First"), 0);
  reports.Insert(Report(L"Second", false), 1);
  reports.Insert(Report(L"Third"), 2);
  EXPECT_TRUE(document->HasReports());
  for (const bool exchange : {false, true}) {
    if (exchange) {
      EXPECT_TRUE(document->BeginExchangeExport());
    }
    CReportModel model;
    document->FillReport(model);
    ASSERT_EQ(model.GetPages().size(), 2U);
    EXPECT_EQ(model.GetPages()[0]->GetTitle(), L"First - 1");
    EXPECT_EQ(model.GetPages()[1]->GetTitle(), L"Third - 3");
    EXPECT_EQ(FakeReport::lastExchange, exchange);
    EXPECT_EQ(FakeReport::lastBlocks, &document->GetAnalysisCond().GetScript().GetBlockList());
  }
}

/// A table of a report header, a row to a line and "|" between the cells.
QStringList HeaderRows(const CReportTableData& table) {
  QStringList rows;
  for (int row = 0; row < table.GetRowCount(); ++row) {
    QStringList cells;
    for (const STableColumnInfo* column : table.GetVisibleColumns()) cells.append(column->GetCellText(row).ToQString());
    rows.append(cells.join(u'|'));
  }
  return rows;
}

/// The cells of the sample table in the header of a document's one report.
QStringList SampleHeaderCells(CScrSample& document) {
  CReportModel reports;
  document.FillReport(reports);
  EXPECT_EQ(reports.GetPages().size(), 1U);
  QStringList cells;
  if (reports.GetPages().empty()) return cells;
  for (const QString& row : HeaderRows(reports.GetPages().front()->GetHeader()->GetSampleInfoTable()))
    cells << row.split(u'|');
  return cells;
}

TEST_F(ScriptDocumentTest, TheHeadersOfTheReportsShowTheFieldsInUseAndTheFreeTextOnlyFirst) {
  const auto document = Open();
  CScrSampleInfo& information = document->GetScrSampleInfo();
  information.SetFieldValue(1, L"Leak check");
  information.SetFieldValue(2, L"Ann");
  information.SetFieldValue(3, L"spare");
  information.Comment = L"Port 1 only";
  CScrRptList& reports = document->GetReportOptions().GetReportList();
  reports.Insert(Report(L"First"), 0);
  reports.Insert(Report(L"Second"), 1);
  const struct {
    bool omit2, omit3, firstIncluded;
    QStringList fields;  // The header's info lines of the user fields.
    int notesOfFirstPage;
  } cases[] = {
      {false, true, true, {"Test|Leak check", "Operator|Ann"}, 1},
      {true, false, true, {"Test|Leak check", "|spare"}, 1},
      // The free text belongs to the report at the top of the list, and to no other.
      {false, true, false, {"Test|Leak check", "Operator|Ann"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields.join(", ").toStdString() + (c.firstIncluded ? "" : ", first not made"));
    information.Omit2 = c.omit2;
    information.Omit3 = c.omit3;
    reports.GetReport(0)->SetIncluded(c.firstIncluded);
    CReportModel model;
    document->FillReport(model);
    ASSERT_EQ(model.GetPages().size(), c.firstIncluded ? 2U : 1U);
    for (std::size_t page = 0; page < model.GetPages().size(); ++page) {
      const CReportHeaderData* header = model.GetPages()[page]->GetHeader();
      ASSERT_NE(header, nullptr);
      // The user fields come first; the file line follows them.
      const QStringList info = HeaderRows(header->GetInfoTable());
      ASSERT_GT(info.size(), c.fields.size());
      for (int line = 0; line < c.fields.size(); ++line) {
        // Script tests give the third field no prompt of their own: only its value counts.
        if (c.fields[line].startsWith(u'|')) {
          EXPECT_TRUE(info[line].endsWith(c.fields[line])) << info[line].toStdString();
        } else {
          EXPECT_EQ(info[line], c.fields[line]);
        }
      }
      EXPECT_FALSE(info[static_cast<int>(c.fields.size())].contains(u"spare"));
      const int notes = header->GetNotesTable().GetRowCount();
      EXPECT_EQ(notes, page == 0 ? c.notesOfFirstPage : 0) << page;
      if (notes > 0) {
        EXPECT_TRUE(HeaderRows(header->GetNotesTable()).front().endsWith(u"Port 1 only"));
      }
    }
  }
}

TEST_F(ScriptDocumentTest, TheReportsOfATestCutShortNameHowItEndedWhereTheyGiveItsEnd) {
  const auto document = Open();
  document->GetReportOptions().GetReportList().Insert(Report(L"First"), 0);
  document->GetScrCollectedData().SetRunEndTime(CDateTimeValue(1772323200));  // 1 March 2026, 00:00 UTC.
  const CStr end = CDateTimeValue(1772323200).GetDateTimeText();
  const struct {
    std::uint16_t status;
    const char* header;   // The end's label in the header of each report.
    const char* summary;  // And in the summary's recorded run.
  } cases[] = {
      {sample_status::Complete, "Run ended:", "Ended:"},
      {sample_status::Cancelled, "Run cancelled:", "Cancelled:"},
      {sample_status::Interrupted, "Run interrupted:", "Interrupted:"},
  };
  const QStringList headerLabels{"Run ended:", "Run cancelled:", "Run interrupted:"};
  const QStringList summaryLabels{"Ended:", "Cancelled:", "Interrupted:"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    document->SetTypeWord(c.status);
    const QStringList cells = SampleHeaderCells(*document);
    for (const QString& label : headerLabels)
      EXPECT_EQ(cells.count(label), label == c.header ? 1 : 0) << label.toStdString();
    const auto at = cells.indexOf(c.header);
    ASSERT_GE(at, 0);
    EXPECT_EQ(cells.value(at + 1), end.ToQString());

    CReportModel summary;
    document->BuildSummaryReport(summary);
    const QStringList rows = test::PageRows(*summary.GetPages().front());
    for (const QString& label : summaryLabels) {
      const QStringList found = rows.filter(QRegularExpression("^" + label + "\\s"));
      EXPECT_EQ(found.size(), label == c.summary ? 1 : 0) << rows.join(" | ").toStdString();
    }
  }
}

// A test that the program lost on the way keeps no end: its reports say that the time is not known, and give none.
TEST_F(ScriptDocumentTest, TheReportsOfALostTestSayThatItsEndIsNotKnown) {
  const auto document = Open();
  document->GetReportOptions().GetReportList().Insert(Report(L"First"), 0);
  document->SetTypeWord(sample_status::Interrupted);
  const QString unknown = CStr(text::RunEndNotKnown).ToQString();
  const QStringList cells = SampleHeaderCells(*document);
  const auto at = cells.indexOf("Run interrupted:");
  ASSERT_GE(at, 0);
  EXPECT_EQ(cells.value(at + 1), unknown);

  CReportModel summary;
  document->BuildSummaryReport(summary);
  const QStringList rows = test::PageRows(*summary.GetPages().front());
  EXPECT_EQ(rows.filter(QRegularExpression("^Interrupted:\\s+" + unknown + "$")).size(), 1)
      << rows.join(" | ").toStdString();
}

TEST_F(ScriptDocumentTest, NamesDataFilesByPrefixUnitAndCounter) {
  const CStr folder = test::HomeFile(L"").GetDirectory();
  std::uint16_t counter = 7;
  EXPECT_EQ(MakeScriptDataFileSpec(folder, L"ab", counter, L"DEMO12").GetFileName(), L"abDEMO00007.DAV");
  for (const wchar_t* taken : {L"abDEMO00007.DAV", L"abDEMO00008.DAV"}) folders.AddFile(taken, L"");
  EXPECT_EQ(MakeScriptDataFileSpec(folder, L"ab", counter, L"DEMO12").GetFileName(), L"abDEMO00009.DAV");
  EXPECT_EQ(counter, 9);

  // The prefix names a file of the folder, never another folder.
  counter = 1;
  const CFileSpec climbing = MakeScriptDataFileSpec(folder, L"../", counter, L"DEMO");
  EXPECT_EQ(climbing.GetDirectory(), folder);
  EXPECT_EQ(climbing.GetFileName(), L".._DEMO00001.DAV");

  // After the last number the count goes on from 0 to the first free number; no file of results is deleted for it.
  const CFileSpec zero = folders.AddFile(L"abDEMO00000.DAV", L"kept");
  folders.AddFile(L"abDEMO59999.DAV", L"");
  counter = 59999;
  EXPECT_EQ(MakeScriptDataFileSpec(folder, L"ab", counter, L"DEMO12").GetFileName(), L"abDEMO00001.DAV");
  EXPECT_EQ(counter, 1);
  EXPECT_TRUE(zero.Exists());
  counter = 60000;  // Beyond the last number, as a damaged record may hold it.
  EXPECT_EQ(MakeScriptDataFileSpec(folder, L"ab", counter, L"DEMO12").GetFileName(), L"abDEMO00001.DAV");

  // With every number taken there is no name, and the counter stays where it was.
  const CStr full = test::HomeFile(L"full/").GetDirectory();
  ASSERT_TRUE(QDir().mkpath(full.ToQString()));
  for (int number = 0; number < CScrSample::kCounterLimit; ++number)
    ASSERT_TRUE(
        QFile(QString("%1xyS%2.DAV").arg(full.ToQString()).arg(number, 5, 10, QChar('0'))).open(QIODevice::WriteOnly));
  counter = 123;
  EXPECT_TRUE(MakeScriptDataFileSpec(full, L"xy", counter, L"S").IsEmpty());
  EXPECT_EQ(counter, 123);
  EXPECT_EQ(QDir(full.ToQString()).entryList(QDir::Files).size(), 60000);
  EXPECT_EQ(messages.Count(text::ScriptCounterUsedUp), 0);
}

/// The report list and its buttons, as the report options' editors have them.
class ListDialog final : public CMessageFormDlg {
 public:
  ListDialog(CScrRptList& list) : CMessageFormDlg(nullptr, kForm) { CreateReportListEditor(this, list, true); }

 private:
  inline static const form::Template kForm{
      19990, L"Reports",
      form::Column{form::ListBox{report_list_control::Reports},
                   form::Row{form::Button{report_list_control::AddData, L"Data"},
                             form::Button{report_list_control::AddLog, L"Log"},
                             form::Button{report_list_control::EditReport, L"Edit"},
                             form::Button{report_list_control::DeleteReport, L"Delete"},
                             form::Button{report_list_control::DeleteAll, L"All"},
                             form::Button{report_list_control::MoveReportUp, L"Up"},
                             form::Button{report_list_control::MoveReportDown, L"Down"}},
                   form::OkCancel{}}};
};

TEST_F(ScriptDocumentTest, ReportListAddsDeletesAndMovesReports) {
  using namespace report_list_control;
  Driver ui;
  CScrRptList list(kDegas);
  list.Insert(Report(L"One"), 0);
  list.Insert(Report(L"Two"), 1);
  ui.OnDialog(19990, [&] {
    EXPECT_EQ(ui.Items(Reports), (QStringList{"One", "Two", ""}));
    // With no line selected there is no report to edit or delete.
    ui.Choose(Reports, 0);
    EXPECT_TRUE(ui.IsEnabled(EditReport));
    ui.Control<QListView>(Reports)->selectionModel()->clearSelection();
    EXPECT_FALSE(ui.IsEnabled(EditReport));
    EXPECT_FALSE(ui.IsEnabled(DeleteReport));
    // A log report needs no editor; with the empty line selected it goes to the end.
    ui.Choose(Reports, 2);
    EXPECT_FALSE(ui.IsEnabled(EditReport));
    EXPECT_FALSE(ui.IsEnabled(DeleteReport));
    ui.Press(AddLog);
    EXPECT_EQ(ui.Items(Reports), (QStringList{"One", "Two", "", ""}));
    ui.Choose(Reports, 0);
    ui.Press(MoveReportUp);  // The first cannot move up.
    ui.Press(MoveReportDown);
    EXPECT_EQ(ui.Items(Reports), (QStringList{"Two", "One", "", ""}));
    // The moved report stays selected.
    ui.Press(DeleteReport);
    EXPECT_EQ(ui.Items(Reports), (QStringList{"Two", "", ""}));
    messages.AnswerNext(EMessageAnswer::No);
    ui.Press(DeleteAll);
    EXPECT_EQ(messages.Count(text::ConfirmDeleteAllReports), 1);
    EXPECT_EQ(ui.Items(Reports).size(), 3);
    ui.Press(form::OkButton);
  });
  EXPECT_TRUE(ListDialog(list).RunModal());
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetReport(1)->GetKind(), EScrRptKind::Log);
}

TEST_F(ScriptDocumentTest, CancelledSelectionPutsBackEveryTick) {
  Driver ui;
  const auto document = Open();
  CScrRptList& list = document->GetReportOptions().GetReportList();
  list.Insert(Report(L"One"), 0);
  list.Insert(Report(L"Two", false), 1);
  for (const bool accept : {false, true}) {
    ui.OnDialog(2232, [&] {
      Driver::Screenshot("script-report-selection");
      EXPECT_EQ(ui.Items(2233), (QStringList{"One", "Two"}));
      ui.ToggleItem(2233, 0);
      ui.ToggleItem(2233, 1);
      ui.Press(accept ? form::OkButton : form::CancelButton);
    });
    EXPECT_EQ(document->ChooseReports(), accept);
    EXPECT_EQ(list.GetReport(0)->IsIncluded(), !accept);
    EXPECT_EQ(list.GetReport(1)->IsIncluded(), accept);
  }
}

}  // namespace

// A conditions or report options file that does not hold its part whole does not open as an empty one, which an import
// would have taken as no steps or reports; it names the file once, and what to choose.
TEST_F(ScriptDocumentTest, APartWhoseFileDoesNotHoldItWholeIsNotValidAndSaysSo) {
  {
    const auto document = Open();
    AddAStepAndAReport(*document);
    ASSERT_TRUE(document->Save());
    ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"whole.SAC-529")));
    ASSERT_TRUE(document->GetReportOptions().SaveTo(test::HomeFile(L"whole.SRO-529")));
    ASSERT_TRUE(document->GetAnalysisCond().SaveTo(test::HomeFile(L"bodyless.SAC-529")));
  }
  {
    // The entry stays, naming a body that is gone.
    const CScrAnalysisCond part(kDegas, &folders.manager, test::HomeFile(L"bodyless.SAC-529"), EAccessMode::Edit);
    ASSERT_TRUE(part.IsValid());
    part.GetSubsetFile()->RemoveSubset(part.GetSegmentType());
    ASSERT_TRUE(part.GetSubsetFile()->WriteAttributes());
    ASSERT_TRUE(part.GetSubsetFile()->Sync());
  }
  const std::string conditions = test::ReadText(test::HomeFile(L"whole.SAC-529"));
  const std::string reports = test::ReadText(test::HomeFile(L"whole.SRO-529"));
  std::string junk(3000, '\0');
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
  enum class EToldBy { Nobody, FileLayer, Part };
  struct Case {
    const wchar_t* name;
    std::string bytes;  ///< Empty: the file as it was saved.
    bool asConditions;
    EToldBy told;
  };
  const std::vector<Case> cases = {
      {L"whole.SAC-529", {}, true, EToldBy::Nobody},
      {L"whole.SRO-529", {}, false, EToldBy::Nobody},
      {L"cut.SAC-529", conditions.substr(0, conditions.size() / 2), true, EToldBy::FileLayer},
      {L"junk.SAC-529", junk, true, EToldBy::Part},
      {L"reports.SAC-529", reports, true, EToldBy::Part},
      {L"conditions.SRO-529", conditions, false, EToldBy::Part},
      {L"bodyless.SAC-529", {}, true, EToldBy::Part},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CStr(c.name).ToUtf8());
    const CFileSpec file = test::HomeFile(c.name);
    if (!c.bytes.empty()) test::WriteFile(file, c.bytes);
    messages.Clear();
    std::unique_ptr<CScrSegmentPart> part;
    if (c.asConditions)
      part = std::make_unique<CScrAnalysisCond>(kDegas, &folders.manager, file, EAccessMode::Read);
    else
      part = std::make_unique<CScrReportOpt>(kDegas, &folders.manager, file, EAccessMode::Read);
    EXPECT_EQ(part->IsValid(), c.told == EToldBy::Nobody);
    part->ReportOpenStatus();
    const std::vector<CStr> shown = messages.Shown();
    const std::size_t expected = c.told == EToldBy::Nobody ? 0U : 1U;
    EXPECT_EQ(shown.size(), expected);
    if (shown.size() != expected) continue;
    if (c.told == EToldBy::Nobody) {
      if (c.asConditions) {
        EXPECT_EQ(static_cast<CScrAnalysisCond&>(*part).GetScript().GetStepCount(), 1);
      } else {
        EXPECT_EQ(static_cast<CScrReportOpt&>(*part).GetReportList().GetCount(), 1);
      }
      continue;
    }
    EXPECT_GE(shown[0].Find(file.GetPath()), 0) << shown[0].ToUtf8();
    if (c.told == EToldBy::FileLayer) continue;
    EXPECT_TRUE(test::MatchesText(
        shown[0], c.asConditions ? text::ScriptConditionsOpenFailed : text::ScriptReportOptionsOpenFailed))
        << shown[0].ToUtf8();
  }
}

// Loading a part from a file that does not hold it whole keeps the steps and title that it had.
TEST_F(ScriptDocumentTest, APartLoadedFromAFileThatDoesNotHoldItKeepsItsOwn) {
  const auto document = Open();
  CScrAnalysisCond& conditions = document->GetAnalysisCond();
  auto step = MakeRecordStep(L"Store", {0, 5}, test::StoreStep);
  step->RegisterBlocks(conditions.GetScript().GetBlockList());
  conditions.GetScript().InsertStep(std::move(step), 0);
  conditions.title = L"Mine";
  ASSERT_TRUE(document->GetReportOptions().SaveTo(test::HomeFile(L"whole.SRO-529")));
  ASSERT_TRUE(conditions.SaveCopyTo(test::HomeFile(L"whole.SAC-529")));
  const std::string whole = test::ReadText(test::HomeFile(L"whole.SAC-529"));
  test::WriteFile(test::HomeFile(L"reports.SAC-529"), test::ReadText(test::HomeFile(L"whole.SRO-529")));
  test::WriteFile(test::HomeFile(L"cut.SAC-529"), whole.substr(0, whole.size() * 3 / 4));
  for (const wchar_t* name : {L"reports.SAC-529", L"cut.SAC-529"}) {
    SCOPED_TRACE(CStr(name).ToUtf8());
    EXPECT_FALSE(conditions.ReadFrom(test::HomeFile(name), EAccessMode::Read));
    EXPECT_EQ(conditions.title, L"Mine");
    ASSERT_EQ(conditions.GetScript().GetStepCount(), 1);
    EXPECT_EQ(conditions.GetScript().GetStep(0)->GetBlockName(), L"Store");
  }
  // The whole file still reads.
  conditions.title = L"Changed";
  EXPECT_TRUE(conditions.ReadFrom(test::HomeFile(L"whole.SAC-529"), EAccessMode::Read));
  EXPECT_EQ(conditions.title, L"Mine");
  EXPECT_EQ(conditions.GetScript().GetStepCount(), 1);
}
