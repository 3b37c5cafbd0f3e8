#include "app/app_5917.h"
#include "app/font_configuration.h"
#include "app/guarded_application.h"
#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "shell/crash_handler.h"

int main(int argc, char** argv) {
  CCrashHandler::InstallProcessHandlers(ToUtf8(HomeFolder() + L"Log"));
  CCrashHandler::InstallThreadHandlers();
  BeginReadingFontConfiguration();
  GuardedApplication application(argc, argv);
  C5917App product;
  return application.Run(product);
}
