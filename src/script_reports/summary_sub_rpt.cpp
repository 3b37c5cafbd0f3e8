#include "script_reports/summary_sub_rpt.h"

#include <algorithm>
#include <cmath>

#include "foundation/format.h"
#include "numerics/sym_expression_parser.h"
#include "platform/user_locale.h"
#include "report_model/items/report_rect.h"
#include "report_model/report_exchange_table.h"
#include "report_model/report_options_table.h"
#include "script_reports/column_catalogue.h"
#include "script_reports/scr_rpt.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/stat_settings.h"
#include "script_tests/coll_table_data.h"
#include "script_tests/collected_data.h"
#include "script_tests/record_block_list.h"
#include "texts/adsorptives.h"
#include "texts/script_reports.h"

// The formula context.

CSymExpressionContextScrFormula::CSymExpressionContextScrFormula(int scriptKind, const Variables& variables,
                                                                 CScrRecordBlockList* blocks, CScrCollectedData* data)
    : scriptKind_(scriptKind), variables_(variables), blocks_(blocks), data_(data) {}

const CScrRptSummaryVar* CSymExpressionContextScrFormula::Find(std::string_view name) const {
  for (const auto& variable : variables_)
    if (variable->name.GetAnsi() == name) return variable.get();
  return nullptr;
}

bool CSymExpressionContextScrFormula::IsConstant(std::string_view name) const {
  return Find(name) || CSymExpressionContext::IsConstant(name);
}

CSymExpression CSymExpressionContextScrFormula::GetConstant(std::string_view name) const {
  if (const CScrRptSummaryVar* variable = Find(name))
    return CSymExpression(std::make_shared<CSymExpressionImpVar>(*variable));
  return CSymExpressionContext::GetConstant(name);
}

double CSymExpressionImpVar::Evaluate(CSymExpressionContext* environment, bool& error) const {
  auto* context = dynamic_cast<CSymExpressionContextScrFormula*>(environment);
  if (!context) {
    error = true;
    return 0;
  }
  return context->EvaluateVariable(variable_);
}

double CSymExpressionContextScrFormula::EvaluateVariable(const CScrRptSummaryVar& variable) {
  const auto result = [&](const SScrStatFigure& figure) {
    evaluated_.push_back({&variable, figure.shown ? figure.value : kNoValue, figure.reason});
    return evaluated_.back().value;
  };
  if (!data_) return result(SScrStatFigure::Defined(0));
  const CScrRecordBlock* block = blocks_ ? blocks_->Find(variable.recording) : nullptr;
  const SScrStatFigure none = SScrStatFigure::None({});
  if (!block) {
    AddEvaluationError(NoRecording, variable.recording);
    return result(none);
  }
  CScrCollTableData& table = data_->GetTable(blocks_->IndexOf(variable.recording));
  if (table.GetEntryCount() == 0) {  // No data is no result: limits must not pass on it.
    AddEvaluationError(NoColumn, variable.recording);
    return kNoValue;
  }
  // A variable's figure is the statistics item's, with the same word on whether a limit may judge it.
  if (variable.mode == CScrRptSummaryVar::OneDimensional) {
    const std::uint16_t position = ScrFindColumn(*block, table, variable.choice1D.column);
    if (!ScrIsRecorded(*block, position)) {
      AddEvaluationError(NoColumn, variable.recording);
      return result(none);
    }
    // Formulas work in the unit of the variable's unit choice, whatever Options > Units shows: log(P) of a pressure
    // recorded in mmHg is the log of the mmHg, and the author's result, unit and limits say so.
    CRunningStatistics stats;
    const double range = CScrRpt1DStat::AccumulateColumn(
        stats, position, table, variable.choice1D.windowMinutes,
        ScrUnitChoiceScale(scriptKind_, variable.choice1D.column, variable.choice1D.unitChoice, EScrUnits::Choice));
    return result(CScrRpt1DStat::GetFigure(variable.stat1D, stats, table, range));
  }
  if (variable.mode == CScrRptSummaryVar::TwoDimensional) {
    CNumLinearRegression fit;
    CRunningStatistics x;
    CRunningStatistics y;
    CScrRpt2DStat::CollectPoints(scriptKind_, *block, table, fit, x, y, variable, EScrUnits::Choice);
    if (fit.GetCount() == 0) {
      AddEvaluationError(NoLinePoints, variable.recording);
      return result(none);
    }
    SScrBandRecord band;
    const double spread = y.GetMax() - y.GetMin();
    band.lower = y.GetMin() + 0.1 * spread;
    band.upper = y.GetMin() + 0.9 * spread;
    CNumLinearRegression bandFit;
    CScrRpt2DStat::CollectBandPoints(scriptKind_, *block, table, fit, bandFit, band, variable, EScrUnits::Choice);
    return result(CScrRpt2DStat::GetFigure(variable.stat2D, fit, bandFit, x, y, band));
  }
  return result(none);
}

void CSymExpressionContextScrFormula::AddEvaluationError(EError kind, const CStr& recording) {
  errors_.try_emplace(kind, recording);
}

void CSymExpressionContextScrFormula::FormatEvaluationErrors(CStr& text) const {
  for (const auto& [kind, recording] : errors_) {
    switch (kind) {
      case NoRecording:
        text += ScrErrorLine(text::ScrRptNoRecording, recording) + L"\n";
        break;
      case NoColumn:
        text += ScrErrorLine(text::ScrRptRecordingEmpty, recording) + L"\n";
        break;
      case NoLinePoints:
        text += L"Error: The number of line points is 0.\n";
        break;
    }
  }
}

bool CSymExpressionContextScrFormula::HasVariableWithoutValue() const {
  return std::ranges::any_of(evaluated_, [](const SEvaluated& entry) { return entry.value == kNoValue; });
}

CStr CSymExpressionContextScrFormula::GetFirstReasonNotJudged() const {
  const auto undefined =
      std::ranges::find_if(evaluated_, [](const SEvaluated& entry) { return !entry.reason.IsEmpty(); });
  return undefined == evaluated_.end() ? CStr() : undefined->reason;
}

CStr CSymExpressionContextScrFormula::FormatVariableValue(std::size_t index) const {
  const CScrRptSummaryVar& variable = GetEvaluated(index);
  if (GetEvaluatedValue(index) == kNoValue) return variable.label + L" = " + CStr(text::ScrNoValue);
  return variable.label + L" = " + CStr(MakeFormat(L"%lf") % FormatFixed(GetEvaluatedValue(index), variable.digits)) +
         L" " + variable.GetValueUnitText();
}

// The sub-report.

CScrSummarySubRpt::CScrSummarySubRpt(int scriptKind, CScrRptSummary* owner, CScrRecordBlockList* blocks)
    : CScrRptItem(scriptKind), CScrShowIfBase(scriptKind), owner_(owner), blocks_(blocks) {
  CScrSummarySubRpt::SetDefaults();
}

void CScrSummarySubRpt::SetDefaults() {
  GetShowIfData().SetDefaults();
  copies = 0;
  title = L"Title";
  name = L"Sub Report";
  formula = CStr();
  unit = CStr();
  digits = 9;
  for (int bound = 0; bound < 2; ++bound) {
    for (int pair = 0; pair < 2; ++pair) {
      limitOn[bound][pair] = false;
      limit[bound][pair] = 0;
      message[bound][pair] = CStr();
    }
  }
}

namespace {

/// The four values of a [bound][pair] array in their stored order.
template <class T, class Each>
void ForEachLimit(T (&values)[2][2], Each each) {
  for (int bound = 0; bound < 2; ++bound)
    for (int pair = 0; pair < 2; ++pair) each(values[bound][pair]);
}

}  // namespace

bool CScrSummarySubRpt::ReadData(ByteReader& in) {
  const std::uint8_t version = StoredVersion();
  SetDefaults();
  in.Read(title, name, formula, unit, digits);
  ForEachLimit(limitOn, [&](bool& on) { on = in.U16() != 0; });
  ForEachLimit(limit, [&](double& value) { value = in.F64(); });
  ForEachLimit(message, [&](CStr& text) { text = in.Str(); });
  in.Read(copies);
  if (version >= 2) {
    GetShowIfData().Read(in);
  } else {
    SetFromConditionNumber(in.U32());
  }
  return in.Good();
}

bool CScrSummarySubRpt::WriteData(ByteWriter& out) const {
  out.Write(title, name, formula, unit, digits);
  for (int bound = 0; bound < 2; ++bound)
    for (int pair = 0; pair < 2; ++pair) out.U16(limitOn[bound][pair]);
  for (int bound = 0; bound < 2; ++bound)
    for (int pair = 0; pair < 2; ++pair) out.F64(limit[bound][pair]);
  for (int bound = 0; bound < 2; ++bound)
    for (int pair = 0; pair < 2; ++pair) out.Str(message[bound][pair]);
  out.U32(copies);
  GetShowIfData().Write(out);
  return out.Good();
}

std::unique_ptr<CScrSummarySubRpt> CScrSummarySubRpt::CopySubRpt() {
  ++copies;
  auto copy = std::make_unique<CScrSummarySubRpt>(GetScriptKind(), owner_, blocks_);
  copy->title = CopyName(title, static_cast<int>(copies));
  copy->name = CopyName(name, static_cast<int>(copies));
  copy->formula = formula;
  copy->unit = unit;
  copy->digits = digits;
  for (int bound = 0; bound < 2; ++bound) {
    for (int pair = 0; pair < 2; ++pair) {
      copy->limitOn[bound][pair] = limitOn[bound][pair];
      copy->limit[bound][pair] = limit[bound][pair];
      copy->message[bound][pair] = message[bound][pair];
    }
  }
  copy->GetShowIfData() = GetShowIfData();
  return copy;
}

void CScrSummarySubRpt::CheckSubRptFormula(CSymExpressionContextScrFormula& context, CStr& errors) const {
  bool error = false;
  CStr parserText;
  const CSymExpression expression = ParseSymExpression(formula.GetAnsi(), context, error, parserText);
  if (error) {
    errors += name + L":\n" + parserText.TrimRight() + L"\n" + CStr(text::ScrFormulaNotEvaluated) + L"\n";
    return;
  }
  // Without a run's data every variable stands for 0, and log(B) would fail for want of a value, not for a fault of
  // the formula.
  if (!context.HasCollectedData()) return;
  expression.Evaluate(&context, error);
  if (error) errors += CStr(text::ScrFormulaNotEvaluated) + L"\n";
}

struct CScrSummarySubRpt::SResult {
  bool valid = false;
  double value = 0;
  CStr message;
  CStr valueText;
  CStr unitText;
  /// Why no limit may judge the result, which is made of a figure that is not defined; empty when one may.
  CStr notJudged;
};

CScrSummarySubRpt::SResult CScrSummarySubRpt::Evaluate(CScrRecordBlockList* blocks, CScrCollectedData* data) const {
  SResult result;
  if (!owner_) return result;
  CSymExpressionContextScrFormula context(GetScriptKind(), owner_->Variables(), blocks, data);
  bool error = false;
  const CSymExpression expression = ParseSymExpression(formula.GetAnsi(), context, error, result.message);
  if (error) return result;
  result.value = expression.Evaluate(&context, error);
  CStr errors;
  context.FormatEvaluationErrors(errors);
  // A quotient by 0 or a root of a negative value has no number, which every limit would pass.
  const bool number = !error && std::isfinite(result.value);
  result.valid = number && errors.IsEmpty();
  if (!result.valid) {
    result.message = errors.IsEmpty() ? CStr(text::ScrFormulaNotEvaluated) : errors;
    return result;
  }
  result.notJudged = context.GetFirstReasonNotJudged();
  // What is made of a variable without a value has none either, though the mark itself would compute to a number.
  if (result.value == CSymExpressionContextScrFormula::kNoValue || context.HasVariableWithoutValue()) {
    result.value = CSymExpressionContextScrFormula::kNoValue;
    result.valueText = text::ScrNoValue;
  } else {
    result.valueText = MakeFormat(L"%lf") % FormatFixed(result.value, digits);
    result.unitText = unit;
  }
  return result;
}

CStr CScrSummarySubRpt::RowLabel() const { return name.EndsWith(L":") ? name : name + L":"; }

bool CScrSummarySubRpt::HasLimits() const { return limitOn[0][0] || limitOn[0][1] || limitOn[1][0] || limitOn[1][1]; }

CStr CScrSummarySubRpt::GetStatusText(double result) const {
  enum { Lower = 0, Upper = 1 };
  if (!HasLimits()) return {};
  CStr status(text::ScrResultPassed);
  const TextId outside[2] = {text::ScrResultOutside, text::ScrResultOutsideSecond};
  const auto test = [&](int bound, int pair) {
    if (!limitOn[bound][pair]) return;
    const bool violated = bound == Lower ? result < limit[bound][pair] : result > limit[bound][pair];
    if (violated) status = message[bound][pair].IsEmpty() ? CStr(outside[pair]) : message[bound][pair];
  };
  // The last violation in this order wins, so the first pair's lower limit has the last word.
  test(Upper, 1);
  test(Lower, 1);
  test(Upper, 0);
  test(Lower, 0);
  return status;
}

void CScrSummarySubRpt::FillList(CReportOptionsTable& list, CScrRecordBlockList* blocks,
                                 CScrCollectedData* data) const {
  list.ClearBoth();
  const SResult result = Evaluate(blocks, data);
  if (!result.valid) return list.AddRow(RowLabel(), result.message);
  list.AddRow(text::ScrFormulaLabel, formula);
  // The verdict, then the value on a line of its own; without limits there is no verdict to set it apart from.
  // A result without a value, or made of a figure that is not defined, neither passes nor fails its limits: the
  // reason stands in the verdict's place, and where there is no value, also without limits.
  const bool noValue = result.value == CSymExpressionContextScrFormula::kNoValue;
  CStr cell;
  if (!result.notJudged.IsEmpty()) {
    if (noValue || HasLimits()) cell = result.notJudged;
  } else if (!noValue) {
    cell = GetStatusText(result.value);
  }
  if (!cell.IsEmpty()) cell += L",\n";
  if (result.unitText.IsEmpty()) {
    cell += MakeFormat(L"%s = %s") % CStr(text::ScrResultLabel) % result.valueText;
  } else {
    cell += MakeFormat(L"%s = %s %s") % CStr(text::ScrResultLabel) % result.valueText % result.unitText;
  }
  static constexpr TextId kRange[2] = {text::ScrRptFirstRange, text::ScrRptSecondRange};
  static constexpr TextId kUpper[2] = {text::ScrRptFirstUpper, text::ScrRptSecondUpper};
  static constexpr TextId kLower[2] = {text::ScrRptFirstLower, text::ScrRptSecondLower};
  for (int pair = 0; pair < 2; ++pair) {
    const CStr lower = Format(L"%lf", DecimalPoint()) % limit[0][pair];
    const CStr upper = Format(L"%lf", DecimalPoint()) % limit[1][pair];
    if (limitOn[0][pair] && limitOn[1][pair]) {
      cell += LoadFormat(kRange[pair]) % lower % upper % unit;
    } else if (limitOn[1][pair]) {
      cell += LoadFormat(kUpper[pair]) % upper % unit;
    } else if (limitOn[0][pair]) {
      cell += LoadFormat(kLower[pair]) % lower % unit;
    }
  }
  list.AddRow(RowLabel(), cell);
  CSymExpressionContextScrFormula context(GetScriptKind(), owner_->Variables(), blocks, data);
  bool error = false;
  CStr ignored;
  ParseSymExpression(formula.GetAnsi(), context, error, ignored).Evaluate(&context, error);
  for (std::size_t i = 0; i < context.GetEvaluatedCount(); ++i)
    if (context.GetEvaluated(i).listed) list.AddRow(text::ScrVariableRow, context.FormatVariableValue(i));
  list.AddBlankRow();
}

CReportDataItemBase* CScrSummarySubRpt::AddToReport(CReportTypeData* page, CReportModel& model,
                                                    CReportDataItemBase* previous, const CScrRecordBlock* block,
                                                    CScrCollTableData* table, CSampleLog* /*log*/, bool exchange,
                                                    const CStr& /*reportTitle*/) {
  return AddResultToReport(page, model, previous, block ? &block->GetList() : nullptr,
                           table ? table->GetOwner() : nullptr, exchange);
}

CReportDataItemBase* CScrSummarySubRpt::AddResultToReport(CReportTypeData* page, CReportModel& model,
                                                          CReportDataItemBase* previous, CScrRecordBlockList* blocks,
                                                          CScrCollectedData* data, bool exchange) {
  if (exchange) {
    const SResult result = Evaluate(blocks, data);
    CReportExchangeTable rows(page, previous, title, name, model);
    if (result.valid) {
      rows.AddRow(formula, result.valueText, result.unitText);
    } else {
      rows.AddRow(RowLabel(), result.message, CStr());
    }
    rows.BuildColumns();
    return rows.GetItem();
  }
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  list.SetLabelFraction(0.33);
  FillList(list, blocks, data);
  return list.GetItem();
}

CReportDataItemBase* CScrSummarySubRpt::AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                          CReportDataItemBase* previous) {
  CReportOptionsTable list(page, previous, title, kReportLeft, kReportRight, model);
  list.AddRow(text::ScrTitleLabel, title);
  AddShowIfRows(list);
  list.AddRow(text::ScrRptNameLabel, name);
  list.AddRow(text::ScrFormulaLabel, formula);
  static constexpr TextId kPairRow[2] = {text::ScrRptFirstLimits, text::ScrRptSecondLimits};
  for (int pair = 0; pair < 2; ++pair) {
    const bool lowerOn = limitOn[0][pair];
    const bool upperOn = limitOn[1][pair];
    CStr limits;
    if (lowerOn && upperOn) {
      limits = LoadFormat(text::ScrRptListRange) % limit[0][pair] % limit[1][pair] % unit;
    } else if (upperOn) {
      limits = LoadFormat(text::ScrRptListUpper) % limit[1][pair] % unit;
    } else if (lowerOn) {
      limits = LoadFormat(text::ScrRptListLower) % limit[0][pair] % unit;
    }
    list.AddRow(CStr(), limits.IsEmpty() ? CStr() : CStr(LoadFormat(kPairRow[pair]) % limits));
  }
  list.AddRow(text::ScrUnitLabel, unit);
  list.AddRow(text::ScrDigitsLabel, MakeFormat(L"%d") % digits);
  if (!owner_) return list.GetItem();
  CSymExpressionContextScrFormula context(GetScriptKind(), owner_->Variables(), nullptr, nullptr);
  bool error = false;
  CStr parserText;
  const CSymExpression expression = ParseSymExpression(formula.GetAnsi(), context, error, parserText);
  if (error) {
    list.AddRow(text::ScrFormulaErrorLabel, parserText.TrimRight());
    return list.GetItem();
  }
  // Evaluated only to learn the variables that the formula uses: without a run's data every one stands for 0, so a
  // failure (log(P) of a pressure of 0) says nothing of the formula, as the editor's check knows.
  expression.Evaluate(&context, error);
  list.AddBlankRow();
  const int kind = GetScriptKind();
  for (std::size_t i = 0; i < context.GetEvaluatedCount(); ++i) {
    const CScrRptSummaryVar& variable = context.GetEvaluated(i);
    list.AddRow(text::ScrVarRecordingLabel, variable.recording);
    list.AddRow(text::ScrVarNameLabel, variable.name);
    list.AddYesNo(text::ScrVariableRow, variable.listed);
    list.AddRow(text::ScrVarLabelLabel, variable.label);
    list.AddRow(text::ScrDigitsLabel, MakeFormat(L"%d") % variable.digits);
    if (variable.mode == CScrRptSummaryVar::OneDimensional) {
      list.AddRow(text::ScrRptColumnLabel, ScrColumnName(kind, variable.choice1D.column));
      list.AddRow(text::ScrUnitLabel,
                  ScrUnitChoiceText(kind, variable.choice1D.column, variable.choice1D.unitChoice, EScrUnits::Choice));
      list.AddYesNo(text::ScrRpt1DName, true);
      list.AddRow(text::ScrVarStatisticLabel,
                  CScrRpt1DStat::StatName(variable.stat1D, variable.choice1D.windowMinutes));
    } else {
      const CScr2DComboBoxData& choice = variable.choice2D;
      const bool column = choice.xMode == CScr2DComboBoxData::Column;
      list.AddYesNo(text::ScrRpt2DName, true);
      list.AddRow(text::ScrRptXLabel, choice.xMode == CScr2DComboBoxData::Time ? CStr(text::ScrRptChoiceTime)
                                      : choice.xMode == CScr2DComboBoxData::Elapsed
                                          ? CStr(text::ScrRptChoiceElapsed)
                                          : ScrColumnName(kind, choice.xColumn));
      list.AddRow(text::ScrUnitLabel,
                  column ? ScrUnitChoiceText(kind, choice.xColumn, choice.xUnitChoice, EScrUnits::Choice)
                         : CStr(text::MinutesAbbreviation));
      list.AddRow(text::ScrRptYLabel, ScrColumnName(kind, choice.yColumn));
      list.AddRow(text::ScrUnitLabel, ScrUnitChoiceText(kind, choice.yColumn, choice.yUnitChoice, EScrUnits::Choice));
      if (choice.xRange) {
        list.AddRow(text::ScrVarRangeLabel, LoadFormat(text::ScrVarRange) %
                                                FormatFixed(choice.xMinimum, variable.digits) %
                                                FormatFixed(choice.xMaximum, variable.digits));
      } else {
        list.AddYesNo(text::ScrVarRangeLabel, false);
      }
      list.AddRow(text::ScrVarStatisticLabel, CStr(text::ScrStat2DSlope + static_cast<int>(variable.stat2D)));
    }
    list.AddBlankRow();
  }
  return list.GetItem();
}
