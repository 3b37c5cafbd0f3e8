#include "support/other_readers.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "foundation/file_spec.h"

namespace test {

QString OutputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList SheetsOfPdf(const CFileSpec& file) {
  QString text = OutputOf("pdftotext", {"-layout", "-enc", "UTF-8", file.GetPath().ToQString(), "-"});
  return text.replace(QRegularExpression(" +"), " ").split(u'\f', Qt::SkipEmptyParts);
}

std::string AskXlrd(const CFileSpec& file, const QString& statement) {
  const QString script = "import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n" + statement;
  return OutputOf("/usr/bin/python3", {"-X", "utf8", "-c", script, file.GetPath().ToQString()}).trimmed().toStdString();
}

}  // namespace test
