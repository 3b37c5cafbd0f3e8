#include <QProcess>
#include <cmath>
#include <stdexcept>

#include "foundation/byte_stream.h"
#include "numerics/nnls.h"
#include "numerics/reference_problem.h"
#include "support/figure.h"

namespace {

/// Takes A and b as raw doubles, and answers with the best time of one solution and the solution.
constexpr char kSciPy[] = R"(
import sys, timeit, numpy, scipy.optimize
rows = int(sys.argv[1])
values = numpy.frombuffer(sys.stdin.buffer.read())
a, b = values[:-rows].reshape(rows, -1), values[-rows:]
seconds = min(timeit.repeat(lambda: scipy.optimize.nnls(a, b), number=3, repeat=5)) / 3
sys.stdout.buffer.write(numpy.append(seconds, scipy.optimize.nnls(a, b)[0]).tobytes())
)";

QByteArray RunSciPy(const ReferenceProblem& problem) {
  QProcess python;
  python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  python.start(TARVEX_PYTHON, {"-c", kSciPy, QString::number(problem.b.GetCount())});
  const auto send = [&](const CDoubleArray& values) {
    python.write(reinterpret_cast<const char*>(values.begin()), values.GetCount() * sizeof(double));
  };
  for (int row = 0; row < problem.a.GetRowCount(); ++row) send(problem.a.GetRow(row));
  send(problem.b);
  python.closeWriteChannel();
  python.waitForFinished(-1);
  return python.readAllStandardOutput();
}

}  // namespace

/// Our time for a well-conditioned 700 x 200 problem over SciPy's.
BENCH_FIGURE(nnls_vs_scipy) {
  const ReferenceProblem problem(700, 200);
  CDoubleArray solution;
  const double seconds = SecondsPerRun([&] { solution = CNumNNLS(problem.a, problem.b).GetSolution(); });

  const QByteArray answer = RunSciPy(problem);
  ByteReader in(ByteSpan(reinterpret_cast<const uint8_t*>(answer.data()), answer.size()));
  const double sciPySeconds = in.F64();
  for (const double value : solution) {
    if (std::abs(value - in.F64()) > 1e-9 || !in.Good())
      throw std::runtime_error("SciPy gave another solution, or none");
  }
  return seconds / sciPySeconds;
}
