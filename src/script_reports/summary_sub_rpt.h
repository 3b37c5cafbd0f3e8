#pragma once

#include <map>
#include <vector>

#include "numerics/sym_expression.h"
#include "script_reports/scr_rpt.h"
#include "script_tests/show_if.h"

class CReportOptionsTable;
class CScrRptSummary;
class CScrRptSummaryVar;

/// Gives a summary's formulas its variables: a name that is a variable's, compared exactly, stands for its value over
/// the run's recording. It collects the variables met in evaluation order and one error of each kind.
class CSymExpressionContextScrFormula final : public CSymExpressionContext {
 public:
  /// The value of a variable that has none: its recording or column is missing, or its line has no points.
  static constexpr double kNoValue = 2.2250738585072014e-308;
  enum EError { NoRecording = 0, NoColumn = 1, NoLinePoints = 2 };

  using Variables = std::vector<std::unique_ptr<CScrRptSummaryVar>>;
  CSymExpressionContextScrFormula(int scriptKind, const Variables& variables, CScrRecordBlockList* blocks,
                                  CScrCollectedData* data);

  bool IsConstant(std::string_view name) const override;
  CSymExpression GetConstant(std::string_view name) const override;

  /// What a variable node evaluates to.
  double EvaluateVariable(const CScrRptSummaryVar& variable);

  std::size_t GetEvaluatedCount() const { return evaluated_.size(); }
  const CScrRptSummaryVar& GetEvaluated(std::size_t index) const { return *evaluated_.at(index).variable; }
  double GetEvaluatedValue(std::size_t index) const { return evaluated_.at(index).value; }
  /// The first recording named for each kind of error wins.
  void AddEvaluationError(EError kind, const CStr& recording);
  bool HasEvaluationErrors() const { return !errors_.empty(); }
  /// Without it every variable evaluates to 0.
  bool HasCollectedData() const { return data_ != nullptr; }
  /// Appends one line for each kind of error.
  void FormatEvaluationErrors(CStr& text) const;
  /// Whether a variable met so far has no value, such as a slope of fewer than two points.
  bool HasVariableWithoutValue() const;
  /// Why the first variable met so far whose figure no limit may judge is none (`SScrStatFigure`), such as a
  /// correlation of two points; empty when every one may be judged.
  CStr GetFirstReasonNotJudged() const;
  /// "Label = value unit" of an evaluated variable, or "Label = No value".
  CStr FormatVariableValue(std::size_t index) const;

 private:
  const CScrRptSummaryVar* Find(std::string_view name) const;

  int scriptKind_;
  const Variables& variables_;
  CScrRecordBlockList* blocks_;
  CScrCollectedData* data_;
  struct SEvaluated {
    const CScrRptSummaryVar* variable;
    double value;
    CStr reason;
  };
  std::vector<SEvaluated> evaluated_;
  std::map<EError, CStr> errors_;
};

/// One summary variable in a formula.
class CSymExpressionImpVar final : public CSymExpressionImp {
 public:
  explicit CSymExpressionImpVar(const CScrRptSummaryVar& variable) : variable_(variable) {}
  /// The environment must be the formula's context; any other gives 0 and an error.
  double Evaluate(CSymExpressionContext* environment, bool& error) const override;

 private:
  const CScrRptSummaryVar& variable_;
};

/// A formula over a summary's variables, its result with a unit and decimals, and two pairs of limits.
class CScrSummarySubRpt final : public CScrRptItem, public CScrShowIfBase {
 public:
  CScrSummarySubRpt(int scriptKind, CScrRptSummary* owner, CScrRecordBlockList* blocks);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  CStr GetName() const override { return title; }
  EScrItemKind GetKind() const override { return EScrItemKind::SubReport; }
  /// Runs the editor with the recording list that the sub-report was made with.
  bool Edit(QWidget* parent, const CScrRecordBlock* block) override;
  bool EditSubRpt(QWidget* parent, CScrRecordBlockList* blocks);
  /// The recording list is the block's, and the collected data the table's owner.
  CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block, CScrCollTableData* table,
                           CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                   bool exchange, const CStr& reportTitle) override;
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool IsShown(const CScrCollectedData* data) const override { return Matches(data); }

  CScrRptSummary* GetOwner() const { return owner_; }
  std::unique_ptr<CScrSummarySubRpt> CopySubRpt();
  /// Appends what is wrong with the formula: that it does not parse, or, over a run's data, that it cannot be
  /// evaluated.
  void CheckSubRptFormula(CSymExpressionContextScrFormula& context, CStr& errors) const;
  /// The result over the run's recordings, with the error in place of the value where a variable's recording is
  /// missing or empty; `blocks` may be null.
  CReportDataItemBase* AddResultToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                         CScrRecordBlockList* blocks, CScrCollectedData* data, bool exchange);
  /// The rows of the result into `list`, which is emptied first.
  void FillList(CReportOptionsTable& list, CScrRecordBlockList* blocks, CScrCollectedData* data) const;
  /// The verdict of the limits for a valid result; empty when no limit is on.
  CStr GetStatusText(double result) const;

  std::uint32_t copies = 0;
  CStr title;
  CStr name;
  CStr formula;
  CStr unit;
  std::int16_t digits = 9;
  /// [bound][pair]: bound 0 the lower limit, 1 the upper.
  bool limitOn[2][2] = {};
  double limit[2][2] = {};
  CStr message[2][2];

 private:
  struct SResult;
  SResult Evaluate(CScrRecordBlockList* blocks, CScrCollectedData* data) const;
  CStr RowLabel() const;
  bool HasLimits() const;

  CScrRptSummary* owner_;
  CScrRecordBlockList* blocks_;
};
