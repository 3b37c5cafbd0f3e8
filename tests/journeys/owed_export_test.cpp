#include <filesystem>

#include "analysis/run/analysis_progress.h"
#include "analysis/ui/setup/analysis_select_samples_view.h"
#include "analysis_run_journey.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_types.h"
#include "instrument/unit/instrument_system_5917.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "shell/main_frame.h"
#include "support/data_folders.h"
#include "support/other_readers.h"
#include "texts/analysis.h"

// The data list after an analysis, when destinations stored before Report After Analysis refused such a pair would
// save it in the file of the reports.

namespace {

class OwedExport : public Analysis {};

TEST_F(OwedExport, ThatWouldReplaceTheReportsIsNamedAndNotSaved) {
  Start();
  Menu({"Unit 1", "Sample Analysis"});
  // Both to files in one folder; the dialog takes them only while their types differ.
  const std::filesystem::path folder = SendReportsAndExportToFiles();
  const CFileSpec state = Unit().GetInstConfig()->GetSstFile();
  Stop();

  // As an earlier version stored them: the reports, too, as a spreadsheet. The program's own reading and writing of
  // the state, with a file manager of the test's while the program is stopped.
  {
    const test::DataFolders files;
    AnalysisProgress progress(state, subset_type::AnalysisWizard);
    const CReportDest& report = progress.reportDestination;
    ASSERT_TRUE(report.IsOutputOn() && progress.listDestination.IsExportOn());
    ASSERT_EQ(progress.listDestination.GetExportType(), EExportFileType::Spreadsheet);
    progress.reportDestination =
        CReportDest(EReportDestinationEnum::File, report.GetFileSpec().WithExtension(L".xls").GetPath(), true, 1,
                    EExportFileType::Spreadsheet, false);
    ASSERT_TRUE(SaveQuietly(progress));
  }

  Start();
  StartSamples({L"a"});
  ASSERT_TRUE(RunToEnd());
  const bool told = RunUntil([] { return !OpenNotices(text::OwedReportsNotMade).empty(); });
  const std::filesystem::path file = folder / L"a.xls";

  // The file holds the reports, a sheet a page, and not the single sheet of the data list.
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string book = test::AskXlrd(CFileSpec(CStr(file.wstring())), "print('|'.join(book.sheet_names()))");
  EXPECT_EQ(book, "Isotherm Table|Isotherm Plot|Difference Results|Difference Plot");

  ASSERT_TRUE(told);
  const std::vector<QString> notices = OpenNotices(text::OwedReportsNotMade);
  ASSERT_EQ(notices.size(), 1U);
  const std::string notice = notices[0].toStdString();
  Screenshot("export not saved", &MainFrame());
  EXPECT_THAT(notice,
              testing::HasSubstr("Port 1: the data list of " + SampleFile(L"a").GetPath().ToUtf8() +
                                 " was not saved, because it would have replaced the reports in " + file.string()));
  EXPECT_THAT(notice, testing::HasSubstr(CStr(text::OwedReportsHowName).ToUtf8()));
  EXPECT_THAT(notice, testing::Not(testing::HasSubstr("the reports of")));
  EXPECT_TRUE(TakeNotice(text::OwedReportsNotMade));
  EXPECT_EQ(CountEvents(text::OwedReportsNotMade), 1);
  EXPECT_EQ(CountEvents(text::OwedDataListOverReports), 1);
}

}  // namespace
