#include <gmock/gmock.h>

#include "report_model/items/report_text_data.h"
#include "report_model/report_dest.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_views/report_frame.h"
#include "shell/main_frame.h"
#include "support/environment.h"
#include "support/journey.h"

TEST_F(Journey, SavesAReportFromItsWindowAndOpensItAgain) {
  Start();
  auto model = std::make_unique<CReportModel>();
  model->SetTitle(L"Weekly check");
  model->AddReportTypeData(L"Findings")->AddTextItem()->SetText(L"No leak.");
  ASSERT_TRUE(OpenReportWindow(std::move(model), CReportDest(), L"check.SMP"));
  Settle();

  const CFileSpec file = test::HomeFile(L"check.REP");
  OnDialog([&] { ChooseFile(file.GetPath().ToQString()); });
  Press("Save As");
  OnDialog([&] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  Press("Print");
  Press("Close");
  EXPECT_FALSE(FindWindow("Weekly check"));

  MainFrame().OpenReportFile(file);
  Settle();
  ASSERT_TRUE(FindWindow("Weekly check"));
  EXPECT_EQ(Items(CReportFrame::PageList), QStringList{"Findings"});
  Screenshot("saved_report", &MainFrame());
}
