#pragma once

class CExportOpts;
class CReportDest;
class QWidget;

inline constexpr int kExportOptionsFormId = 12900;

/// Asks what to export and where to, and answers true when the user *cancelled*.
///
/// With `store` the options start from the settings file and go back there after OK; without it they start as the
/// method alone. `full` off allows no other contents to be chosen. `follow` offers the conditions along with the
/// method.
bool RunExportOptions(QWidget* parent, CReportDest& destination, CExportOpts& options, bool store, bool full,
                      bool follow, int formId = kExportOptionsFormId);
