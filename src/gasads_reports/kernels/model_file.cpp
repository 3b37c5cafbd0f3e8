#include "gasads_reports/kernels/model_file.h"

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

bool ReadKernel(ByteReader& in, SKernelData& data) {
  data.id.Read(in);  // A bad identifier shows in the stream.
  in.Read(data.threshold, data.pressures, data.widths, data.kernel);
  return in.Good() && data.kernel.GetRowCount() == data.pressures.GetCount() &&
         data.kernel.GetColumnCount() == data.widths.GetCount();
}
