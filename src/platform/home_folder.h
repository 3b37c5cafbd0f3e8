#pragma once

#include <string>

/// Where the settings, logs and data folders live: $TARVEX_HOME, else "tarvex" in the user's data folder. Ends in "/".
std::wstring HomeFolder();

/// The read-only data that was installed with the program. Ends in "/".
std::wstring ShippedDataFolder();

/// The full path of the running executable.
std::wstring ExecutablePath();

/// Fills an absent or empty home folder from the shipped data. On failure the folder is left empty, so that the next
/// start tries again, and `LastFileError` says why. A home folder that holds anything gets `DeliverShippedFiles`.
[[nodiscard]] bool PrepareHomeFolder();
/// The same for the home folder `home`, with the slash that ends it; it reads nothing of the environment.
[[nodiscard]] bool PrepareHomeFolder(const std::wstring& home);

/// The list in the home folder of the shipped files that it has been given, one path a line, relative to the folder.
inline constexpr wchar_t kReceivedFilesList[] = L"shipped-files.txt";

/// Gives the home folder each file below `shipped` that it has never been given, and adds it to its list; a file that
/// the user has deleted is not given again. Nothing is overwritten, and settings files ("*.INI") are never given
/// after the first start. A home folder without a list counts as having been given the files that `baseline` names,
/// which are those that the versions before the list shipped. A file that cannot be copied stays off the list, so
/// that the next start tries again; the answer says whether all were delivered.
bool DeliverShippedFiles(const std::wstring& shipped, const std::wstring& home, const std::wstring& baseline);
