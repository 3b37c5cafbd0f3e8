#pragma once

#include <QProcess>
#include <QStringList>

namespace test {

/// Starts one of the build's programs, which ends with the test program however that ends: also when a signal from
/// outside ends it before any destructor could.
void StartProgram(QProcess& process, const QString& program, const QStringList& arguments = {});

}  // namespace test
