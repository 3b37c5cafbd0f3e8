#pragma once

#include <array>

#include "gasads_reports/report_type.h"
#include "gasads_reports/report_type_row.h"

namespace subset_type {
inline constexpr SubsetType GasOptionsReport = 305;
inline constexpr SubsetType GasSampleLogReport = 323;
inline constexpr SubsetType GasValidationReport = 330;
}  // namespace subset_type

/// A report on the sample itself rather than on a fit: the sample or its log builds its one page, so it calculates
/// nothing and asks only for a data set. Its row names it, and the title of its identity titles its page.
class CSampleReportType : public TRowReportType<CReportType> {
 public:
  using TRowReportType::TRowReportType;

  CStr GetOutputTitle(int /*output*/) const override { return CStr(GetRow().identity.title); }
  /// True when there is a data set; else the lack of one is reported.
  bool CalculateData(const GADList& dataSets, int count) override;
};

/// A report on the sample whose page a stored 16-bit page flag turns on.
class CPageFlagReportType : public CSampleReportType {
 public:
  using CSampleReportType::CSampleReportType;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::uint16_t pageFlag = 1;

 protected:
  /// Passes over what an older record holds between the base fields and the flag; nothing here.
  virtual void SkipOlderFields(ByteReader& /*in*/) {}
};

/// Checks the results of the other report types: a page with the validation table of each type that it checks and
/// that fails, and a warning atop that type's own pages.
class CValidationReportType : public CSampleReportType {
 public:
  static constexpr int kEntryCount = 25;

  CValidationReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CValidationReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;

  int GetSubReportCount() const override { return 1; }
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
  bool IsReportChecked(int index) const override { return index >= 0 && index < kEntryCount && entries[index]; }

  /// The heading, then the validation table of each checked report type of the first data set's sample that fails.
  CReportDataItemBase* BuildValidationSection(CReportTypeData* page, CReportModel& model, const GADList& dataSets,
                                              CReportDataItemBase* previous) const;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// By report id less 100.
  std::array<bool, kEntryCount> entries{};
};

/// The sample's log.
class CSmpLogReportType : public CPageFlagReportType {
 public:
  CSmpLogReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CSmpLogReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;
  bool HasOptions() const override { return false; }

  int GetSubReportCount() const override { return pageFlag == 1 ? 1 : 0; }
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;
};

/// Everything that the sample file holds: its parts, its report options and the options of each selected report.
class COptionsReportType : public CPageFlagReportType {
 public:
  COptionsReportType(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit COptionsReportType(CCoordSubset* parent);

  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override;

  int GetSubReportCount() const override { return pageFlag != 0 ? 1 : 0; }
  CReportDataItemBase* BuildReport(int output, CReportModel& model, CReportTypeData* page, const GADList& dataSets,
                                   CReportDataItemBase* previous) override;

 protected:
  /// A version-1 record holds a block that no program reads any more.
  void SkipOlderFields(ByteReader& in) override;
};
