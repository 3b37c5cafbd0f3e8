#pragma once

#include <vector>

#include "script_reports/scr_rpt.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"

class CScrRptSummary;
class CScrSummarySubRpt;

/// A named statistic of a recording, which the formulas of a summary use by its name.
class CScrRptSummaryVar final : public CDataContainer, public C2DCommonDataInterface {
 public:
  enum EStat : std::uint32_t { OneDimensional = 0, TwoDimensional = 1 };

  /// `blocks` may be null; it is what the editor offers.
  CScrRptSummaryVar(int scriptKind, CScrRptSummary* owner, CScrRecordBlockList* blocks);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  const CScr2DComboBoxData& Get2DChoice() const override { return choice2D; }

  int GetScriptKind() const { return scriptKind_; }
  CScrRptSummary* GetOwner() const { return owner_; }
  /// A copy named "-Copy" and the next number of this variable's copies.
  std::unique_ptr<CScrRptSummaryVar> CopySummaryVar();
  /// Runs the variable's editor, which offers the recordings of `blocks`.
  bool EditSummaryVar(QWidget* parent, CScrRecordBlockList* blocks);
  /// The unit of the variable's value as formulas take it: that of its unit choice, whatever Options > Units shows.
  CStr GetValueUnitText() const;

  CStr recording;
  CStr name;
  CStr label;
  std::int16_t digits = 9;
  bool listed = false;
  CScr1DComboBoxData choice1D;
  CScr2DComboBoxData choice2D;
  std::uint32_t mode = OneDimensional;
  std::uint32_t copies = 0;
  std::uint16_t stat1D = 0;
  std::uint16_t stat2D = 0;

 private:
  int scriptKind_;
  CScrRptSummary* owner_;
  CScrRecordBlockList* blocks_;
};

/// Named statistics of the run and formulas over them, each result checked against limits.
class CScrRptSummary final : public CScrRpt {
 public:
  explicit CScrRptSummary(int scriptKind);
  ~CScrRptSummary() override;

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool HasEditor() const override { return true; }
  std::unique_ptr<CScrRpt> Clone() const override;
  EScrRptKind GetKind() const override { return EScrRptKind::Summary; }
  CStr GetName() const override { return name; }
  bool IsIncluded() const override { return included; }
  void SetIncluded(bool on) override { included = on; }
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool Edit(QWidget* parent, CScrRecordBlockList* blocks) override;
  /// Shows each result as the run records, or the error that keeps it from having a value.
  CScrRptView* CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                  CScrCollectedData* data, CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   CScrRecordBlockList* blocks, CScrCollectedData* data, CSampleLog* log,
                                   bool exchange) override;
  bool HasContent(const CScrCollectedData* data) const override;

  std::vector<std::unique_ptr<CScrRptSummaryVar>>& Variables() { return variables_; }
  const std::vector<std::unique_ptr<CScrRptSummaryVar>>& Variables() const { return variables_; }
  std::vector<std::unique_ptr<CScrSummarySubRpt>>& SubReports() { return subReports_; }
  const std::vector<std::unique_ptr<CScrSummarySubRpt>>& SubReports() const { return subReports_; }

  CStr name;
  bool included = true;

 private:
  std::vector<std::unique_ptr<CScrRptSummaryVar>> variables_;
  std::vector<std::unique_ptr<CScrSummarySubRpt>> subReports_;
};
