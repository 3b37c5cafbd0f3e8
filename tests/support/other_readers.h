#pragma once

#include <QStringList>
#include <string>

class CFileSpec;

// Reads our exports back with programs that we did not write. Their failure fails the test.

namespace test {

/// What the program prints.
QString OutputOf(const QString& program, const QStringList& arguments);

/// The text of each sheet, as pdftotext reads it, with single blanks.
QStringList SheetsOfPdf(const CFileSpec& file);

/// What a Python statement prints about the workbook `book`.
std::string AskXlrd(const CFileSpec& file, const QString& statement);

}  // namespace test
