#pragma once

#include "script_reports/scr_rpt.h"

/// The sample log of the script test, as a table of the report.
class CScrRptLog final : public CScrRpt {
 public:
  explicit CScrRptLog(int scriptKind = 0);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  std::unique_ptr<CScrRpt> Clone() const override;
  EScrRptKind GetKind() const override { return EScrRptKind::Log; }
  CStr GetName() const override { return name_; }
  bool IsIncluded() const override { return included_; }
  void SetIncluded(bool included) override { included_ = included; }
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  CScrRptView* CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                  CScrCollectedData* data, CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   CScrRecordBlockList* blocks, CScrCollectedData* data, CSampleLog* log,
                                   bool exchange) override;
  bool HasContent(const CScrCollectedData* /*data*/) const override { return true; }
  /// The view of the sample log that follows it as lines are added.
  CScrItemView* CreateLogView(QWidget* parent, QWidget* pane, CSampleLog* log);

 private:
  CStr name_;
  bool included_ = true;
};
