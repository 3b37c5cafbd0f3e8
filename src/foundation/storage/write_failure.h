#pragma once

#include "foundation/str.h"

/// What a message says of a file that could not be written, and what the operator can do about it, for the error that
/// the failure left: an `errno` value, as `LastFileError` gives it after a call of `Files()`, or one of the file
/// layer's own numbers (file_error.h), as `CCoordSubset::GetFileError` gives it. The cause stands in the system's own
/// words, followed by the advice that fits that cause, as in "Operation not permitted. Check that the file and its
/// folder may be written, and that the file is not locked against changes." Every message that tells of a file that
/// could not be written, or that is held back until it can be, takes its cause and advice from here. Without a known
/// cause (0), it names the usual ones.
CStr DescribeWriteFailure(int error);

/// Whether `error` says that the disk, or the user's share of it, has no room.
bool IsNoRoom(int error);
