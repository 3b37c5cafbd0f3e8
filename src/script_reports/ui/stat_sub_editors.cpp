#include "script_reports/ui/stat_sub_editors.h"

#include "foundation/format.h"
#include "script_reports/column_catalogue.h"
#include "script_reports/scr_rpt_1d_stat.h"
#include "script_reports/scr_rpt_2d_stat.h"
#include "script_reports/ui/editor_parts.h"
#include "script_tests/record_block_list.h"
#include "texts/adsorptives.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/min_max_sub_editor.h"

namespace {

using namespace form;

/// The value of the entry that the user chose; 0 when there is none.
std::uint16_t Chosen(const CKQComboBoxTypedField<std::uint16_t>& combo) {
  const int row = combo.GetCurSel();
  return row < 0 ? 0 : static_cast<std::uint16_t>(std::max(combo.GetItemData(row), 0));
}

void FillUnitChoices(CKQComboBoxTypedField<std::uint16_t>& combo, int kind, std::uint16_t column, EScrUnits units) {
  combo.ResetContent();
  for (std::uint16_t k = 0; k < ScrUnitChoiceCount(kind, column); ++k)
    combo.AddItem(ScrUnitChoiceText(kind, column, k, units), k);
}

/// A choice with its statistic is a summary variable's, which enters its formulas in the unit of its unit choice; an
/// item's figures are shown.
EScrUnits UnitsOfChoice(const void* statistics) { return statistics ? EScrUnits::Choice : EScrUnits::Shown; }

}  // namespace

Element CNoviceRpt1DStatSubEditor::Layout(bool withStatistic) {
  std::vector<Cells> rows{{Label{2325, L"&Column:"}, Combo{Column}.Chars(24)},
                          {Label{2326, L"&Unit:"}, Combo{UnitChoice}}};
  if (withStatistic) rows.push_back({Label{2327, L"&Statistic:"}, Combo{Statistic}.Chars(24)});
  rows.push_back({Label{1582, L"&Window of the largest range:"}, Row{Edit{Window}, Unit{L"min"}}});
  return Rows(rows);
}

CNoviceRpt1DStatSubEditor::CNoviceRpt1DStatSubEditor(CKQBaseView* view, int kind, const CScrRecordBlock* block,
                                                     CScr1DComboBoxData& choice, std::uint16_t statistic,
                                                     bool withStatistic)
    : CSubEditor(view), kind_(kind), block_(block), choice_(choice), statistic_(statistic) {
  columns_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(Column, &entry_);
  units_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(UnitChoice, &choice.unitChoice);
  auto* window = AddField<CKQNumericEditField<unsigned short>>(Window, &choice.windowMinutes, 3, 0);
  window->SetRange(1, 999);
  window_ = window;
  columns_->On(EEventKind::SelectionChanged, [this] { OnColumnChanged(); });
  if (withStatistic) {
    statistics_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(Statistic, &statistic_);
    statistics_->On(EEventKind::SelectionChanged, [this] { OnStatisticChanged(); });
  }
  SetRecording(block);
}

void CNoviceRpt1DStatSubEditor::SetRecording(const CScrRecordBlock* block) {
  block_ = block;
  entry_ = 0;
  columns_->ResetContent();
  bool matched = false;
  ForEachOfferedColumn(kind_, block, [&](std::uint16_t position, std::uint16_t item) {
    columns_->AddItem(ScrColumnName(kind_, item), position);
    if (item == choice_.column && !matched) {
      entry_ = position;
      matched = true;
    }
  });
  if (!matched && block && block->GetColumnCount() > 0) choice_.column = block->GetColumn(0);
  FillUnits(choice_.column);
  if (statistics_) {
    statistics_->ResetContent();
    for (std::uint16_t i = 0; i < CScrRpt1DStat::WindowRange; ++i) statistics_->AddItem(CStr(text::ScrStatMean + i), i);
    statistics_->AddItem(LoadFormat(text::ScrStatWindowChoice) % choice_.windowMinutes, CScrRpt1DStat::WindowRange);
    // The list shows the statistic chosen before; asking it now would give its first entry.
    statistics_->UpdateControl();
    window_->Enable(statistic_ == CScrRpt1DStat::WindowRange);
  }
  columns_->UpdateControl();
}

void CNoviceRpt1DStatSubEditor::FillUnits(std::uint16_t column) {
  FillUnitChoices(*units_, kind_, column, UnitsOfChoice(statistics_));
  if (choice_.unitChoice >= units_->GetCount()) choice_.unitChoice = 0;
  units_->UpdateControl();
}

void CNoviceRpt1DStatSubEditor::OnColumnChanged() {
  entry_ = Chosen(*columns_);
  choice_.unitChoice = 0;
  FillUnits(OfferedColumn(block_, entry_));
}

void CNoviceRpt1DStatSubEditor::OnStatisticChanged() {
  if (statistics_) statistic_ = Chosen(*statistics_);
  window_->Enable(statistic_ == CScrRpt1DStat::WindowRange);
}

Element CNoviceRpt2DStatSubEditor::Layout(bool withStatistic) {
  std::vector<Cells> rows{
      {Label{2328, L"&X:"}, Combo{X}.Chars(24), Label{2330, L"Unit:"}, Combo{XUnit}},
      {Label{2329, L"&Y:"}, Combo{Y}.Chars(24), Label{2331, L"Unit:"}, Combo{YUnit}},
  };
  if (withStatistic) rows.push_back({Label{2332, L"&Statistic:"}, Combo{Statistic}.Chars(24)});
  return Column{Rows(rows), Row{Check{XRange, L"Only x &from"}, Edit{XMinimum}, Label{L"to"}, Edit{XMaximum}}};
}

CNoviceRpt2DStatSubEditor::CNoviceRpt2DStatSubEditor(CKQBaseView* view, int kind, const CScrRecordBlock* block,
                                                     CScr2DComboBoxData& choice, std::uint16_t statistic,
                                                     bool withStatistic)
    : CSubEditor(view), kind_(kind), block_(block), choice_(choice), statistic_(statistic) {
  xs_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(X, &xEntry_);
  ys_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(Y, &yEntry_);
  xUnits_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(XUnit, &choice.xUnitChoice);
  yUnits_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(YUnit, &choice.yUnitChoice);
  auto* minimum = AddField<CKQNumericEditField<double>>(XMinimum, &choice.xMinimum, 17, 9);
  minimum->SetRange(-999999.999999999, 999999.999999999);
  auto* maximum = AddField<CKQNumericEditField<double>>(XMaximum, &choice.xMaximum, 17, 9);
  maximum->SetRange(-999999.999999999, 999999.999999999);
  AddField<CKQCheckField>(XRange, &choice.xRange)->EnableWhenChecked(minimum)->EnableWhenChecked(maximum);
  new CKQMinMaxSubEditor<double>(view, minimum, maximum);
  xs_->On(EEventKind::SelectionChanged, [this] { OnXChanged(); });
  ys_->On(EEventKind::SelectionChanged, [this] { OnYChanged(); });
  if (withStatistic) {
    statistics_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(Statistic, &statistic_);
    for (std::uint16_t i = 0; i < CScrRpt2DStat::kCount; ++i) statistics_->AddItem(CStr(text::ScrStat2DSlope + i), i);
  }
  SetRecording(block);
}

void CNoviceRpt2DStatSubEditor::SetRecording(const CScrRecordBlock* block) {
  block_ = block;
  xEntry_ = 0;
  yEntry_ = 0;
  xs_->ResetContent();
  ys_->ResetContent();
  xs_->AddItem(text::ScrRptChoiceTime, 0);
  xs_->AddItem(text::ScrRptChoiceElapsed, 1);
  bool xMatched = false;
  ForEachOfferedColumn(kind_, block, [&](std::uint16_t position, std::uint16_t item) {
    const CStr name = ScrColumnName(kind_, item);
    xs_->AddItem(name, 2 + position);
    ys_->AddItem(name, position);
    if (item == choice_.xColumn && choice_.xMode == CScr2DComboBoxData::Column && !xMatched) {
      xEntry_ = static_cast<std::uint16_t>(2 + position);
      xMatched = true;
    }
    if (item == choice_.yColumn) yEntry_ = position;
  });
  if (choice_.xMode != CScr2DComboBoxData::Column) {
    xEntry_ = choice_.xMode == CScr2DComboBoxData::Time ? 0 : 1;
  } else if (!xMatched) {
    choice_.xMode = CScr2DComboBoxData::Elapsed;
    xEntry_ = 1;
  }
  if (block) choice_.yColumn = OfferedColumn(block, yEntry_);
  FillXUnits();
  FillYUnits();
  xs_->UpdateControl();
  ys_->UpdateControl();
}

void CNoviceRpt2DStatSubEditor::FillXUnits() {
  if (xEntry_ >= 2) {
    FillUnitChoices(*xUnits_, kind_, choice_.xColumn, UnitsOfChoice(statistics_));
  } else {
    xUnits_->ResetContent();
    xUnits_->AddItem(text::MinutesAbbreviation, 0);
  }
  if (choice_.xUnitChoice >= xUnits_->GetCount()) choice_.xUnitChoice = 0;
  xUnits_->UpdateControl();
}

void CNoviceRpt2DStatSubEditor::FillYUnits() {
  FillUnitChoices(*yUnits_, kind_, choice_.yColumn, UnitsOfChoice(statistics_));
  if (choice_.yUnitChoice >= yUnits_->GetCount()) choice_.yUnitChoice = 0;
  yUnits_->UpdateControl();
}

void CNoviceRpt2DStatSubEditor::OnXChanged() {
  xEntry_ = Chosen(*xs_);
  if (xEntry_ >= 2) {
    choice_.xColumn = OfferedColumn(block_, xEntry_ - 2);
    choice_.xMode = CScr2DComboBoxData::Column;
  } else {
    choice_.xMode = xEntry_;
  }
  choice_.xUnitChoice = 0;
  FillXUnits();
}

void CNoviceRpt2DStatSubEditor::OnYChanged() {
  yEntry_ = Chosen(*ys_);
  choice_.yColumn = OfferedColumn(block_, yEntry_);
  choice_.yUnitChoice = 0;
  FillYUnits();
}
