#include "eventlog_security/ui/inst_log_view.h"

#include <gmock/gmock.h>

#include <QDateEdit>

#include "eventlog_security/ui/report_log_dlg.h"
#include "foundation/profile.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/driver.h"
#include "test_unit.h"

using namespace NInstLog;
using namespace log_view_control;
using namespace test;
using testing::ElementsAre;

namespace {

class LogView : public testing::Test, public Driver {
 protected:
  void Open() {
    view.reset();
    view.reset(log->DispatchToHandler(nullptr)->GetWnd());
    view->resize(900, 300);
    Show(view.get());
  }
  void Log(int number, const CStr& text, int daysAgo = 0) {
    log->LogText(number, CDateTimeValue(test::Clock().Now() - daysAgo * 86'400), text, false);
  }
  QStringList Texts() const {
    QStringList texts;
    for (const QString& line : Items(Events)) texts << line.section(u'\t', -1);
    return texts;
  }

  CapturedMessages messages;
  DataFolders folders;
  std::shared_ptr<TestUnit> unit = std::make_shared<TestUnit>();
  std::shared_ptr<CInstLog> log = MakeFileLog(unit);
  std::unique_ptr<QWidget> view;
};

TEST(MessageNumbers, AreParsedFromFreeText) {
  EXPECT_THAT(ParseMessageNumbers(L"12 7 * 9"), ElementsAre(12, 7, 7));
  EXPECT_THAT(ParseMessageNumbers(L"0 3,3 4* 99999999999999999999"), ElementsAre(3, 4));
}

TEST(LogViewSettings, ReadOlderVersions) {
  Bytes bytes = BytesOf(CReportDest());
  bytes.insert(bytes.begin(), 2);
  std::ranges::copy(Hex("0100 0000 0100 0100"), std::back_inserter(bytes));
  CInstLogViewSettings settings;
  ASSERT_TRUE(ReadAll(settings, bytes));
  EXPECT_THAT(settings.shown, ElementsAre(true, false, true, true, false, false));
}

TEST_F(LogView, FiltersTakesCommentsAndRemembers) {
  Log(message::Analysis, L"Analysis started");
  Log(message::Calibration, L"Pressure zeroed");
  Open();
  EXPECT_FALSE(IsVisible(FirstType + message::Service));
  EXPECT_FALSE(IsEnabled(AddComment));
  Type(Comment, "Changed the O-ring");
  Press(AddComment);
  EXPECT_FALSE(IsEnabled(AddComment));
  EXPECT_EQ(Text(Comment), "");
  EXPECT_THAT(Texts(), ElementsAre("Changed the O-ring", "Pressure zeroed", "Analysis started"));
  Screenshot("log");

  SetChecked(FirstType + message::Analysis, false);
  Log(message::Analysis, L"Analysis ended");
  EXPECT_THAT(Texts(), ElementsAre("Changed the O-ring", "Pressure zeroed"));

  log = MakeFileLog(unit);
  Open();
  EXPECT_FALSE(IsChecked(FirstType + message::Analysis));
  EXPECT_THAT(Texts(), ElementsAre("Changed the O-ring", "Pressure zeroed"));
  EXPECT_THAT(messages.Shown(), ElementsAre());
}

TEST_F(LogView, ListsTheNewest250) {
  for (int i = 1; i <= 251; ++i) Log(message::Message, CStr::FromInt(i));
  Open();
  Log(message::Message, L"252");
  EXPECT_EQ(Texts().size(), 250);
  EXPECT_EQ(Texts().first(), "252");
  EXPECT_EQ(Texts().last(), "3");
}

TEST_F(LogView, SelectsByNumberASecondAfterTyping) {
  struct Action : CViewAction {
    CStr GetCaption() const override { return L"Export"; }
    void Run(CInstLogView&) override { ++runs; }
    int runs = 0;
  };
  const auto action = std::make_shared<Action>();
  const auto factory = std::make_shared<CInstLogViewFactory>(unit);
  for (const int type : {0, 1, 5}) factory->SetTypeOffered(type);
  factory->SetShowNumbers(true);
  factory->SetExtraAction(action);
  std::static_pointer_cast<CInstLogConfig>(log->GetConfig())->SetViewFactory(factory, -5);
  for (const int number : {2005, 2006}) {
    RegisterEventDesc({number, {number, 1}, TextId::None});
    Log(number, L"Event " + CStr::FromInt(number));
  }
  Log(message::Calibration, L"Zeroed");

  Open();
  Type(Numbers, "2005");
  EXPECT_THAT(Texts(), ElementsAre("Zeroed"));
  Advance(1100);
  EXPECT_THAT(Texts(), ElementsAre("Zeroed", "Event 2005"));
  EXPECT_TRUE(Items(Events)[1].contains("Message:      2005"));
  Screenshot("numbers");
  Press("Export");
  EXPECT_EQ(action->runs, 1);
}

TEST_F(LogView, ReportsFromMidnightOfTheChosenDay) {
  constexpr int kTextColumn = 3;
  std::vector<CStr> reported;
  CReportDest destination;
  GetReportHooks().openReportWindow = [&](std::unique_ptr<CReportModel> model, const CReportDest& to,
                                          const CFileSpec&) {
    reported = model->GetDataSets()[kTextColumn].GetStrings();
    destination = to;
    return true;
  };
  Log(message::Message, L"too old", 6);
  log->LogMessageText(CDateTimeValue(test::Clock().Now() - 5 * 86'400 - 9 * 3600), L"at one in the morning");
  Log(message::Analysis, L"today");
  Open();
  const auto picker = [&] { return Control<QDateEdit>(log_report_control::StartDate); };
  const int toScreen = destination_control::kReport.firstDestination;

  OnDialog([&] {
    EXPECT_EQ(picker()->date(), QDate(2024, 2, 13));
    Press(toScreen + 1);
    Press(form::CancelButton);
  });
  Press(Report);
  OnDialog([&] {
    EXPECT_TRUE(IsChecked(toScreen));
    picker()->setDate({2024, 3, 10});
    Press(toScreen + 2);
    Press(form::OkButton);
  });
  Press(Report);
  EXPECT_THAT(reported, ElementsAre(L"at one in the morning", L"today"));
  EXPECT_EQ(destination.GetFileSpec().GetFileName(), L"101.rep");
  EXPECT_EQ(ReadProfileString(GetSettingsFile(), L"Unit 1", L"LogStartDate"), L"1710064800");
}

}  // namespace
