#pragma once

#include <functional>

class CFileSpec;
class CStr;
class QUrl;

/// Have the desktop open a file or a web address with the user's program for it; a failure is reported to the user.
void OpenWithDesktop(const CFileSpec& file);
void OpenWebAddress(const CStr& address);

/// `open` takes the desktop's place from now on; an empty function restores it.
void ReplaceDesktop(std::function<bool(const QUrl&)> open);
