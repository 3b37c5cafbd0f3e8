#include "support/journey.h"

#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QTest>

#include "app/app_5917.h"
#include "foundation/profile.h"
#include "platform/home_folder.h"
#include "report_views/report_frame.h"
#include "shell/desktop.h"
#include "shell/main_frame.h"
#include "support/captured_messages.h"

Journey::Journey() {
  EXPECT_TRUE(PrepareHomeFolder());
  // The screen of a test is small; the window gets the size that it would have on a desk.
  Setting(L"private", L"MainWinPos", L"1 0 1 -1 -1 -1 -1 0 0 1440 900");
  ReplaceDesktop([this](const QUrl& url) {
    desktopRequests << url;
    return true;
  });
}

Journey::~Journey() { ReplaceDesktop({}); }

void Journey::Setting(const CStr& section, const CStr& key, const CStr& value) {
  EXPECT_TRUE(WriteProfileString(GetSettingsFile(), section, key, value));
}

std::unique_ptr<CBaseApp> Journey::CreateProgram() { return std::make_unique<C5917App>(); }

bool Journey::TryStart() {
  program_ = CreateProgram();
  if (program_->InitInstance()) {
    Show(&MainFrame());
    test::RunPostedCalls();  // Brings a demo unit up.
  } else {
    Stop();
  }
  return IsRunning();
}

void Journey::Start() {
  if (!TryStart()) throw std::runtime_error("The program did not start");
}

bool Journey::Exit() {
  Menu({"File", "Exit"});
  if (MainFrame().IsClosing()) Stop();
  return !IsRunning();
}

void Journey::Restart() {
  if (!Exit()) throw std::runtime_error("The program did not end");
  Start();
}

void Journey::Stop() {
  if (!program_) return;
  program_->ExitInstance();
  program_.reset();
  Settle();
}

CMainFrameBase& Journey::MainFrame() { return *GetMainFrame(); }

bool Journey::TakeNotice(TextId text) {
  for (QDialog* notice : MainFrame().findChildren<QDialog*>()) {
    const auto shows = [text](const QLabel* label) { return test::MatchesText(label->text(), text); };
    if (notice->isVisible() && std::ranges::any_of(notice->findChildren<QLabel*>(), shows)) return Close(notice);
  }
  return false;
}

std::vector<QString> Journey::OpenNotices(TextId text) {
  std::vector<QString> texts;
  for (const QDialog* notice : MainFrame().findChildren<QDialog*>()) {
    if (!notice->isVisible()) continue;
    for (const QLabel* label : notice->findChildren<QLabel*>()) {
      if (test::MatchesText(label->text(), text)) texts.push_back(label->text());
    }
  }
  return texts;
}

void Journey::OpenFile(const CFileSpec& file) {
  OnDialog([this, file] { ChooseFile(file.GetPath().ToQString()); });
  Menu({"File", "Open"});
}

QWidget* Journey::ClickWorkArea(QPoint at) {
  QWidget* viewport = MainFrame().WorkArea()->viewport();
  QWidget* target = viewport->childAt(at);
  if (!target) target = viewport;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(viewport, at));
  Settle();
  return MainFrame().WorkArea()->activeSubWindow();
}

CFileSpec Journey::SaveReportAs(const QString& type, const CStr& name) {
  const CFileSpec file = test::HomeFile(L"reports/" + name);
  OnDialog([this, type, file] {
    ChooseFileType(type);
    ChooseFile(file.GetPath().ToQString());
  });
  In(FindIn<CReportFrame>(&MainFrame())).Press("Save As");
  return file;
}
