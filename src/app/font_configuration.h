#pragma once

/// The system's font configuration, read once per process, takes a good part of a start: dozens of configuration files
/// are parsed before the first font can be listed. It needs nothing of Qt, so the program begins reading it beside
/// loading Qt's platform and building the application.

/// Begins reading the font configuration on a thread of its own. Call it once, before the process has other threads.
void BeginReadingFontConfiguration();

/// Returns once the reading begun by `BeginReadingFontConfiguration` has ended, at once when none was begun. Qt's
/// font list waits for it: read twice at the same time, the configuration would be read in full twice. Call it from
/// one thread at a time.
void AwaitFontConfiguration();
