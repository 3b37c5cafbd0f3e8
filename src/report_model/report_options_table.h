#pragma once

#include <optional>

#include "platform/texts.h"
#include "report_model/table_builder_base.h"

template <class T>
class TFormattedNumeric;

/// The text "Yes" or "No".
TextId YesNoStringId(bool answer);

/// A short-lived builder that fills a two-column table of labels and values. The table and its data stay in the model.
class CReportOptionsTable final : public CTableBuilderBase {
 public:
  /// `page` and `previous` may be null.
  CReportOptionsTable(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int left, int right,
                      CReportModel& model);
  /// With `show` off the title is hidden and every label is blank.
  CReportOptionsTable(bool show, CReportTypeData* page, CReportDataItemBase* previous, const CStr& title, int left,
                      int right, CReportModel& model);

  // These three count only before the first row.
  /// The label column's share of the width; one half at first.
  void SetLabelFraction(double fraction) { labelFraction_ = fraction; }
  /// Leaves the labels a sixteenth of the width.
  void SetNarrowMode(bool on = true) { narrow_ = on; }
  void SetCenterValues(bool on = true) { centerValues_ = on; }

  void AddRow(const CStr& label, const CStr& value);
  void AddLabelIdRow(TextId label, const CStr& value);
  void AddValueRow(TextId label, TextId value = TextId::None);
  void AddBlankRow();
  /// A row, a row with only `secondValue`, and a blank row.
  void AddRowAndBlank(const CStr& label, const CStr& value, const CStr& secondValue);
  void AddYesNo(TextId label, bool answer);
  void AddYesNoText(const CStr& label, bool answer);
  // An empty unit is left out.
  void AddInteger(TextId label, int value, const CStr& unit = CStr());
  void AddFixed(TextId label, int decimals, double value, const CStr& unit = CStr());
  /// "1.23 ± 0.06 g"; without an error, as a fit that gives none, the value alone: "1.23 g". An error that is no 0 but
  /// would round to 0 takes the decimals of its first digit, and the value with it: "0.0000334 ± 0.0000004 g".
  void AddFixedPlusMinus(TextId label, int decimals, double value, std::optional<double> error,
                         const CStr& unit = CStr());

  void ShowTitle() { GetItem()->SetSwitch(ETableSwitch::ShowTitle, true); }
  void HideTitle() { GetItem()->SetSwitch(ETableSwitch::ShowTitle, false); }
  /// Removes all rows.
  void ClearBoth();

 private:
  void CreateColumns();

  CDataSetColumn* labels_;
  CDataSetColumn* values_;
  int width_;
  bool suppressed_;
  double labelFraction_ = 0.5;
  bool narrow_ = false;
  bool centerValues_ = false;
};

// Rows for formatted numbers, in the user's units. `unit`, unless empty, stands in for the number's own unit label.

/// "760.00 mmHg". For numbers of `double`, `short` and `unsigned short`.
template <class T>
void AddLabelledValue(CReportOptionsTable& table, const CStr& label, const TFormattedNumeric<T>& value,
                      const CStr& unit = CStr());
template <class T>
void AddLabelledValueById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<T>& value,
                          const CStr& unit = CStr()) {
  AddLabelledValue(table, CStr(label), value, unit);
}
/// The same in the number's display format, where that differs from the format it is typed in.
void AddDisplayedValueById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& value);
/// "12.3 ± 0.4 cm³/g", the error in the value's unit; without an error the value alone: "12.3 cm³/g".
void AddValuePlusMinusById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& value,
                           std::optional<double> error, const CStr& unit = CStr());
/// "50.00 to 300.00 mmHg".
void AddRangeById(CReportOptionsTable& table, TextId label, const TFormattedNumeric<double>& from,
                  const TFormattedNumeric<double>& to, const CStr& unit = CStr());
