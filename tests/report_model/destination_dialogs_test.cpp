#include <gmock/gmock.h>

#include "foundation/profile.h"
#include "report_model/export_opts.h"
#include "report_model/ui/export_opts_editor.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "support/driver.h"
#include "support/environment.h"

using namespace test;
using namespace destination_control;

namespace {

constexpr int kPrinter = kReport.firstDestination + 1;
constexpr int kFile = kReport.firstDestination + 2;

}  // namespace

TEST(DestinationDialog, NamesAFileOfTheChosenType) {
  Driver ui;
  CReportDest dest;
  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(kReport.copies) || ui.IsEnabled(kReport.directory) || ui.IsEnabled(FileName));
    ui.Press(kPrinter);
    EXPECT_TRUE(ui.IsEnabled(kReport.copies));
    ui.Press(kFile);
    EXPECT_FALSE(ui.IsEnabled(kReport.copies));
    ui.Type(FileName, "*-*");
    EXPECT_FALSE(ui.IsEnabled(form::OkButton));
    ui.Choose(kReport.fileType, "PDF document (*.pdf)");
    ui.Type(FileName, "run 1.5 *.PDF");
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(CReportDestDlg(nullptr, dest, false).RunModal());
  EXPECT_EQ(dest.GetDestination(), EReportDestinationEnum::File);
  EXPECT_EQ(dest.GetFileSpec().GetPath(), HomeFile(L"run 1.5 *.pdf").GetPath());
}

TEST(DestinationDialog, NamesEachOfSeveralFilesAfterItsDocument) {
  Driver ui;
  CReportDest dest(EReportDestinationEnum::File, HomeFile(L"one.rep").GetPath());
  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(FileName));
    ui.Press(form::OkButton);
  });
  ASSERT_TRUE(CExportDestDlg(nullptr, dest, true).RunModal());
  EXPECT_EQ(dest.GetFileSpec().GetFileName(), L"*.xls");
}

TEST(DestinationDialog, SwitchesEachBlockAndRestoresBothOnCancel) {
  Driver ui;
  CReportDest report, exported;
  const Bytes original = BytesOf(report);
  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(kFile));
    ui.SetChecked(kReport.onSwitch, true);
    ui.Press(kFile);
    ui.Choose(kReport.fileType, "Text (*.txt)");
    EXPECT_EQ(report.GetFileSpec().GetFileName(), L"*.txt");
    ui.SetChecked(kReport.onSwitch, false);
    EXPECT_FALSE(ui.IsEnabled(kReport.fileType));
    ui.SetChecked(kExport.onSwitch, true);
    EXPECT_EQ(ui.Items(kExport.fileType).size(), 3);
    ui.Press(form::CancelButton);
  });
  EXPECT_FALSE(CReportDestDlg(nullptr, report, exported).RunModal());
  EXPECT_EQ(BytesOf(report), original);
  EXPECT_EQ(BytesOf(exported), original);
}

TEST(ExportOptions, AreRememberedOnlyWhenAsked) {
  enum Control { Method = 12901, Conditions = 12902, Log = 12905 };
  const auto stored = [] { return ReadProfileValueAt(GetSettingsFile(), EProfileSection::Private, L"ExportFlags"); };
  Driver ui;
  CReportDest dest;
  CExportOpts options;
  ui.OnDialog([&] {
    ui.SetChecked(Conditions, true);
    ui.SetChecked(Method, false);
    EXPECT_FALSE(ui.IsEnabled(Conditions));
    ui.SetChecked(Log, true);
    ui.Press(form::OkButton);
  });
  EXPECT_FALSE(RunExportOptions(nullptr, dest, options, true, true, true));
  EXPECT_EQ(stored(), 35);

  ui.OnDialog([&] {
    EXPECT_FALSE(ui.IsEnabled(Method) || ui.IsEnabled(Conditions) || ui.IsEnabled(Log));
    ui.Press(form::OkButton);
  });
  EXPECT_FALSE(RunExportOptions(nullptr, dest, options, false, false, false));
  EXPECT_EQ(options.GetMask(), 5);
  EXPECT_EQ(stored(), 35);
}
