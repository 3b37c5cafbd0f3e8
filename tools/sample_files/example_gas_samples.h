#pragma once

#include "foundation/str.h"

class CFileManager;

/// Writes the two synthetic nitrogen samples, a mesoporous and a microporous one, into the home folder's samples
/// folder, whose params folder must hold nitrogen. False when a file could not be written.
bool WriteGasExamples(CFileManager& manager, const CStr& home);
