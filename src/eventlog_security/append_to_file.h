#pragma once

#include <string_view>

#include "platform/bytes.h"

class File;

/// Adds a whole record to the end of a file, or nothing: half a record would hide all that follow it. After a failure
/// `LastFileError` says why.
[[nodiscard]] bool AppendToFile(File& file, ByteSpan record);
/// The same for a file that is opened for it, and made when it is missing.
[[nodiscard]] bool AppendToFile(std::wstring_view path, ByteSpan record);
