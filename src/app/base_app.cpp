#include "app/base_app.h"

#include <QApplication>
#include <QBackingStore>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmapCache>
#include <future>
#include <iostream>
#include <thread>

#include "app/font_configuration.h"
#include "foundation/auto_restart.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/coord_subset.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "shell/crash_handler.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "shell/ui/log_ui.h"
#include "texts/shell.h"
#include "ui_framework/frames/frame_style.h"
#include "ui_framework/menus/icons.h"

namespace {

/// Qt keeps the fonts that it has opened for each thread apart, but the families that stand in for a font's family are
/// sorted once for all threads. So this also opens the application's font, and the window's first layout finds that
/// part of its first font ready; it measures no text, which only this thread would gain from.
void FindFonts() {
  QFontDatabase::families();
  static_cast<void>(QFontMetrics(QGuiApplication::font()).height());
}

/// Each file dialog leaves its icons in Qt's cache, where none is ever used again; Qt would let that grow to 10 MB.
constexpr int kPixmapCacheKilobytes = 1024;

bool Fail(const CStr& reason) {
  CMsgBox::Error(reason);
  return false;
}

/// What a preparation of the home folder begun ahead of the start found.
struct SHomePrepared {
  std::wstring folder;
  bool prepared = false;
  int error = 0;
};

std::future<SHomePrepared>& HomePreparedAhead() {
  static std::future<SHomePrepared> prepared;
  return prepared;
}

/// Prepares the home folder, or takes what was found ahead when that was the same folder. After false,
/// `LastFileError` says why.
bool PrepareHome() {
  if (std::future<SHomePrepared> ahead = std::move(HomePreparedAhead()); ahead.valid()) {
    const SHomePrepared home = ahead.get();
    if (home.folder == HomeFolder()) {
      SetLastFileError(home.error);
      return home.prepared;
    }
  }
  return PrepareHomeFolder();
}

/// Until the log is open, messages only wait; those of a start-up that fails would never be seen.
void ShowWaitingMessages() {
  CStr messages;
  for (const CLogger::SPendingMessage& message : GetLogger().TakePendingMessages()) {
    if (message.type != EMessageType::LogOnly) messages.AppendWithSeparator(message.text, L"\n\n");
  }
  if (messages.IsEmpty()) return;
  std::cerr << messages << '\n';
  RunMessageBox(messages, EMessageType::Error);
}

/// A failure that ended the program could only leave a note; the next start tells each such failure, once.
void TellLastFaults() {
  for (const CCrashHandler::SFault& fault : CCrashHandler::TakeFaults(CCrashHandler::NoteFile())) {
    if (fault.report.empty()) {
      CMsgBox::Notice(LoadFormat(text::LastRunFaultUnknown) % CStr(CCrashHandler::ReportFolder()));
    } else if (fault.reportWritten) {
      CMsgBox::Notice(LoadFormat(text::LastRunFaultReported) % CStr(fault.cause) % CStr(fault.report));
    } else {
      CMsgBox::Notice(LoadFormat(text::LastRunFaultUnreported) % CStr(fault.cause) % CStr(fault.report) %
                      GetErrorText(fault.error));
    }
  }
}

/// Memory that a process is given for the first time costs the system a fault on each page as it is first written: the
/// first paint, which fills the window's whole picture, would take about a millisecond longer for them. So the picture
/// is made as soon as the window has its size, and its pages are written beside the window's last preparations.
class CWindowPicture {
 public:
  explicit CWindowPicture(QWidget& window) {
    window.winId();  // Makes the native window, and with it the backing store, without showing it.
    QBackingStore* store = window.backingStore();
    if (!store) return;
    store->resize(window.size());
    auto* picture = dynamic_cast<QImage*>(store->paintDevice());
    if (!picture || picture->isNull()) return;
    writer_ = std::jthread([bits = picture->bits(), bytes = picture->sizeInBytes()] {
      volatile uchar* const pages = bits;
      for (qsizetype at = 0; at < bytes; at += kPageBytes) pages[at] = 0;
    });
  }

  /// Before the window shows, so that nothing paints while the pages are written.
  void Await() {
    if (writer_.joinable()) writer_.join();
  }

 private:
  static constexpr qsizetype kPageBytes = 4096;

  std::jthread writer_;
};

}  // namespace

CBaseApp::CBaseApp() = default;

void CBaseApp::BeginPreparingHomeFolder() {
  HomePreparedAhead() = std::async(std::launch::async, [folder = HomeFolder()] {
    SHomePrepared home{folder};
    home.prepared = PrepareHomeFolder(folder);
    home.error = home.prepared ? 0 : LastFileError();
    return home;
  });
}

CBaseApp::~CBaseApp() = default;

bool CBaseApp::InitInstance() {
  if (Start()) return true;
  ShowWaitingMessages();
  return false;
}

bool CBaseApp::Start() {
  // The system's fonts take a good part of a start to be found and sorted. That runs beside reading the settings, the
  // file subsystem and the report catalogues, which need none, and beside building the main window, which needs them
  // once it lays itself out. The configuration that the list comes from has been read since the process began, and the
  // thread that reads it goes on to find them. Should it have ended already, a thread of their own does.
  std::jthread findFonts;
  if (!ContinueAfterFontConfiguration(FindFonts)) {
    findFonts = std::jthread([] {
      AwaitFontConfiguration();
      FindFonts();
    });
  }
  // Nor does the application end while they are being found.
  struct SFontsFound {
    SFontsFound() = default;
    SFontsFound(const SFontsFound&) = delete;
    SFontsFound& operator=(const SFontsFound&) = delete;
    ~SFontsFound() { AwaitFontConfiguration(); }
  } const fontsFound;
  // Reading a folder's cache waits mostly for the system, so it begins first, and the folders have been read by the
  // time that the file subsystem asks for them. What it read is taken only if the folder's cache has not changed
  // since: the home folder may still be prepared meanwhile.
  CFAttrDirectory::ReadAhead(GetFoldersReadAtStart());
  if (!TakeHomeFolder()) return false;
  ForgetEarlierAutoRestart();
  QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
  KeepStandardIcons();
  // Windows that have no icon of their own show the program's. A window frame without one would read the style's
  // generic icon from its pictures as it is made.
  QApplication::setWindowIcon(LoadIcon(icon::Product));
  defaults_ = std::make_unique<CDefaults>();
  if (!defaults_->IsValid()) return Fail(text::InvalidDefaults);
  StartIdleWork();

  SetupProduct();
  files_ = CreateFileSubsystem();
  // The window is built before the report catalogues, which it does not need, so that its picture's pages are written
  // beside them.
  frame_ = CreateMainFrame();
  frame_->InitFrame();
  CWindowPicture picture(*frame_);
  if (!RegisterReportCatalogues(*files_)) return Fail(text::InvalidFileSubsystem);
  InitFileTypes(*frame_);
  files_->SetupMenuProcessing(frame_->MainMenu());
  defaults_->SetupMenuProcessing(frame_->MainMenu());
  if (!OpenDefaultSubsets()) return false;

  const CFileSpec settings = GetSettingsFile();
  if (!CMsgBox::AttachUI(std::make_unique<CLogUI>(settings.WithExtension(L"LOG"), settings))) return false;
  picture.Await();
  // The window's first layout measures its menus, which lists the system's fonts if the thread above has not yet.
  AwaitFontConfiguration();
  frame_->show();
  // The window is painted first: a simulated unit starts without a pause in which it could be.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Before the window existed, these could only have gone to the log.
  files_->TellUnavailableFolders();
  TellLastFaults();
  PostStartup();
  return true;
}

bool CBaseApp::TakeHomeFolder() {
  const auto unusable = [](int error) {
    return Fail(LoadFormat(text::HomeFolderUnusable) % CStr(HomeFolder()) % GetErrorText(error));
  };
  if (!PrepareHome()) return unusable(LastFileError());
  const InstanceLock::EResult locked = lock_.Acquire(GetSettingsFile().WithExtension(L"lock").GetPath());
  if (locked == InstanceLock::EResult::HeldByAnother) return Fail(text::AlreadyRunning);
  if (locked == InstanceLock::EResult::Failed) return unusable(LastFileError());
  return CanWrite(HomeFolder()) || unusable(EACCES);
}

bool CBaseApp::OpenDefaultSubsets() {
  return files_->OpenDefaultSubsets(std::bind_front(&CBaseApp::CreateDefaultSample, this),
                                    std::bind_front(&CBaseApp::CreateNextDefaultSubset, this));
}

std::unique_ptr<CCoordSubset> CBaseApp::CreateNextDefaultSubset(CFileManager*, const CFileSpec&, EAccessMode) {
  return nullptr;
}

// A timer without delay fires whenever no event waits, so long calculations advance between events.
void CBaseApp::StartIdleWork() {
  idle_.setSingleShot(true);
  QObject::connect(&idle_, &QTimer::timeout, [this] {
    if (RunParallelQueues()) idle_.start(0);
  });
  SetParallelWorkHandler([this] { idle_.start(0); });
}

void CBaseApp::ExitInstance() {
  SetParallelWorkHandler({});
  idle_.stop();
  GetLogger().DetachUI();
  // Windows show documents, and documents use the file manager.
  FlushDeferredDeletes();
  frame_.reset();
  FlushDeferredDeletes();
  CloseProductDocuments();
  files_.reset();
  defaults_.reset();
  lock_.Release();
}
