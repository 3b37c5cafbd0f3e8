#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "python_reports/udr_script.h"
#include "report_model/report_ids.h"
#include "report_model/script_data_series.h"

class CPressureRange;
class GAD;
class GADList;

/// A report whose results the scripts of a run asked for, and the name by which they ask, such as "bet".
using RequestedReports = std::vector<std::pair<ReportId, CStr>>;

/// Runs a script on gas-adsorption samples: the sample and, as the slot asks, its overlays.
class CGasAdsPyScript final : public CUDRScript {
 public:
  /// What a script sees of one data set, in the units that the sample keeps.
  struct SData {
    /// The points whose relative pressure lies in `range` and that the user-defined report does not exclude: the
    /// adsorption points first, then the desorption points after them.
    SData(const GAD& dataSet, const CPressureRange& range);

    std::vector<double> relativePressures;
    std::vector<double> absolutePressures;
    std::vector<double> quantities;
    int adsorptionCount = 0;
    double warmFreeSpace = 0;
    double coldFreeSpace = 0;
    std::map<std::string, double> numbers;
    std::map<std::string, CStr> texts;
  };

  /// Copies the data of the first `sampleCount` data sets, the results that each requested report type has for them,
  /// and the primary sample's imported pore data; no reference to any of them is kept. The requested report types
  /// must have calculated on `dataSets`.
  CGasAdsPyScript(std::shared_ptr<SUDROutput> output, CStr titlePrefix, CStr scriptText,
                  const RequestedReports& requested, const CPressureRange& range, const GADList& dataSets,
                  int sampleCount);

  const std::vector<SData>& GetSamples() const { return samples_; }
  /// For each sample, the results of each requested report, in the order of the requests.
  const std::vector<std::vector<SScriptDataSeries>>& GetReportResults() const { return results_; }
  const std::vector<SScriptDataSeries>& GetImportedData() const { return imported_; }

 private:
  CStr GetDataType() const override { return L"Physisorption"; }
  bool FillParams(const NPython::CPyDict& params) override;

  std::vector<SData> samples_;
  std::vector<std::vector<SScriptDataSeries>> results_;
  std::vector<SScriptDataSeries> imported_;
};
