#include "foundation/auto_restart.h"

#include <QStandardPaths>

#include "foundation/file_spec.h"
#include "platform/file_system.h"
#include "platform/home_folder.h"
#include "platform/process_state.h"

namespace {

int operations = 0;

[[maybe_unused]] const bool kResets = RegisterStateReset([] { operations = 0; });

CFileSpec EntryFile() {
  return CStr(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + L"/autostart/tarvex.desktop";
}

/// One argument of a desktop entry's command, which is unescaped twice: as a value and as a command line.
CStr Quoted(const CStr& argument) {
  CStr quoted = L"\"";
  for (const wchar_t c : argument) {
    if (c == L'\\')
      quoted += L"\\\\\\\\";
    else if (c == L'"' || c == L'`' || c == L'$')
      quoted += CStr(L"\\\\") + c;
    else if (c == L'\n')
      quoted += L"\\n";
    else
      quoted.AppendChars(c, c == L'%' ? 2 : 1);
  }
  return quoted + L'"';
}

void WriteEntry() {
  const CStr command = L"env " + Quoted(L"TARVEX_HOME=" + HomeFolder()) + L" " + Quoted(ExecutablePath());
  const CStr entry = L"[Desktop Entry]\nType=Application\nName=Tarvex 5917\nExec=" + command + L"\n";
  // Written as each start of the units begins, which would otherwise wait for the disk.
  if (MakeFolders(EntryFile().GetDirectory())) static_cast<void>(WriteTextFileSoon(EntryFile().GetPath(), entry));
}

}  // namespace

int BeginAutoRestart() {
  if (operations == 0) WriteEntry();
  return ++operations;
}

void EndAutoRestart() {
  if (operations <= 0) return;
  if (--operations == 0) EntryFile().Delete();
}

void InterruptAutoRestart() {
  if (operations > 0) --operations;
}

bool IsAutoRestartActive() { return operations > 0; }

void ForgetEarlierAutoRestart() {
  if (operations == 0) EntryFile().Delete();
}
