#include "support/program_process.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace test {

void StartProgram(QProcess& process, const QString& program, const QStringList& arguments) {
  const pid_t parent = getpid();
  process.setChildProcessModifier([parent] {
    // The test program may have ended already, before the signal was asked for.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(EXIT_FAILURE);
  });
  process.start(program, arguments);
}

}  // namespace test
