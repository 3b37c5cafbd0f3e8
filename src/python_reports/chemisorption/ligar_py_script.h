#pragma once

#include "chemisorption_method/metals/metal.h"
#include "python_reports/udr_script.h"

class CAD;
class COrdaneReportGen;
class CPressureRange;

/// Runs a script on chemisorption samples.
class CLigarPyScript final : public CUDRScript {
 public:
  /// Copies the data of the generator's first `sampleCount` samples; no reference to them or to `range` is kept.
  CLigarPyScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText, const CPressureRange& range,
                 const COrdaneReportGen& generator, int sampleCount);

 private:
  /// What a script sees of one sample, in the internal units.
  struct SData {
    struct SBranch {
      std::vector<double> pressures;
      std::vector<double> quantities;
    };

    SData(const CAD& data, const CPressureRange& range);

    SBranch primary;
    SBranch repeat;
    /// One for each primary point, or none at all.
    std::vector<double> differences;
    std::map<std::string, double> numbers;
    std::map<std::string, CStr> texts;
    std::vector<SMetalValues> metals;
  };

  CStr GetDataType() const override { return L"Chemisorption"; }
  bool FillParams(const NPython::CPyDict& params) override;

  std::vector<SData> samples_;
};
