#include "report_model/report_options_table.h"

#include <cmath>
#include <string>

#include "report_model/report_model.h"
#include "texts/report_model.h"
#include "units/formatted_numeric.h"

namespace {

CStr WithUnit(CStr value, const CStr& unit) {
  if (!unit.IsEmpty()) value += L" " + unit;
  return value;
}

CStr Fixed(double value, int decimals) {
  return CBaseFormatter::ApplyFormat(value, SNumericFormat::Fixed(0, decimals));
}

/// `decimals`, or up to four more where `error` would round to 0 with them although it is no ten-thousandth of `value`:
/// the error of a small figure, such as a BET intercept, then reads as exact. A smaller error hides nothing that the
/// value's own digits show.
int DecimalsOfError(double value, double error, int decimals) {
  constexpr int kMoreDecimals = 4;
  constexpr double kNegligible = 1e-4;
  if (!std::isfinite(error) || !(std::abs(error) >= kNegligible * std::abs(value))) return decimals;
  for (int more = 0; more < kMoreDecimals && std::round(std::abs(error) * std::pow(10.0, decimals)) == 0; ++more) {
    ++decimals;
  }
  return decimals;
}

template <class T>
CStr UnitOf(const TFormattedNumeric<T>& value, const CStr& replacement) {
  return replacement.IsEmpty() ? value.GetUnitsLabel() : replacement;
}

}  // namespace

TextId YesNoStringId(bool answer) { return answer ? text::Yes : text::No; }

CReportOptionsTable::CReportOptionsTable(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title,
                                         int left, int right, CReportModel& model)
    : CReportOptionsTable(true, page, previous, title, left, right, model) {}

CReportOptionsTable::CReportOptionsTable(bool show, CReportTypeData* page, CReportDataItemBase* previous,
                                         const CStr& title, int left, int right, CReportModel& model)
    : CTableBuilderBase(page, previous, title, left, right),
      labels_(model.AddDataSetColumn()),
      values_(model.AddDataSetColumn()),
      width_(right - left),
      suppressed_(!show) {
  if (suppressed_) HideTitle();
}

void CReportOptionsTable::CreateColumns() {
  constexpr int kNarrowParts = 16;
  const int labelWidth = static_cast<int>(width_ * labelFraction_);
  STableColumnInfo* labels = GetItem()->AppendColumn(CStr(), labels_);
  labels->displayWidth = narrow_ ? width_ / kNarrowParts : labelWidth;
  labels->alignment = EReportAlignment::Right;
  STableColumnInfo* values = GetItem()->AppendColumn(CStr(), values_);
  values->displayWidth = narrow_ ? width_ * (kNarrowParts - 1) / kNarrowParts : width_ - labelWidth;
  values->alignment = centerValues_ ? EReportAlignment::Center : EReportAlignment::Left;
}

void CReportOptionsTable::AddRow(const CStr& label, const CStr& value) {
  if (GetItem()->GetColumnCount() == 0) CreateColumns();
  labels_->AddString(suppressed_ ? CStr(text::SuppressedLabel) : label);
  values_->AddString(value);
}

void CReportOptionsTable::AddLabelIdRow(TextId label, const CStr& value) { AddRow(CStr(label), value); }

void CReportOptionsTable::AddValueRow(TextId label, TextId value) { AddLabelIdRow(label, CStr(value)); }

void CReportOptionsTable::AddBlankRow() { AddRow(L"  ", L"  "); }

void CReportOptionsTable::AddRowAndBlank(const CStr& label, const CStr& value, const CStr& secondValue) {
  AddRow(label, value);
  AddRow(L" ", secondValue);
  AddBlankRow();
}

void CReportOptionsTable::AddYesNo(TextId label, bool answer) { AddValueRow(label, YesNoStringId(answer)); }

void CReportOptionsTable::AddYesNoText(const CStr& label, bool answer) { AddRow(label, CStr(YesNoStringId(answer))); }

void CReportOptionsTable::AddInteger(TextId label, int value, const CStr& unit) {
  AddLabelIdRow(label, WithUnit(std::to_wstring(value), unit));
}

void CReportOptionsTable::AddFixed(TextId label, int decimals, double value, const CStr& unit) {
  AddLabelIdRow(label, WithUnit(Fixed(value, decimals), unit));
}

void CReportOptionsTable::AddFixedPlusMinus(TextId label, int decimals, double value, std::optional<double> error,
                                            const CStr& unit) {
  if (error) decimals = DecimalsOfError(value, *error, decimals);
  const CStr figures = error ? Fixed(value, decimals) + L" ± " + Fixed(*error, decimals) : Fixed(value, decimals);
  AddLabelIdRow(label, WithUnit(figures, unit));
}

void CReportOptionsTable::ClearBoth() {
  labels_->Clear();
  values_->Clear();
}

template <class T>
void AddLabelledValue(CReportOptionsTable& table, const CStr& label, const TFormattedNumeric<T>& value,
                      const CStr& unit) {
  table.AddRow(label, WithUnit(CStr(value.GetEditText()).Trim(), UnitOf(value, unit)));
}

void AddDisplayedValueById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& value) {
  table.AddLabelIdRow(label, WithUnit(CStr(value.GetDisplayText()).Trim(), UnitOf(value, CStr())));
}

template void AddLabelledValue(CReportOptionsTable&, const CStr&, const TFormattedNumeric<double>&, const CStr&);
template void AddLabelledValue(CReportOptionsTable&, const CStr&, const TFormattedNumeric<short>&, const CStr&);
template void AddLabelledValue(CReportOptionsTable&, const CStr&, const TFormattedNumeric<unsigned short>&,
                               const CStr&);

void AddValuePlusMinusById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& value,
                           std::optional<double> error, const CStr& unit) {
  CStr figures = CStr(value.GetEditText()).Trim();
  if (error) figures += L" ± " + CStr(value.GetFormatter().GetEditText(*error)).Trim();
  table.AddLabelIdRow(label, WithUnit(figures, UnitOf(value, unit)));
}

void AddRangeById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& from,
                  const TFormattedNumeric<double>& to, const CStr& unit) {
  const CStr figures = CStr(from.GetEditText()).Trim() + L" to " + CStr(to.GetEditText()).Trim();
  table.AddLabelIdRow(label, WithUnit(figures, UnitOf(from, unit)));
}
