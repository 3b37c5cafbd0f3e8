#pragma once

#include <vector>

#include "foundation/file_spec.h"

class CInstrumentSystemBase;
class CProblemDiagnosticData;

/// What went into a problem package, and what could not.
struct SProblemPackageResult {
  bool written = false;
  /// The C library's number for why it was not written; 0 when that is not known.
  int error = 0;
  /// The names of the entries that are missing.
  std::vector<CStr> missing;
};

/// Writes the package: the operator's information, the sample files, the settings without their secrets, the unit's
/// information file, event log and calibration. `information` is the text file of the operator's details; it is
/// deleted once it is in, as is the copy of the calibration.
SProblemPackageResult WriteProblemPackage(const CFileSpec& archive, CInstrumentSystemBase& system,
                                          const CFileSpec& information, const std::vector<CFileSpec>& samples);

/// The UTF-16 text of the operator's details: each label with its value, lines ended by a line feed alone.
Bytes UserInformationText(const CProblemDiagnosticData& data, const CStr& description);

/// The name proposed for a package made on that day.
CStr ProblemPackageName(int year, int month, int day);

/// Gives the unit its contact details and the command that makes a package.
void AddProblemPackage(CInstrumentSystemBase& system);
