#pragma once

class CContainer;
class CFileSubsystem;
class CMainFrameBase;

/// Asks for a file and stores the window's document in it, or the part of the document that the chosen file type stands
/// for. False when the user cancels or has been told of a failure.
///
/// With `reopen` a window on the new file takes the place of `window`, which closes from the event loop; it stays when
/// the file is its own, or when it holds changes that were not stored.
bool SaveDocumentAs(CMainFrameBase& frame, CFileSubsystem& files, CContainer& window, bool reopen);
