#pragma once

class CFileSpec;
struct SFileListEntry;

/// The directory kind that remembers where files like this one were last chosen; null for other files.
SFileListEntry* DirectoryOf(const CFileSpec& file);

/// Makes the folder of `file` that of the directory kind. The parameter folder supplies the gases of every method and
/// analysis, so it does not follow a file to a folder that lacks any of them.
void RememberFolder(SFileListEntry& directory, const CFileSpec& file);
