#pragma once

#include "app/font_configuration.h"

/// The program proper is a library, lib/tarvex/tarvex.so under the folder that holds bin/, which the executable opens
/// and enters here. The executable is a launcher: while the loader spends a good part of a start on the program and on
/// Qt, the launcher's thread reads the system's font configuration, which needs neither.

/// The name under which the library gives its entry.
inline constexpr char kProgramEntry[] = "TarvexMain";

/// Runs the program until it ends, and answers its exit code. `fonts` reaches the reading that the launcher has begun.
using ProgramEntry = int (*)(int argc, char** argv, const SFontConfigurationReading& fonts);

/// Where the launcher finds the program, from its own folder.
inline constexpr char kProgramLibrary[] = "../lib/tarvex/tarvex.so";
