#include "support/journey.h"

#include "app/app_5917.h"
#include "foundation/profile.h"
#include "platform/home_folder.h"
#include "report_views/report_frame.h"
#include "shell/desktop.h"
#include "shell/main_frame.h"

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

void Journey::OpenFile(const CFileSpec& file) {
  OnDialog([this, file] { ChooseFile(file.GetPath().ToQString()); });
  Menu({"File", "Open"});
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
