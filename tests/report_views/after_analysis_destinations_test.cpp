#include <gmock/gmock.h>

#include <QApplication>

#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "report_views/report_presenter.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "texts/report_model.h"

using namespace test;
using namespace destination_control;

namespace {

struct SPair {
  const char* what;
  const wchar_t* report;
  EExportFileType reportType;
  const wchar_t* exported;
  bool collides;
};

}  // namespace

// The report and the export after an analysis: OK is refused only while both would be saved as one file, which the
// export would write over the report.
TEST(ReportAfterAnalysis, RefusesAReportAndAnExportSavedAsOneFile) {
  GetReportHooks().getReportFile = GetReportFile;
  const CStr folder = HomeFile(L"reports/").GetPath();
  const CStr other = HomeFile(L"other/").GetPath();
  for (const CStr& made : {folder, other}) {
    ASSERT_TRUE(CFileSpec(made).CreateDirectory());
    ASSERT_TRUE(CFileSpec(made).DirectoryExists()) << made.ToUtf8();
  }
  const SPair pairs[] = {
      {"both spreadsheets in one folder", L"*.xls", EExportFileType::Spreadsheet, L"*.xls", true},
      {"one folder, spelled two ways", L"*.xls", EExportFileType::Spreadsheet, L"../reports/*.xls", true},
      {"one name given in full", L"all.xls", EExportFileType::Spreadsheet, L"all.xls", true},
      {"a text report", L"*.txt", EExportFileType::Text, L"*.xls", false},
      {"a report file", L"*.rep", EExportFileType::Report, L"*.xls", false},
      {"another name", L"run *.xls", EExportFileType::Spreadsheet, L"*.xls", false},
      {"another folder", L"*.xls", EExportFileType::Spreadsheet, nullptr, false},
  };
  for (const SPair& pair : pairs) {
    SCOPED_TRACE(pair.what);
    CReportDest report(EReportDestinationEnum::File, folder + pair.report, true, 1, pair.reportType, false);
    const CStr exportedPath = pair.exported ? folder + pair.exported : other + L"*.xls";
    CReportDest exported(EReportDestinationEnum::File, exportedPath, false, 1, EExportFileType::Spreadsheet, true);
    const CFileSpec reportFile = report.GetFileSpec();
    Driver ui;
    CapturedMessages messages;
    bool refused = false;
    ui.OnDialog([&] {
      ui.Press(form::OkButton);
      QWidget* dialog = QApplication::activeModalWidget();
      if (!dialog || !dialog->isVisible()) return;
      refused = true;
      EXPECT_EQ(messages.Count(text::ExportWouldReplaceReport), 1);
      // Another type for the export lets both be saved.
      ui.Choose(kExport.fileType, "Text (*.txt)");
      ui.Press(form::OkButton);
    });
    EXPECT_TRUE(CReportDestDlg(nullptr, report, exported).RunModal());
    EXPECT_EQ(refused, pair.collides);
    EXPECT_EQ(report.GetFileSpec().GetPath(), reportFile.GetPath());
    EXPECT_EQ(exported.GetFileSpec().GetExtension(), pair.collides ? L".txt" : L".xls");
  }
}

// Each to a file, but one of them not made, or made elsewhere: nothing would be written over.
TEST(ReportAfterAnalysis, TakesAPairThatWritesNoFileTwice) {
  GetReportHooks().getReportFile = GetReportFile;
  const CStr file = HomeFile(L"*.xls").GetPath();
  const CReportDest exported(EReportDestinationEnum::File, file, false, 1, EExportFileType::Spreadsheet, true);
  const CReportDest report(EReportDestinationEnum::File, file, true, 1, EExportFileType::Spreadsheet, false);
  const CFileSpec sample(L"/in/a.SMP");
  EXPECT_TRUE(ExportWouldReplaceReport(report, exported, sample));
  CReportDest off = report;
  off.SetOutputOn(false);
  EXPECT_FALSE(ExportWouldReplaceReport(off, exported, sample));
  CReportDest printed(EReportDestinationEnum::Printer, file, true, 1, EExportFileType::Spreadsheet, false);
  EXPECT_FALSE(ExportWouldReplaceReport(printed, exported, sample));
  CReportDest notExported = exported;
  notExported.SetExportOn(false);
  EXPECT_FALSE(ExportWouldReplaceReport(report, notExported, sample));
  // A name given in full meets the pattern's only for the sample of that name.
  const CReportDest named(EReportDestinationEnum::File, HomeFile(L"a.xls").GetPath(), false, 1,
                          EExportFileType::Spreadsheet, true);
  EXPECT_TRUE(ExportWouldReplaceReport(report, named, sample));
  EXPECT_FALSE(ExportWouldReplaceReport(report, named, CFileSpec(L"/in/b.SMP")));
}
