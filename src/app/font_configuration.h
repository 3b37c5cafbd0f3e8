#pragma once

/// The system's font configuration, read once per process, takes a good part of a start: dozens of configuration files
/// are parsed before the first font can be listed. It needs nothing of Qt, so the launcher begins reading it before it
/// loads the program and Qt.

/// Begins reading the font configuration on a thread of its own. Call it once, before the process has other threads.
void BeginReadingFontConfiguration();

/// Returns once the reading begun by `BeginReadingFontConfiguration` has ended, at once when none was begun. Any
/// thread may call it, at any time. Every thread that may be the first to use Qt's fonts waits for it first: Qt would
/// otherwise find no configuration yet and read it in full a second time, beside the reader.
void AwaitFontConfiguration();

/// The program's library has a copy of this file of its own, and the reading was begun by the launcher's: from now
/// on, `AwaitFontConfiguration` here also waits through `await`, the launcher's.
void AwaitFontConfigurationThrough(void (*await)());
