#include <QProcess>
#include <cmath>
#include <stdexcept>

#include "foundation/byte_stream.h"
#include "gasads_reports/kernels/fit_result.h"
#include "gasads_reports/kernels/kernel_fit.h"
#include "gasads_reports/kernels/model.h"
#include "numerics/classical_kernels.h"
#include "support/figure.h"
#include "support/kernel_samples.h"

namespace {

/// Takes A and b as raw doubles, and answers with the best time of one solution, its residual norm and the solution.
constexpr char kSciPy[] = R"(
import sys, timeit, numpy, scipy.optimize
rows = int(sys.argv[1])
values = numpy.frombuffer(sys.stdin.buffer.read())
a, b = values[:-rows].reshape(rows, -1), values[-rows:]
seconds = min(timeit.repeat(lambda: scipy.optimize.nnls(a, b), number=3, repeat=5)) / 3
x, norm = scipy.optimize.nnls(a, b)
sys.stdout.buffer.write(numpy.append([seconds, norm], x).tobytes())
)";

QByteArray RunSciPy(const CDoubleMatrix& a, const CDoubleArray& b) {
  QProcess python;
  python.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  python.start(TARVEX_PYTHON, {"-c", kSciPy, QString::number(b.GetCount())});
  const auto send = [&](const CDoubleArray& values) {
    python.write(reinterpret_cast<const char*>(values.begin()), values.GetCount() * sizeof(double));
  };
  for (int row = 0; row < a.GetRowCount(); ++row) send(a.GetRow(row));
  send(b);
  python.closeWriteChannel();
  python.waitForFinished(-1);
  return python.readAllStandardOutput();
}

double ResidualNorm(const CDoubleMatrix& a, const CDoubleArray& b, const CDoubleArray& x) {
  double sum = 0;
  for (int row = 0; row < a.GetRowCount(); ++row) {
    double r = -b[row];
    for (int column = 0; column < x.GetCount(); ++column) r += a(row, column) * x[column];
    sum += r * r;
  }
  return std::sqrt(sum);
}

/// The pore volume of a solution over the used columns of the model.
double Volume(const CDFTModelBase& model, const CDoubleArray& x) {
  double volume = 0;
  for (int i = 0, s = 0; i < model.GetWidthCount() && s < x.GetCount(); ++i) {
    if (model.GetWidthRange().used[i]) volume += model.GetPoreVolume(i, x[s++]);
  }
  return volume;
}

bool Agree(double a, double b) { return std::abs(a - b) <= 1e-3 * std::max(std::abs(a), std::abs(b)); }

}  // namespace

/// One whole fit of the log-normal sample against a cylinder kernel of 150 widths with smoothing 0.01 (the system, its
/// solution and the distribution) over SciPy's solution of the same system.
BENCH_FIGURE(dft_fit_vs_scipy) {
  constexpr double kRho = 0.0015468;
  const SClassicalKernel kernel = KelvinKernel(150, EPoreShape::Cylinder, kRho);
  const CDFTModelID id(0, 0, 1, 77.35, L"N2", L"N2 Kelvin cylinder", L"", L"");
  const PointTable points = test::SampleS();
  const double threshold = 0.85 / (kRho * 22414);
  double volume = 0;
  const double seconds = SecondsPerRun([&] {
    CDFTModel model(id, threshold, kernel.pressures, kernel.widths, kernel.kernel);
    model.Prepare(points);
    CDFTFitResult result(CDFTRegularization(7), L"", L"");
    const CDFTKernelFit fit(result, &model, 0.01);
    volume = result.GetCumulativeVolume(result.GetWidthCount() - 1);
  });

  CDFTModel model(id, threshold, kernel.pressures, kernel.widths, kernel.kernel);
  model.Prepare(points);
  CDFTFitResult result(CDFTRegularization(7), L"", L"");
  const CDFTKernelFit fit(result, &model, 0.01);
  CDoubleMatrix a;
  CDoubleArray b;
  fit.BuildSystem(a, b);
  const QByteArray answer = RunSciPy(a, b);
  ByteReader in(ByteSpan(reinterpret_cast<const uint8_t*>(answer.data()), answer.size()));
  const double sciPySeconds = in.F64();
  const double sciPyNorm = in.F64();
  CDoubleArray sciPyX(a.GetColumnCount());
  for (double& value : sciPyX) value = in.F64();
  if (!in.Good()) throw std::runtime_error("SciPy gave no solution");
  const double ours = ResidualNorm(a, b, fit.GetSolution());
  if (!Agree(ours, sciPyNorm) || !Agree(Volume(model, fit.GetSolution()), Volume(model, sciPyX)))
    throw std::runtime_error("SciPy's residual or total volume differs by more than 0.1 %");
  static_cast<void>(volume);
  return seconds / sciPySeconds;
}
