#pragma once

#include <gmock/gmock.h>

#include "chemisorption_method/collected/ranged_report.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/storage/subset_file.h"
#include "support/captured_messages.h"
#include "support/data_folders.h"
#include "support/environment.h"
#include "support/shipped_gases.h"

/// A report type that has nothing but its ranges, and owns flag bit 0 of every point.
class RangesOnlyReport final : public CReportTypeBase, public CRangedReport {
 public:
  static constexpr ReportId kId = report_id::ChemDifference;

  explicit RangesOnlyReport(CCoordSubset* parent)
      : CReportTypeBase(parent, {EOption::ChemisorptionReports, kId, TextId::None, TextId::None, true}) {
    Load();
  }

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<RangesOnlyReport>(parent);
  }
  SubsetType GetTypeId() const override { return 590; }
  CStr GetTypeKey() const override { return L"Ranges"; }
  CStr GetDisplayName() const override { return L"Ranges"; }
  int GetSubReportCount() const override { return 1; }
  CPressureRange& GetPressureRange() override { return range_; }
  CPressureRange& GetSecondRange() override { return second_; }

 private:
  CPressureRange range_{0, 1000, false};
  CPressureRange second_{0, 1000, false};
};

/// The files of this product, with the shipped gases.
class SampleFiles : public testing::Test {
 protected:
  SampleFiles() {
    BuildProductFeatureTable(L"5917");
    RegisterChemisorptionSubsetTypes();
    test::AddShippedGases(folders.params);
    catalogue_.InsertAt(&report_, 0);
    SetChemisorptionCatalogue(&catalogue_);
  }
  ~SampleFiles() override { SetChemisorptionCatalogue(nullptr); }

  static CFileSpec Path(const CStr& name = L"a.SMP") { return test::HomeFile(L"samples/" + name); }
  std::unique_ptr<COrdaneSample> Open(EAccessMode mode = EAccessMode::Edit, const CStr& name = L"a.SMP") {
    return std::make_unique<COrdaneSample>(&folders.manager, Path(name), mode);
  }

  static std::vector<double> Column(const COrdanePressureTable& table, int column) {
    std::vector<double> values;
    for (const CPressureData& point : table) values.push_back(point[column]);
    return values;
  }
  static auto Near(std::vector<double> expected) {
    return testing::Pointwise(testing::DoubleNear(1e-9), std::move(expected));
  }

  test::CapturedMessages messages;
  test::DataFolders folders;

 private:
  RangesOnlyReport report_{nullptr};
  CReportListBase catalogue_;
};
