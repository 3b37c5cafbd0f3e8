#include <type_traits>

#include "app/app_5917.h"
#include "app/base_app.h"
#include "app/font_configuration.h"
#include "app/guarded_application.h"
#include "app/program_entry.h"
#include "platform/encoding.h"
#include "shell/crash_handler.h"

extern "C" [[gnu::visibility("default")]] int TarvexMain(int argc, char** argv,
                                                         const SFontConfigurationReading& fonts) {
  static_assert(std::is_same_v<decltype(&TarvexMain), ProgramEntry>);
  UseFontConfigurationOf(fonts);
  CCrashHandler::InstallProcessHandlers(ToUtf8(CCrashHandler::ReportFolder()), ToUtf8(CCrashHandler::NoteFile()));
  CCrashHandler::InstallThreadHandlers();
  CBaseApp::BeginPreparingHomeFolder();
  GuardedApplication application(argc, argv);
  C5917App product;
  return application.Run(product);
}
