#pragma once

#include "analysis/samples/scheduled_test_info.h"
#include "samples/sample_information_base.h"

class CSampleLog;

/// The information of a script test: the test's name ("Test") and its operator ("Operator") in the first two user
/// fields, the free text, the prefix of the data files that runs make, and what the scheduled diagnostics ask of the
/// test: whether to ask the operator before running it, and a count that their lists show beside it.
class CScrSampleInfo final : public CSampleInformationBase, public ScheduledTestInfo {
 public:
  static constexpr std::uint16_t kDefaultCount = 60;
  static constexpr std::uint16_t kMaxCount = 5000;
  /// What the count is, where it is shown.
  static constexpr wchar_t kCountTip[] =
      L"A number that the test gives itself, 1 to 5000; its description says what it counts. A run does not use it.";
  /// Of the prefix, in the full editor; the compact editor takes one more.
  static constexpr int kPrefixLength = 2;
  static constexpr int kCompactPrefixLength = 3;

  CScrSampleInfo(int kind, CCoordSubset* document);

  int GetKind() const { return kind_; }
  void SetSampleLog(CSampleLog* log) { log_ = log; }
  CSampleLog* GetLog() const { return log_; }
  /// The prefix of the data files that runs of the test make.
  const CStr& GetFilePrefix() const { return CodeText; }
  std::uint16_t GetCount() const override { return count; }
  bool GetSchedulePrompt() const override { return askBeforeRun; }

  SubsetType GetTypeId() const override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// The test's name and, unless it is omitted, its operator.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  bool askBeforeRun = false;
  std::uint16_t count = kDefaultCount;

 private:
  int kind_;
  CSampleLog* log_ = nullptr;
};
