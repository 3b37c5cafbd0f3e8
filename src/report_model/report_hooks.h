#pragma once

#include <functional>
#include <memory>

#include "foundation/file_spec.h"

class CReportDest;
class CReportModel;

/// What the report model needs of the layers above it. Each may be left empty.
struct ReportHooks {
  /// The presenter behind `OpenReportWindow`.
  std::function<bool(std::unique_ptr<CReportModel>, const CReportDest&, const CFileSpec& source)> openReportWindow;
  /// The file that a destination names for the report of a source; see `GetReportFile`.
  std::function<CFileSpec(const CReportDest&, const CFileSpec& source)> getReportFile;
  /// The folder that report files go to; else the home folder.
  std::function<CStr()> getReportDirectory;
  /// The title that heads report pages; else the product's name and version.
  std::function<CStr()> getApplicationTitle;
  /// In audit mode: whether the site lets reports be written to files.
  std::function<bool()> mayWriteReportFiles;
  /// An empty metal table, into which the one that old report options carry is read.
  std::function<std::unique_ptr<CDataContainer>()> createOldMetalTable;
};

ReportHooks& GetReportHooks();

/// Shows, prints or saves a report, as the destination says. `source` is the document that was reported: its name
/// replaces a "*" in the destination's file name. False when that failed; the operator has been told why.
bool OpenReportWindow(std::unique_ptr<CReportModel> model, const CReportDest& destination, const CFileSpec& source);

/// Whether the export that follows an analysis would be saved in the file of its report, and so replace it: both are
/// switched on, both go to a file, and for `source` both name one file. False without a way to name report files.
bool ExportWouldReplaceReport(const CReportDest& report, const CReportDest& exported, const CFileSpec& source);

CStr GetReportDirectory();
CStr GetReportHeadingLine();
