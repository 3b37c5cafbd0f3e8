#pragma once

#include <array>

#include "gasads_reports/report_type.h"

namespace subset_type {
inline constexpr SubsetType GasOptionsReport = 305;
inline constexpr SubsetType GasSampleLogReport = 323;
inline constexpr SubsetType GasValidationReport = 330;
}  // namespace subset_type

/// Checks the results of the other report types: a page with the validation table of each type that it checks and
/// that fails, and a warning atop that type's own pages.
class CValidationReportType : public CReportType {
 public:
  static constexpr int kEntryCount = 25;

  CValidationReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CValidationReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasValidationReport; }
  CStr GetTypeKey() const override { return L"CValidationReportType"; }
  CStr GetDisplayName() const override { return L"Validation Report"; }

  int GetSubReportCount() const override { return 1; }
  CStr GetOutputTitle(int output) const override;
  bool CalculateData(const GADList& dataSets, int count) override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool IsReportChecked(int index) const override { return index >= 0 && index < kEntryCount && entries[index]; }

  /// The heading, then the validation table of each checked report type of the first data set's sample that fails.
  CReportDataItemBase* BuildValidationSection(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                              CReportDataItemBase* previous) const;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// By report id less 100.
  std::array<bool, kEntryCount> entries{};
};

/// The sample's log.
class CSmpLogReportType : public CReportType {
 public:
  CSmpLogReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CSmpLogReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasSampleLogReport; }
  CStr GetTypeKey() const override { return L"SmpLogReportType"; }
  CStr GetDisplayName() const override { return L"Sample Log Report"; }
  bool HasOptions() const override { return false; }

  int GetSubReportCount() const override { return pageFlag == 1 ? 1 : 0; }
  CStr GetOutputTitle(int output) const override;
  bool CalculateData(const GADList& dataSets, int count) override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t pageFlag = 1;
};

/// Everything that the sample file holds: its parts, its report options and the options of each selected report.
class COptionsReportType : public CReportType {
 public:
  COptionsReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COptionsReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  SubsetType GetTypeId() const override { return subset_type::GasOptionsReport; }
  CStr GetTypeKey() const override { return L"OptionsReportType"; }
  CStr GetDisplayName() const override { return L"Options Report"; }

  int GetSubReportCount() const override { return pageFlag != 0 ? 1 : 0; }
  CStr GetOutputTitle(int output) const override;
  bool CalculateData(const GADList& dataSets, int count) override;
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t pageFlag = 1;
};
