// The editor of a histogram item: its bins and the columns that it counts.

#include <array>

#include "script_reports/scr_rpt_histogram.h"
#include "script_reports/ui/editor_parts.h"
#include "script_reports/ui/show_if_button.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Logarithmic = 1770, Linear = 1771, Bins = 2020, Minimum = 2021, Maximum = 2022, FirstSeries = 1760 };

Element SeriesGroup() {
  std::vector<Cells> rows;
  for (int series = 0; series < static_cast<int>(CScrRptHistogram::kSeries); ++series)
    rows.push_back({Label{L"Series " + std::to_wstring(series) + L":"}, Combo{FirstSeries + series}.Chars(24)});
  return Group{L"Columns", Rows(rows)};
}

const Template kHistogramForm{
    1559, L"Histogram", [] {
      return Column{
          scr_form::TitleRow(),
          Row{Group{L"Bins", Column{Radios{Logarithmic, {L"Lo&garithmic", L"L&inear"}},
                                    Rows{NumberRow(L"&Bins:", Bins), NumberRow(L"&From:", Minimum),
                                         NumberRow(L"T&o:", Maximum)}}},
              SeriesGroup()},
          OkCancel{},
      };
    }};

class CScrRptHistogramEdit final : public CMessageFormDlg {
 public:
  CScrRptHistogramEdit(QWidget* parent, const CScrRecordBlock* block, CScrRptHistogram& item)
      : CMessageFormDlg(parent, kHistogramForm),
        item_(item),
        block_(block),
        linear_(item.linear),
        bins_(item.bins),
        minimum_(item.minimum),
        maximum_(item.maximum) {
    const int kind = item.GetScriptKind();
    AddField<CKQTextEditField>(scr_form::Name, &item.name, 0, input::kPrintable);
    AddField<CScrShowIfButton>(item, this);
    AddField<CKQRadioField>(Logarithmic, Linear, &linear_);
    AddField<CKQNumericEditField<unsigned short>>(Bins, &bins_, 4, 0)->SetRange(10, 1024);
    AddField<CKQNumericEditField<double>>(Minimum, &minimum_, 8, 5)->SetRange(-1e7, 1e7);
    AddField<CKQNumericEditField<double>>(Maximum, &maximum_, 8, 5)->SetRange(-1e7, 1e7);
    for (std::size_t series = 0; series < CScrRptHistogram::kSeries; ++series) {
      auto* combo =
          AddField<CKQComboBoxTypedField<std::uint16_t>>(FirstSeries + static_cast<int>(series), &choices_[series]);
      const int offset = series == 0 ? 0 : 1;
      if (series > 0) combo->AddItem(text::ScrRptChoiceNone, 0);
      const int found = FillColumnCombo(*combo, kind, block, offset, item.columns[series], 0);
      choices_[series] = static_cast<std::uint16_t>(series > 0 && !item.enabled[series] ? 0 : found);
    }
  }

 protected:
  bool CanAccept() override {
    item_.linear = linear_;
    item_.bins = bins_;
    item_.minimum = minimum_;
    item_.maximum = maximum_;
    for (std::size_t series = 0; series < CScrRptHistogram::kSeries; ++series) {
      const int offset = series == 0 ? 0 : 1;
      item_.enabled[series] = series == 0 || choices_[series] != 0;
      if (choices_[series] >= offset) item_.columns[series] = OfferedColumn(block_, choices_[series] - offset);
    }
    return true;
  }

 private:
  CScrRptHistogram& item_;
  const CScrRecordBlock* block_;
  bool linear_;
  std::uint16_t bins_;
  double minimum_;
  double maximum_;
  std::array<std::uint16_t, CScrRptHistogram::kSeries> choices_{};
};

}  // namespace

bool CScrRptHistogram::Edit(QWidget* parent, const CScrRecordBlock* block) {
  PushSnapshot();
  const bool accepted = CScrRptHistogramEdit(parent, block, *this).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}
