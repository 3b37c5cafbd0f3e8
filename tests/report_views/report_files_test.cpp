#include <gmock/gmock.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <random>

#include "report_model/items/report_graph_data.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_exchange_table.h"
#include "report_model/report_options_table.h"
#include "report_model/report_std_table.h"
#include "report_views/output/report_file.h"
#include "report_views/output/report_printing.h"
#include "report_views/plotting.h"
#include "report_views/report_presenter.h"
#include "report_views/sample_report.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "support/faulty_files.h"
#include "support/other_readers.h"
#include "texts/report_views.h"
#include "units/base_formatter.h"

using namespace test;
using testing::HasSubstr;

namespace {

CFileSpec Saved(const CReportModel& model, const CStr& name) {
  EXPECT_TRUE(SaveReport(model, HomeFile(name)));
  return HomeFile(name);
}

TEST(PdfFile, HoldsEveryRowOnceUnderRepeatedHeadingsOnNumberedSheets) {
  const CFileSpec file = Saved(*MakeSampleReport(70), L"report.PDF");
  if (const QString folder = qEnvironmentVariable("TARVEX_SCREENSHOTS"); !folder.isEmpty()) {
    QFile::copy(file.GetPath().ToQString(), folder + "/report.pdf");
  }
  const QStringList sheets = SheetsOfPdf(file);
  ASSERT_EQ(sheets.size(), 6);
  for (int i = 0; i < sheets.size(); ++i) {
    EXPECT_EQ(sheets[i].count("Page "), 1);
    EXPECT_TRUE(sheets[i].contains(QString("Page %1 of 6").arg(i + 1))) << i;
    EXPECT_TRUE(sheets[i].contains("Sample: 0.5% Pt on alumina")) << i;
  }
  for (const char* text : {"2.4012 ± 0.0031 cm³/g STP", "1.0320 m²/g", "mol/g", "13.6 Å"}) {
    EXPECT_THAT(sheets[0].toStdString(), HasSubstr(text));
  }
  for (const int sheet : {1, 2}) EXPECT_THAT(sheets[sheet].toStdString(), HasSubstr("(h:min)"));
  for (int row = 1; row <= 70; ++row) {
    EXPECT_EQ((sheets[1] + sheets[2]).count(QRegularExpression(QString::asprintf("\\s%.3f ", 10.125 * row))), 1) << row;
  }
  EXPECT_THAT(sheets[3].toStdString(), HasSubstr("Repeat analysis"));
  EXPECT_THAT(sheets[3].toStdString(), HasSubstr("Pressure (mmHg)"));
  // Below its two lines of headings, the list of bitmaps is empty: logo and graphs are drawings.
  EXPECT_EQ(OutputOf("pdfimages", {"-list", file.GetPath().ToQString()}).count(u'\n'), 2);
}

TEST(PdfFile, CutsNothingOffAWideTableOrACellLongerThanASheet) {
  CReportModel model;
  constexpr int kColumns = 14;
  CReportTypeData* page = model.AddReportTypeData(L"Wide");
  CReportStdTable wide(page, nullptr, L"Wide", kColumns, kReportLeft, kReportRight, model);
  for (int column = 0; column < kColumns; ++column) {
    wide.AddColumn(column, L"Value")->SetFixedDecimals(3);
    wide.AddNumber(column, 1234500.125 + column);
  }
  CReportStdTable tall(page, wide.GetItem(), L"Tall", 1, kReportLeft, kReportRight, model);
  tall.AddColumn(0, L"Text");
  tall.AddString(0, QString("word ").repeated(3000));

  const QString text = SheetsOfPdf(Saved(model, L"report.pdf")).join(u' ');
  for (int column = 0; column < kColumns; ++column) {
    EXPECT_TRUE(text.contains(QString::asprintf("%.3f", 1234500.125 + column))) << column;
  }
  EXPECT_EQ(text.count("word"), 3000);
}

TEST(PdfFile, ShowsALogoFileOfEachKind) {
  QImage picture(40, 10, QImage::Format_RGB32);
  picture.fill(Qt::green);
  for (const wchar_t* name : {L"logo.png", L"logo.bmp"}) picture.save(HomeFile(name).GetPath().ToQString());
  WriteFile(HomeFile(L"logo.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">
                                      <rect width="40" height="10" fill="#00ff00"/></svg>)");
  for (const wchar_t* name : {L"logo.png", L"logo.bmp", L"logo.svg"}) {
    CReportModel model;
    model.AddReportTypeData(L"Page")->AddHeaderItem()->SetLogoFile(HomeFile(name).GetPath());
    const QString pdf = Saved(model, L"logo.pdf").GetPath().ToQString();
    OutputOf("pdftoppm", {"-r", "100", "-png", "-singlefile", pdf, pdf});
    EXPECT_EQ(QImage(pdf + ".png").pixelColor(425, 58), QColor(Qt::green)) << name;
  }
}

TEST(Printing, WithoutTheDrawingLibraryPagesKeepTheirTextAndLoseTheirGraphsAndTheOperatorHearsWhy) {
  CapturedMessages messages;
  const PlottingModule& missing = OpenPlotting(HomeFile(L"nowhere/plotting.so").GetPath().ToUtf8());
  // Not inside the event that first needed the library.
  EXPECT_EQ(messages.Count(text::PlottingMissing), 0);
  Driver::Settle();
  ASSERT_EQ(messages.Count(text::PlottingMissing), 1);
  EXPECT_THAT(messages.Shown().back().ToUtf8(), HasSubstr("nowhere/plotting.so"));

  QImage sheet(200, 100, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  {
    const ReportPainter painter = missing.NewReportPainter(&sheet);
    ASSERT_TRUE(painter->isActive());
    painter->fillRect(QRect(10, 10, 20, 20), Qt::black);
  }
  EXPECT_EQ(sheet.pixelColor(20, 20), QColor(Qt::black));

  const auto model = MakeSampleReport(3);
  const CReportGraphData* graph = nullptr;
  for (const auto& page : model->GetPages()) {
    for (const auto& item : page->GetItems()) graph = graph ? graph : dynamic_cast<const CReportGraphData*>(item.get());
  }
  ASSERT_NE(graph, nullptr);
  const std::unique_ptr<GraphPlot::Drawing> plot = missing.NewGraphPlot();
  plot->Load(*graph, QSize(150, 80));
  EXPECT_EQ(plot->GetSize(), QSize(150, 80));
  const QImage blank = sheet;
  {
    ReportCanvas canvas(&sheet);
    plot->Paint(canvas);
  }
  EXPECT_EQ(sheet, blank);

  EXPECT_FALSE(missing.PrintUnattended(*model, 1));
  EXPECT_EQ(messages.Count(text::PlottingMissing), 2);
}

TEST(Printing, PrintsEachCopyAndKeepsTheSheetNumbersOfOnePage) {
  const auto model = MakeSampleReport(70);
  QPrinter printer;
  printer.setOutputFileName(HomeFile(L"printed.pdf").GetPath().ToQString());
  printer.setPageSize(QPageSize(QPageSize::A4));
  ASSERT_TRUE(PrintReport(*model, printer, 2, model->GetPages()[1].get()));

  const QStringList sheets = SheetsOfPdf(HomeFile(L"printed.pdf"));
  ASSERT_EQ(sheets.size(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(sheets[i].contains(QString("Page %1 of 6").arg(2 + i % 2))) << i;
}

TEST(Workbook, HasASheetToAPageWithNumbersAsNumbers) {
  const CFileSpec file = Saved(*MakeSampleReport(3), L"report.xls");
  EXPECT_EQ(AskXlrd(file, "print(book.biff_version, book.sheet_names())"),
            "80 ['Summary', 'Isotherm Table', 'Isotherm Plot', 'Logarithmic Plot', 'Histogram']");
  EXPECT_EQ(AskXlrd(file, "s = book.sheet_by_index(1); print(s.row_values(s.nrows - 4)[:2], s.col_values(0)[-3:])"),
            "['Pressure (mmHg)', 'Quantity Adsorbed (cm³/g STP)'] [10.125, 20.25, 30.375]");
}

TEST(Workbook, SurvivesLongTextsManyRowsAndClashingNames) {
  CReportModel model;
  const CStr name = L"A name that is far too long for a sheet ";
  CReportStdTable texts(model.AddReportTypeData(name + L"1"), nullptr, L"", 1, kReportLeft, kReportRight, model);
  texts.AddColumn(0, L"");
  for (int i = 0; i < 2000; ++i) texts.AddString(0, QString("Text Å %1").arg(i));
  texts.AddString(0, QString("µ").repeated(10000));
  CReportStdTable numbers(model.AddReportTypeData(name + L"2"), nullptr, L"", 1, kReportLeft, kReportRight, model);
  numbers.AddColumn(0, L"");
  for (int i = 0; i < 66000; ++i) numbers.AddNumber(0, i);

  EXPECT_EQ(AskXlrd(Saved(model, L"large.xls"),
                    "a, b, c = [s.col_values(0) for s in book.sheets()]\n"
                    "print(a[3:] == ['Text Å %d' % i for i in range(2000)] + ['µ' * 10000],"
                    "      (b + c)[3:] == list(range(66000)), len({n for n in book.sheet_names() if len(n) <= 31}))"),
            "True True 3");
}

// Where "." groups thousands, "1.500" is 1500 as the program writes it and 1.5 as a script does; "0.5" and "0.050000"
// are numbers only as a script writes them. Of a report read back from a file, which does not say who wrote it, a
// figure that is a number both ways is none.
TEST(Workbook, TakesTheFiguresOfAListingForNumbersButNeverAName) {
  QLocale::setDefault(QLocale(QLocale::German));
  const std::pair<EFigureWriter, const char*> writers[] = {
      {EFigureWriter::Program, "1500.0, '0.5', '0.050000'"},
      {EFigureWriter::Script, "1.5, 0.5, 0.05"},
      {EFigureWriter::Unknown, "'1.500', 0.5, 0.05"},
  };
  for (const auto& [writer, ambiguous] : writers) {
    CReportModel model;
    CReportStdTable table(model.AddReportTypeData(L"Metals"), nullptr, L"", 2, kReportLeft, kReportRight, model);
    table.GetItem()->SetFigureWriter(writer);
    table.AddColumn(0, L"Name");
    table.AddColumn(1, L"Weight")->SetAlignMode2();
    table.AddString(0, L"1,10");
    for (const wchar_t* cell : {L" 195,09", L"0", L"5,0e-002", L"3.380,5130", L"1.234.567", L"1.500", L"0.5",
                                L"0.050000", L"007", L"1,2,3", L"---"})
      table.AddString(1, cell);
    EXPECT_EQ(AskXlrd(Saved(model, L"metals.xls"), "print(*[book.sheet_by_index(0).col_values(c, 3) for c in (0, 1)])"),
              "['1,10', '', '', '', '', '', '', '', '', '', ''] [195.09, 0.0, 0.05, 3380.513, 1234567.0, " +
                  std::string(ambiguous) + ", '007', '1,2,3', '---']");
  }
}

// As of a report read back from a file, which does not say who wrote its figures.
TEST(Workbook, TakesAResultApartIntoItsValueErrorAndUnit) {
  QLocale::setDefault(QLocale(QLocale::German));
  CReportModel model;
  CReportOptionsTable list(model.AddReportTypeData(L"Results"), nullptr, L"", kReportLeft, kReportRight, model);
  list.GetItem()->SetFigureWriter(EFigureWriter::Unknown);
  const std::pair<const wchar_t*, const char*> kRows[] = {
      {L"0,3386 ± 0,0034 cm³/g STP", "[0.3386, 0.0034, 'cm³/g STP']"},
      {L"  0,026069 1/mmHg", "[0.026069, '', '1/mmHg']"},
      {L"-4,0e-002 ", "[-0.04, '', '']"},
      {L"50 to 300 mmHg", "['50 to 300 mmHg', '', '']"},
      {L"0,35000 nm to  300,0000 nm", "['0,35000 nm to  300,0000 nm', '', '']"},
      {L"1.500 mmHg", "['1.500 mmHg', '', '']"},  // Perhaps grouped, perhaps not.
      {L"3.380,5130 ± 708,7638 m²/g", "[3380.513, 708.7638, 'm²/g']"},
      {L"1.25 g", "[1.25, '', 'g']"},  // As a script writes it.
      {L"0,5% Pt auf Aluminiumoxid", "['0,5% Pt auf Aluminiumoxid', '', '']"},
      {L"2 ± 3 ± 4", "['2 ± 3 ± 4', '', '']"},
  };
  std::string expected;
  for (const auto& [value, cells] : kRows) {
    list.AddRow(L"Label:", value);
    expected += std::string(expected.empty() ? "" : " ") + cells;
  }
  EXPECT_EQ(AskXlrd(Saved(model, L"results.xls"),
                    "s = book.sheet_by_index(0)\n"
                    "print(*[s.row_values(r)[1:] for r in range(s.nrows - 10, s.nrows)])"),
            expected);
}

TEST(Workbook, TakesFiguresWithGroupedThousandsForNumbers) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  CReportModel model;
  CReportTypeData* page = model.AddReportTypeData(L"Results");
  CReportStdTable table(page, nullptr, L"", 1, kReportLeft, kReportRight, model);
  table.AddColumn(0, L"Weight")->SetAlignMode2();
  for (const wchar_t* cell : {L"1,212.23", L"-22,606", L"1,234,567", L"1,2,3", L"12,34", L"0,123", L"1,2345"})
    table.AddString(0, cell);
  CReportOptionsTable list(page, table.GetItem(), L"", kReportLeft, kReportRight, model);
  list.AddRow(L"Langmuir constant b:", L"22,606 ± 2,975 1/mmHg");
  list.AddRow(L"Metal surface area:", L"1,212.23 m²/g of metal");
  list.AddRow(L"Pressure range:", L"1,000 to 2,000 mmHg");
  EXPECT_EQ(AskXlrd(Saved(model, L"grouped.xls"),
                    "s = book.sheet_by_index(0)\n"
                    "print(s.col_values(0, 3, 10), *[s.row_values(r)[1:] for r in range(s.nrows - 3, s.nrows)])"),
            "[1212.23, -22606.0, 1234567.0, '1,2,3', '12,34', '0,123', '1,2345'] [22606.0, 2975.0, '1/mmHg'] "
            "[1212.23, '', 'm²/g of metal'] ['1,000 to 2,000 mmHg', '', '']");
}

// Whatever signs the user's locale writes its numbers with, a result of 1000 or more is a number, its error and its
// unit, as one below 1000 is; so is a figure of a listing, and one that a script wrote with ".".
TEST(Workbook, TakesResultsApartInEveryLocale) {
  const QLocale locales[] = {
      QLocale(QLocale::French, QLocale::France),  QLocale(QLocale::Polish, QLocale::Poland),
      QLocale(QLocale::Russian, QLocale::Russia), QLocale(QLocale::German, QLocale::Switzerland),
      QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates),
      QLocale(QLocale::Arabic, QLocale::Egypt)};
  const auto fixed = [](double value, int decimals) {
    return CBaseFormatter::ApplyFormat(value, SNumericFormat::Fixed(0, decimals));
  };
  for (const QLocale& locale : locales) {
    SCOPED_TRACE(locale.name().toStdString());
    QLocale::setDefault(locale);
    CReportModel model;
    CReportTypeData* page = model.AddReportTypeData(L"BET");
    CReportOptionsTable list(page, nullptr, L"", kReportLeft, kReportRight, model);
    list.AddRow(L"BET surface area:", fixed(3380.513, 4) + L" ± " + fixed(708.7638, 4) + L" m²/g");
    list.AddRow(L"Monolayer:", fixed(776.5813, 4) + L" cm³/g STP");
    list.AddRow(L"Pore volume:", fixed(-1234567.25, 2) + L" cm³/g");
    list.AddRow(L"Binding constant K:", fixed(22606, 0) + L" ± " + fixed(2975, 0) + L" 1/mmHg");
    CReportOptionsTable script(page, list.GetItem(), L"", kReportLeft, kReportRight, model);
    script.GetItem()->SetFigureWriter(EFigureWriter::Script);
    script.AddRow(L"Written by a script:", L"0.050000 g");
    script.AddRow(L"Also by a script:", L"1.500 g");
    CReportStdTable table(model.AddReportTypeData(L"Listing"), nullptr, L"", 1, kReportLeft, kReportRight, model);
    table.AddColumn(0, L"Weight")->SetAlignMode2();
    for (const CStr& cell : {fixed(-22606.5, 1), fixed(1212.23, 2), fixed(22606, 0)}) table.AddString(0, cell);

    const CFileSpec book = Saved(model, L"results.xls");
    EXPECT_EQ(AskXlrd(book,
                      "s = book.sheet_by_index(0)\n"
                      "print(*[s.row_values(r)[1:] for r in range(s.nrows) if s.cell_value(r, 0).endswith(':')],"
                      "      book.sheet_by_index(1).col_values(0)[-3:])"),
              "[3380.513, 708.7638, 'm²/g'] [776.5813, '', 'cm³/g STP'] [-1234567.25, '', 'cm³/g'] "
              "[22606.0, 2975.0, '1/mmHg'] [0.05, '', 'g'] [1.5, '', 'g'] [-22606.5, 1212.23, 22606.0]");
    EXPECT_THAT(ReadText(Saved(model, L"results.txt")),
                HasSubstr("BET surface area:\t3380.513\t708.7638\tm²/g\nMonolayer:\t776.5813\t\tcm³/g STP\n"
                          "Pore volume:\t-1234567.25\t\tcm³/g\nBinding constant K:\t22606\t2975\t1/mmHg\n"));
  }
}

// A report file does not say who wrote its figures: read back, a figure that is a number both ways is none.
TEST(Workbook, OfAReportReadBackTakesNoFigureThatIsANumberBothWays) {
  QLocale::setDefault(QLocale(QLocale::German));
  CReportModel model;
  CReportOptionsTable list(model.AddReportTypeData(L"Results"), nullptr, L"", kReportLeft, kReportRight, model);
  list.AddRow(L"Binding constant K:", L"22.606 ± 2.975 1/mmHg");
  const char* const kValues = "s = book.sheet_by_index(0); print(s.row_values(s.nrows - 1)[1:])";
  EXPECT_EQ(AskXlrd(Saved(model, L"made.xls"), kValues), "[22606.0, 2975.0, '1/mmHg']");
  CReportModel reopened;
  ASSERT_TRUE(ReadAll(reopened, ReadFile(Saved(model, L"made.rep"))));
  EXPECT_EQ(AskXlrd(Saved(reopened, L"reopened.xls"), kValues), "['22.606 ± 2.975 1/mmHg']");
}

TEST(TextFile, HoldsTheCellsWithPortableNumbers) {
  QLocale::setDefault(QLocale(QLocale::German));
  CReportModel model;
  CReportStdTable table(model.AddReportTypeData(L"One"), nullptr, L"Title", 3, kReportLeft, kReportRight, model);
  for (int column = 0; column < 3; ++column) table.AddColumn(column, L"cm³");
  table.AddNumber(0, 0.1234567890123);
  table.AddNumber(1, std::nan(""));
  table.AddString(2, L"a\tb\nc");
  model.AddReportTypeData(L"Two")->AddTextItem()->SetText(L"Next");
  EXPECT_EQ(ReadText(Saved(model, L"report.txt")), "Title\n\ncm³\tcm³\tcm³\n0.1234567890123\t\ta b c\n\nNext\n");
}

// Where "." groups thousands, a result of 1000 or more is a number, its error and its unit as well, also of a report
// read back from a file, which does not say who wrote its figures.
TEST(TextFile, TakesAGroupedResultApartInTheUsersLocale) {
  QLocale::setDefault(QLocale(QLocale::German));
  CReportModel model;
  CReportOptionsTable list(model.AddReportTypeData(L"BET"), nullptr, L"", kReportLeft, kReportRight, model);
  list.GetItem()->SetFigureWriter(EFigureWriter::Unknown);
  list.AddRow(L"BET surface area:", L"3.380,5130 ± 708,7638 m²/g");
  list.AddRow(L"Monolayer:", L"776,5813 cm³/g STP");
  list.AddRow(L"Written by a script:", L"0.050000 g");
  list.AddRow(L"Perhaps grouped:", L"1.500 g");
  EXPECT_THAT(ReadText(Saved(model, L"results.txt")),
              HasSubstr("BET surface area:\t3380.513\t708.7638\tm²/g\nMonolayer:\t776.5813\t\tcm³/g STP\n"
                        "Written by a script:\t0.05\t\tg\nPerhaps grouped:\t1.500 g\n"));
}

TEST(DataExchangeFile, HasFiveTextsToEachResult) {
  const auto model = MakeSampleReport();
  CReportExchangeTable table(model->AddReportTypeData(L"Test"), nullptr, L"Leak test", L"Port 1", *model);
  table.AddRow(L"Rate", L"0.5", L"");
  table.BuildColumns();
  CReportOptionsTable(model->AddReportTypeData(L"Metal"), nullptr, L"", kReportLeft, kReportRight, *model)
      .AddRowAndBlank(L"Area:", L"1.5 m²/g of sample", L"150 m²/g of metal");
  EXPECT_EQ(ReadText(Saved(*model, L"report.ECD")),
            "Summary\tMetal Results\tQuantity adsorbed\t2.4012 ± 0.0031\tcm³/g STP\n"
            "Summary\tMetal Results\tMetallic surface area\t1.0320\tm²/g\n"
            "Summary\tMetal Results\tUptake\t107.13\tµmol/g\n"
            "Summary\tMetal Results\tCrystallite size\t13.6\tÅ\n"
            "Summary\tMetal Results\tShape\tHemisphere\t\n"
            "Leak test\tPort 1\tRate\t0.5\t\n"
            "Metal\t\tArea\t1.5\tm²/g of sample\n"
            "Metal\t\tArea\t150\tm²/g of metal\n");
}

TEST(ReportFile, ReopensToTheSameBytesAndTheSameSheets) {
  const auto model = MakeSampleReport();
  const Bytes first = ReadFile(Saved(*model, L"first.rep"));
  CReportModel reopened;
  ASSERT_TRUE(ReadAll(reopened, first));
  EXPECT_EQ(ReadFile(Saved(reopened, L"second.RPT")), first);
  EXPECT_EQ(SheetsOfPdf(Saved(reopened, L"second.pdf")), SheetsOfPdf(Saved(*model, L"first.pdf")));
}

TEST(ReportFile, WhateverIsReadFromADamagedOneCanBeDrawn) {
  const Bytes whole = BytesOf(*MakeSampleReport(4));
  std::minstd_rand random(7);
  for (int round = 0; round < 40; ++round) {
    Bytes damaged = whole;
    // Small damage mostly leaves the structure readable, so that wild values reach the layout and the graphs.
    for (int i = 0; i < 6; ++i) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    CReportModel model;
    ReadAll(model, damaged);
    EXPECT_TRUE(MakePdfFile(model));
  }
}

TEST(SavingAReport, ThatFailsNamesTheFileAndLeavesTheOldOneWhole) {
  const auto model = MakeSampleReport(3);
  for (const wchar_t* name : {L"old.rep", L"old.pdf", L"old.xls", L"old.txt", L"old.ecd"}) {
    WriteFile(HomeFile(name), "earlier");
    CapturedMessages messages;
    FaultyFiles files;
    files.RestrictTo(L"old.");
    files.TearWrites(true);
    files.Inject(FaultyFiles::EFault::FailFromThenOn);
    EXPECT_FALSE(SaveReport(*model, HomeFile(name)));
    EXPECT_EQ(ReadText(HomeFile(name)), "earlier");
    ASSERT_EQ(messages.Count(text::ReportNotSaved), 1);
    EXPECT_GE(messages.Shown().front().Find(name), 0);
  }
}

TEST(SavingAReport, NamesTheFileAfterTheSample) {
  const CStr home = HomeFile(L"").GetDirectory();
  const std::pair<CStr, CStr> cases[] = {
      {L"/out/*.pdf", L"/out/Pt 0.5.pdf"},   {L"/out/run-*-b.XLS", L"/out/run-Pt 0.5-b.XLS"},
      {L"*.txt", home + L"Pt 0.5.txt"},      {L"/out/plain", L"/out/plain.xls"},
      {L"/in/*.SMP", L"/in/Pt 0.5.SMP.xls"},
  };
  for (const auto& [pattern, expected] : cases) {
    const CReportDest destination(EReportDestinationEnum::File, pattern, true, 1, EExportFileType::Spreadsheet);
    EXPECT_EQ(GetReportFile(destination, L"/in/Pt 0.5.SMP").GetPath(), expected);
  }
  ASSERT_TRUE(PresentReport(MakeSampleReport(3), CReportDest(EReportDestinationEnum::File, L"*.pdf"), L"/in/a.SMP"));
  EXPECT_EQ(SheetsOfPdf(HomeFile(L"a.pdf")).size(), 5);
}

TEST(SavingAReport, NumbersTheHeadersOfItsPages) {
  auto model = std::make_unique<CReportModel>();
  for (const wchar_t* name : {L"One", L"Two"}) model->AddReportTypeData(name)->AddHeaderItem()->SetHeadingNumber(1);
  ASSERT_TRUE(PresentReport(std::move(model), CReportDest(EReportDestinationEnum::File, L"*.txt"), L"a.SMP"));
  EXPECT_THAT(ReadText(HomeFile(L"a.txt")), testing::ContainsRegex("Page 1.*Page 2"));
}

}  // namespace
