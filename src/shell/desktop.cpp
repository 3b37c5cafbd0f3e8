#include "shell/desktop.h"

#include <QDesktopServices>
#include <QUrl>

#include "foundation/msg_box.h"
#include "platform/file_system.h"
#include "texts/shell.h"

namespace {

std::function<bool(const QUrl&)> replacement;

bool Open(const QUrl& url) { return replacement ? replacement(url) : QDesktopServices::openUrl(url); }

}  // namespace

void OpenWithDesktop(const CFileSpec& file) {
  if (!GetFileStatus(file.GetPath()) || !Open(QUrl::fromLocalFile(file.GetPath().ToQString())))
    CMsgBox::Error(LoadFormat(text::DesktopCannotOpenFile) % file.GetPath());
}

void OpenWebAddress(const CStr& address) {
  if (!address.IsEmpty() && !Open(QUrl::fromUserInput(address.ToQString())))
    CMsgBox::Error(LoadFormat(text::DesktopCannotOpenAddress) % address);
}

void ReplaceDesktop(std::function<bool(const QUrl&)> open) { replacement = std::move(open); }
