#pragma once

#include <memory>

class CFileSpec;
class CReportDest;
class CReportModel;

/// What `OpenReportWindow` does; the application installs it in the report hooks.
bool PresentReport(std::unique_ptr<CReportModel> model, const CReportDest& destination, const CFileSpec& source);

/// The file that a destination names for the report of `source`. A "*" and a missing name stand for the source's name,
/// a missing folder for the report folder, and a missing or unknown extension for that of the destination's file type.
CFileSpec GetReportFile(const CReportDest& destination, const CFileSpec& source);
