#pragma once

/// The system's font configuration, read once per process, takes a good part of a start: dozens of configuration files
/// are parsed before the first font can be listed. It needs nothing of Qt, so the launcher begins reading it before it
/// loads the program and Qt.

/// Begins reading the font configuration on a thread of its own. Call it once, before the process has other threads.
void BeginReadingFontConfiguration();

/// Has `then` run on the reading thread once the configuration has been read, and answers whether it will. It will not
/// when no reading was begun, when the reading has already ended, or when another continuation was given first: then
/// the caller runs it itself. Any thread may call it.
bool ContinueAfterFontConfiguration(void (*then)());

/// Returns once the reading begun by `BeginReadingFontConfiguration`, and the continuation given to it, have ended; at
/// once when none was begun. Any thread may call it, at any time, but not from the continuation. Every thread that may
/// be the first to use Qt's fonts waits for it first: Qt would otherwise find no configuration yet and read it in full
/// a second time, beside the reader.
void AwaitFontConfiguration();

/// Reads the configuration and the system's fonts at once on this thread, and makes them fontconfig's current ones,
/// as `FcInit` does: the reader calls it.
void LoadFontConfiguration();

/// The two calls above as the launcher hands them to the program.
struct SFontConfigurationReading {
  bool (*continueAfter)(void (*then)()) = ContinueAfterFontConfiguration;
  void (*await)() = AwaitFontConfiguration;
};

/// The program's library has a copy of this file of its own, and the reading was begun by the launcher's: from now
/// on, `ContinueAfterFontConfiguration` and `AwaitFontConfiguration` here go to the launcher's.
void UseFontConfigurationOf(const SFontConfigurationReading& launchers);
