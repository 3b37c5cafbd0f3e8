#pragma once

#include <memory>

class CFileSpec;
class CReportDest;
class CSampleBase;

/// Sends the selected reports of the sample in that file to the destination; the operator is told when the file is no
/// readable sample. With `ask` the user first picks the reports. With `exportData`, a document that has a data-exchange
/// form also leaves it beside its file.
void CallSampleOfFile(const CFileSpec& path, const CReportDest& destination, bool ask = false, bool exportData = false);

/// The same for a sample that is open already. False when a report could not be made; the operator has been told why.
bool OpenSampleReport(CSampleBase& sample, const CReportDest& destination, bool ask = false, bool exportData = false);

/// Sends the list of the points of the sample in that file to the destination, with the destination's export choice.
void OpenDataReportOfFile(const CFileSpec& path, const CReportDest& destination);

/// The sample in that file, opened to be read; null when the file is no readable sample.
std::unique_ptr<CSampleBase> ReadSampleOfFile(const CFileSpec& path);
