#include "gasads_reports/kernels/model_file.h"

#include <algorithm>
#include <cmath>

#include "platform/file_system.h"

Bytes KernelFileBytes(const CDataContainer& id, double threshold, const CDoubleArray& pressures,
                      const CDoubleArray& widths, const CDoubleMatrix& kernel) {
  ByteWriter out;
  id.Write(out);
  out.Write(threshold, pressures, widths, kernel);
  return out.Take();
}

bool WriteKernelFile(const std::wstring& path, const SKernelData& data) {
  return WriteFileAtomically(path, KernelFileBytes(data.id, data.threshold, data.pressures, data.widths, data.kernel));
}

namespace {

bool AllFinite(const CDoubleArray& values) {
  return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

}  // namespace

bool ReadKernel(ByteReader& in, SKernelData& data) {
  data.id.Read(in);  // A bad identifier shows in the stream.
  in.Read(data.threshold, data.pressures, data.widths, data.kernel);
  if (!in.Good() || data.kernel.GetRowCount() != data.pressures.GetCount() ||
      data.kernel.GetColumnCount() != data.widths.GetCount()) {
    return false;
  }
  // A value that is no finite number would go into every fit as it stands and give a distribution of NaN.
  if (!std::isfinite(data.threshold) || !AllFinite(data.pressures) || !AllFinite(data.widths)) return false;
  for (int row = 0; row < data.kernel.GetRowCount(); ++row) {
    if (!AllFinite(data.kernel[row])) return false;
  }
  return true;
}
