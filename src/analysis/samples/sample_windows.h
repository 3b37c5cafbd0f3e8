#pragma once

#include <memory>
#include <vector>

#include "foundation/file_spec.h"

class CContainer;
class CSampleBase;

// What a sample table needs of windows; defined in ui/setup/. Without a main window no sample has one.

/// The document window that shows the file, or null.
CContainer* FindSampleWindow(const CFileSpec& file);
/// Makes the caller a joint owner of the window's sample; null when it shows something else.
std::shared_ptr<CSampleBase> ShareWindowSample(CContainer& window);
/// Brings the file's window forward, or opens one that shares the sample. Null when the sample cannot be edited.
CContainer* ShowSampleWindow(const CFileSpec& file, std::shared_ptr<CSampleBase> sample);
/// Closes the file's window, if any, after offering to save it.
void CloseSampleWindow(const CFileSpec& file);
/// The same, but the operator may keep it open; the answer is then false.
bool AskSampleWindowToClose(const CFileSpec& file);

/// Lets the operator choose samples with one of these statuses, or type a new name. None after Cancel.
std::vector<CStr> AskForSampleFiles(const CFileSpec& proposal, unsigned statusMask, bool several);
