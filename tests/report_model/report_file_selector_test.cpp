#include "report_model/ui/report_file_selector.h"

#include <gtest/gtest.h>

#include "report_model/report_hooks.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "support/environment.h"

TEST(ReportFileSelector, ProposesAReportFileInTheReportsFolderThatIsNeverOneOfTheDocuments) {
  struct Case {
    ESelectorKind kind;
    QStringList files;
    const wchar_t* destination;
  };
  test::DataFolders folders;
  folders.AddFile(L"samples/a.SMP", L"First");
  folders.AddFile(L"samples/b.SMP", L"Second");
  const CFileSpec reports = test::HomeFile(L"reports/");
  GetReportHooks().getReportDirectory = [&] { return reports.GetDirectory(); };
  Driver ui;
  for (const Case& each :
       {Case{ESelectorKind::Report, {"a.SMP"}, L"a.rep"}, Case{ESelectorKind::Report, {"a.SMP", "b.SMP"}, L"*.rep"},
        Case{ESelectorKind::ListFiles, {"a.SMP", "b.SMP"}, L"List.rep"},
        Case{ESelectorKind::Export, {"b.SMP"}, L"b.xls"}}) {
    CReportFileSelector selector(*FindFileSelectorKind(each.kind), {}, &folders.samples);
    ui.OnDialog([&] { ui.ChooseFiles(each.files); });
    ui.OnDialog([&] { ui.Press(form::OkButton); });
    EXPECT_TRUE(selector.Run());
    EXPECT_EQ(std::ssize(selector.GetFileVector()), each.files.size());
    EXPECT_EQ(selector.GetReportDest().GetFileSpec(), reports.WithFileName(each.destination));
  }
  GetReportHooks().getReportDirectory = nullptr;
}
