#include "report_model/ui/report_file_selector.h"

#include <gtest/gtest.h>

#include "support/data_folders.h"
#include "support/driver.h"

TEST(ReportFileSelector, ProposesAReportFileThatIsNeverOneOfTheDocuments) {
  struct Case {
    ESelectorKind kind;
    QStringList files;
    const wchar_t* destination;
  };
  test::DataFolders folders;
  folders.AddFile(L"samples/a.SMP", L"First");
  folders.AddFile(L"samples/b.SMP", L"Second");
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
    EXPECT_EQ(selector.GetReportDest().GetFileSpec(), folders.samples.path.WithFileName(each.destination));
  }
}
