#include "app/app_5917.h"
#include "app/font_configuration.h"
#include "app/guarded_application.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "shell/crash_handler.h"

// Before the program's static initialisers: the font configuration takes longer to read than all that the start does
// before the main window needs it.
[[gnu::constructor(101)]] static void ReadFontConfigurationFirst() { BeginReadingFontConfiguration(); }

int main(int argc, char** argv) {
  CCrashHandler::InstallProcessHandlers(ToUtf8(HomeFolder() + L"Log"));
  CCrashHandler::InstallThreadHandlers();
  GuardedApplication application(argc, argv);
  C5917App product;
  return application.Run(product);
}
