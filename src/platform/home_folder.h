#pragma once

#include <string>

/// Where the settings, logs and data folders live: $TARVEX_HOME, else "tarvex" in the user's data folder. Ends in "/".
std::wstring HomeFolder();

/// The read-only data that was installed with the program. Ends in "/".
std::wstring ShippedDataFolder();

/// The full path of the running executable.
std::wstring ExecutablePath();

/// Fills an absent or empty home folder from the shipped data; one that holds anything is left alone. On failure the
/// folder is left empty, so that the next start tries again, and `LastFileError` says why.
[[nodiscard]] bool PrepareHomeFolder();
