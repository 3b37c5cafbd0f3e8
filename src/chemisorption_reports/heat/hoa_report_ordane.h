#pragma once

#include "chemisorption_reports/heat/hoa_report.h"
#include "chemisorption_reports/sample_isotherm.h"

/// The heat of adsorption of chemisorption samples: from their first analyses and, if asked, also from their repeat
/// analyses and from the differences.
class CHOAReportOrdane final : public CHOAReport {
 public:
  CHOAReportOrdane(CFileManager& manager, const SHOASettings& settings, bool withRepeat, bool withDifference);

 private:
  std::vector<CStr> GetBranchNames() const override;
  std::optional<Sample> ReadSample(const CFileSpec& file) const override;

  CFileManager& manager_;
  std::vector<EIsotherm> kinds_{EIsotherm::First};
};
