#pragma once

#include <string>

#include "foundation/records/double_array.h"
#include "gasads_reports/kernels/model_id.h"

/// What a model file holds, in its order: the identifier's record, the fill threshold (mol/cm³), the relative
/// pressures of the kernel's rows, the pore widths in Å (or adsorption energies in K) of its columns, and the kernel,
/// one row per pressure and one column per width, in cm³ STP per m² of wall. Files ".DF2" and ".DF3" are alike.
struct SKernelData {
  CDFTModelID id;
  double threshold = 0;
  CDoubleArray pressures;
  CDoubleArray widths;
  CDoubleMatrix kernel;
};

/// The bytes of a model file.
Bytes KernelFileBytes(const CDataContainer& id, double threshold, const CDoubleArray& pressures,
                      const CDoubleArray& widths, const CDoubleMatrix& kernel);
/// Writes a whole model file in one step; false, and no file, when it could not.
[[nodiscard]] bool WriteKernelFile(const std::wstring& path, const SKernelData& data);

/// Reads a model file. False when it is cut short, a count is out of bounds, the kernel's shape differs from the two
/// axes or a value is no finite number; nothing is allocated for counts that the bytes cannot hold.
bool ReadKernel(ByteReader& in, SKernelData& data);
