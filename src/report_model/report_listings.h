#pragma once

#include <functional>
#include <vector>

#include "foundation/file_spec.h"

class CFileManager;
class CReportDest;

/// One event of an instrument's log, as texts.
struct SEventLogLine {
  CStr date;
  CStr time;
  CStr type;
  CStr number;  ///< May be empty.
  CStr text;
};

/// Lists a unit's events and sends the listing to the destination; see `OpenReportWindow`.
bool ShowEventLogReport(const std::vector<SEventLogLine>& lines, const CFileSpec& source,
                        const CReportDest& destination, const CStr& serialNumber, int unit);

/// Lists data files with what the manager's cache knows of them. `hasStatus` tells the files of a type that has one.
bool ShowFileListReport(const CStr& title, const std::vector<CFileSpec>& files, const CReportDest& destination,
                        CFileManager& manager, const std::function<bool(const CFileSpec&)>& hasStatus);
