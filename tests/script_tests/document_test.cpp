#include "script_document_test.h"

namespace {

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
