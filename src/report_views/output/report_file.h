#pragma once

class CFileSpec;
class CReportModel;

/// Whether the extension is one that SaveReport writes: REP, RPT, PDF, XLS, TXT or ECD, in any case.
bool IsReportFileName(const CFileSpec& file);

/// Writes the kind of file that the extension names, and a report file for any other. On failure the operator has been
/// told, and a file that had the name is as it was.
[[nodiscard]] bool SaveReport(const CReportModel& model, const CFileSpec& file);
