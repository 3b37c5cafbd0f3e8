#include <QApplication>
#include <QFileDialog>

#include "eventlog_security/log/event_desc.h"
#include "eventlog_security/ui/inst_log_view.h"
#include "foundation/storage/sql_database.h"
#include "platform/encoding.h"
#include "report_model/ui/report_dest_sub_editor.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/file_selector.h"
#include "texts/instrument.h"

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

TEST_F(Journey, TheInstrumentLogGoesToTheDatabaseThatTheOperatorChooses) {
  const CFileSpec database = test::HomeFile(L"Hardware/chosen.DB3");
  Start();
  Menu({"Unit 1", "Show Instrument Log"});
  QString folder;
  OnDialog([&] {
    const auto* selector = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    folder = selector->directory().absolutePath();
    Screenshot("database selector", QApplication::activeModalWidget());
    OnMessage(text::SelectorConfirmCreate);
    ChooseFile(database.GetPath().ToQString());
  });
  Menu({"Unit 1", "Instrument Log Database..."});
  EXPECT_EQ(folder + "/", test::HomeFile(L"Hardware/").GetPath().ToQString()) << "the unit's configuration folder";
  EXPECT_TRUE(TakeNotice(text::LogDatabaseChosen));
  Screenshot("log in the database", &MainFrame());
  EXPECT_EQ(Items(Events).size(), 0) << "the new database holds no event yet";

  Type(Comment, "Changed the O-ring");
  Key(Comment, Qt::Key_Return);
  Advance(1000);  // The database is written a moment later.
  SqlDatabase connection(database.GetPath(), SqlDatabase::EMode::ReadWrite);
  SqlStatement row = connection.Prepare("SELECT MessageStr FROM Events_V2");
  ASSERT_TRUE(row.Next());
  EXPECT_THAT(ToUtf8(row.Text(0)), HasSubstr("Changed the O-ring"));
  EXPECT_EQ(Items(Events).filter("Changed the O-ring").size(), 1);

  // A file that is no database leaves the log where it is.
  const CFileSpec junk = test::HomeFile(L"Hardware/junk.DB3");
  test::WriteFile(junk, "no database at all, only a few words that fill more than a page header would need");
  OnDialog([&] { ChooseFile(junk.GetPath().ToQString()); });
  OnMessage(text::LogDatabaseUnusable);
  Menu({"Unit 1", "Instrument Log Database..."});
  EXPECT_EQ(Items(Events).filter("Changed the O-ring").size(), 1);

  // Nor does a database of something else, which would be given the log's tables beside its own.
  const CFileSpec other = test::HomeFile(L"Hardware/other.DB3");
  {
    SqlDatabase made(other.GetPath().Str(), SqlDatabase::EMode::Create);
    ASSERT_TRUE(made.Run("CREATE TABLE foo (a)"));
  }
  OnDialog([&] { ChooseFile(other.GetPath().ToQString()); });
  OnMessage(text::LogDatabaseUnusable);
  Menu({"Unit 1", "Instrument Log Database..."});
  EXPECT_EQ(Items(Events).filter("Changed the O-ring").size(), 1);
  {
    SqlDatabase kept(other.GetPath().Str(), SqlDatabase::EMode::Read);
    SqlStatement tables = kept.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    ASSERT_TRUE(tables.Next());
    EXPECT_EQ(tables.Integer(0), 1) << "the other database keeps its tables alone";
  }

  // Nor does the folder's index of its files, which is a database as well.
  const CFileSpec index = test::HomeFile(L"Hardware/TVXDIR.DB3");
  ASSERT_TRUE(index.Exists());
  OnDialog([&] { ChooseFile(index.GetPath().ToQString()); });
  OnMessage(text::LogDatabaseIsFolderIndex);
  Menu({"Unit 1", "Instrument Log Database..."});
  EXPECT_EQ(Items(Events).filter("Changed the O-ring").size(), 1);
}
