#include "eventlog_security/log/event_desc.h"
#include "eventlog_security/ui/inst_log_view.h"
#include "platform/encoding.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "shell/main_frame.h"
#include "support/journey.h"

using namespace log_view_control;
using testing::HasSubstr;

TEST_F(Journey, TheEventLogSurvivesARestartAndMakesItsReport) {
  const int analyses = FirstType + NInstLog::message::Analysis;
  const SDestinationControls& destination = destination_control::kReport;
  Start();
  Menu({"Unit 1", "Show Instrument Log"});
  Type(Comment, "Changed the O-ring");
  Key(Comment, Qt::Key_Return);
  SetChecked(analyses, false);

  Restart();
  EXPECT_FALSE(IsChecked(analyses));
  EXPECT_EQ(Items(Events).filter("Changed the O-ring").size(), 1);
  Screenshot("log", &MainFrame());

  OnDialog([&] {
    Press(destination.firstDestination + static_cast<int>(EReportDestinationEnum::File));
    Choose(destination.fileType, GetExportTypeText(EExportFileType::Text).ToQString());
    Press(form::OkButton);
  });
  Press(Report);
  EXPECT_THAT(ToUtf8(DecodeText(test::ReadFile(test::HomeFile(L"Hardware/DEMO1.txt")))),
              HasSubstr("Changed the O-ring"));

  OnDialog([&] {
    Press(destination.firstDestination);
    Press(form::OkButton);
  });
  Press(Report);
  Screenshot("report", &MainFrame());
}
