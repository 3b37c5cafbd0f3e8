#pragma once

#include "gasads_reports/gad_list.h"
#include "gasads_reports/report_type.h"
#include "report_model/ordane_report_options.h"
#include "report_model/report_list_base.h"
#include "texts/gas_reports.h"

namespace test {

/// A gas-adsorption report type that calculates when told to. Its subset type is its id, above those that a file keeps
/// for itself: the summary's id is that of the attributes.
class StandInGasReport : public CReportType {
 public:
  StandInGasReport(CCoordSubset* parent, ReportId id, bool usesPoints, EOption category = EOption::GasAdsReports)
      : CReportType(parent, {category, id, text::SummaryTitle, text::BetTitle, usesPoints}) {
    Load();
  }
  StandInGasReport(CFileManager* manager, const CFileSpec& path, EAccessMode mode, ReportId id)
      : CReportType(manager, path, mode, {EOption::GasAdsReports, id, text::SummaryTitle, text::BetTitle, true}) {
    Load();
  }

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<StandInGasReport>(parent, GetOptionCode(), GetPressurePointFlag(), GetCategory());
  }
  SubsetType GetTypeId() const override { return 5000 + GetOptionCode(); }
  CStr GetTypeKey() const override { return L"StandInGasReport"; }
  CStr GetDisplayName() const override { return L"Stand-in Reports"; }
  int GetSubReportCount() const override { return 1; }
  bool CalculateData(const GADList&, int count) override {
    calculatedWith = count;
    return calculates;
  }

  bool calculates = true;
  int calculatedWith = -1;
};

/// The summary, the isotherm (no exclusion bits) and BET, as the gas-adsorption catalogue orders them.
struct GasCatalogue : CReportListBase {
  GasCatalogue() {
    Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Summary, true));
    Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Isotherm, false));
    Adopt(std::make_unique<StandInGasReport>(nullptr, report_id::Bet, true));
  }
};

/// An isotherm of (relative pressure, quantity for the whole sample) points, the first `adsorption` of them on the
/// adsorption branch.
inline CPressureTable IsothermTable(const CReportListBase& reports,
                                    const std::vector<std::pair<double, double>>& points) {
  CPressureTable table(&reports);
  for (const auto& [p, q] : points) table.AppendPoint(CPressureData(p * 760, p, q, 0));
  return table;
}

}  // namespace test
