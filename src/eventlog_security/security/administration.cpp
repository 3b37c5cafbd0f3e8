#include "eventlog_security/security/administration.h"

#include <thread>

#include "foundation/profile.h"

void AdministrationHelper::Wait() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

CFileSpec GetAdministrationSettingsFile() { return CFileSpec::InHome(L"Gatrell.ini"); }

bool MayWriteReportFiles() {
  return ReadProfileInt(GetAdministrationSettingsFile(), L"Configuration", L"AllowReportFiles", 1) != 0;
}
