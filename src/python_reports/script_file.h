#pragma once

#include "foundation/file_spec.h"

/// A script as it was read from a user's file.
struct SScriptFile {
  enum class EResult { Read, NoText, ReadButNotAscii, BigEndian, TooLarge, Cancelled, Unreadable };

  bool IsAccepted() const { return result == EResult::Read || result == EResult::ReadButNotAscii; }

  EResult result = EResult::Cancelled;
  CStr name;
  CStr text;  ///< Its lines end in CR LF.
};

/// After `Unreadable`, `LastFileError` says why.
SScriptFile ReadScriptFile(const CFileSpec& file);

/// `text` with every line break as CR LF, as scripts are stored.
CStr WithStoredLineBreaks(CStr text);
