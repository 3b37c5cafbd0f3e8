#pragma once

class CFileSpec;
class DocumentTypes;

/// Where a unit binds the commands, in its block of command ids.
namespace script_test_command {
enum Offset : unsigned {
  Open = 6,
  ServiceTest = 7,
  Reports = 8,
  PrintSummaries = 9,
  List = 10,
  UserDiagnostics = 12,
  OpenSavedReports = 19,
  EditSchedule = 20,
  ProblemPackage = 21,
};
}  // namespace script_test_command

// The file kinds of the script tests of a kind of unit (0 the analyzer, 1 a degas unit), and the commands that a unit
// binds for them. Every command asks for the files with a file selector and does nothing more when it is cancelled.

/// The test, its conditions and its report options as document types, in that order, and the creators of all three.
void RegisterScriptTestFileTypes(int kind, DocumentTypes& types);

/// Opens each chosen test of the script folder in a window of its own.
void OpenScriptTestFiles(int kind);
/// Shows the summary of each chosen test.
void PrintScriptTestSummaries(int kind);
/// Lists the chosen tests.
void ListScriptTestFiles(int kind);
/// Makes the reports of each chosen test and leaves its data-exchange file beside it; with `savedReports`, opens
/// reports saved in the user-diagnostics folder instead.
void ReportScriptTests(int kind, bool savedReports);
/// Writes the data-exchange file of a test's run beside it ("*.ECD").
void ExportScriptTestData(const CFileSpec& dataFile);
