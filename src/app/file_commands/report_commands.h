#pragma once

#include "foundation/file_spec.h"
#include "report_model/export_opts.h"

class CFileSubsystem;
class CMainFrameBase;
class CReportDest;

/// The commands that list, report and export files, and open saved reports. They are bound to the main menu while this
/// object lives.
class ReportCommands {
 public:
  ReportCommands(CMainFrameBase& frame, CFileSubsystem& files);
  ReportCommands(const ReportCommands&) = delete;
  ReportCommands& operator=(const ReportCommands&) = delete;
  ~ReportCommands();

 private:
  void OnListFiles();
  void OnReport();
  void OnExport();
  void OnOpenReport();

  /// The file of the active sample when its status has a bit of `statuses`; else the pattern of the sample folder.
  CFileSpec PreselectedFile(unsigned statuses) const;
  void ExportFile(const CFileSpec& file, const CReportDest& destination);

  CMainFrameBase& frame_;
  CFileSubsystem& files_;
  CExportOpts exportOptions_;
};
