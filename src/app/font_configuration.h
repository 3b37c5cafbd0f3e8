#pragma once

/// The system's font configuration, read once per process, takes a good part of a start: dozens of configuration files
/// are parsed before the first font can be listed. It needs nothing of Qt, so the launcher begins reading it before it
/// loads the program and Qt.

/// Begins reading the font configuration on a thread of its own. Call it once, before the process has other threads.
void BeginReadingFontConfiguration();

/// Returns once the reading begun by `BeginReadingFontConfiguration` has ended, at once when none was begun. Qt's
/// font list waits for it: read twice at the same time, the configuration would be read in full twice. Call it from
/// one thread at a time.
void AwaitFontConfiguration();

/// The program's library has a copy of this file of its own, and the reading was begun by the launcher's: from now
/// on, `AwaitFontConfiguration` here also waits through `await`, the launcher's.
void AwaitFontConfigurationThrough(void (*await)());
