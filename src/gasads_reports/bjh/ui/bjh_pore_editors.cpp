#include "gasads_reports/bjh/ui/bjh_pore_editors.h"

#include "adsorptives/ui/adsorptive_combos.h"
#include "gasads_reports/bjh/ui/bjh_editor.h"
#include "gasads_reports/report_type.h"
#include "gasads_reports/ui/lockable_field.h"
#include "texts/pore_reports.h"
#include "ui_framework/fields/unit_text.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/form_view.h"
#include "units/value_types/result_values.h"

namespace {

using namespace form;

/// The gases with their factor, under a heading that names the factor's unit.
Element AdsorptiveRows() {
  std::vector<Cells> lines{{Label{L"Adsorptive"}, Label{BJHAdsEditor::kUnitHeading, L"Factor (nm)"}}};
  for (int row = 0; row < AdsParamEditor::kRows; ++row)
    lines.push_back({Combo{AdsParamEditor::kFirstCombo + row}, Edit{AdsParamEditor::kFirstValue + row}.Chars(9)});
  return Rows(lines);
}

const Template kBjhAdsorptiveTemplate{CBJHEditor::kBjhAdsorptiveForm, L"BJH Adsorbate Property Factors",
                                      [] { return AdsorptiveRows(); }};
const Template kDhAdsorptiveTemplate{CBJHEditor::kDhAdsorptiveForm, L"D-H Adsorbate Property Factors",
                                     [] { return AdsorptiveRows(); }};

/// A row's gas, which tells the form when the user chooses another.
class RowCombo final : public GasComboBox {
 public:
  RowCombo(int id, const GasList& gases, AdsParamEditor& editor, int row)
      : GasComboBox(id, gases, CStr()), editor_(editor), row_(row) {}
  RowCombo(int id, AdsParamEditor& editor, int row) : GasComboBox(id, CStr()), editor_(editor), row_(row) {}

 protected:
  bool OnSelChange() override {
    GasComboBox::OnSelChange();
    editor_.OnAdsorptiveSelected(row_);
    return true;
  }

 private:
  AdsParamEditor& editor_;
  int row_;
};

}  // namespace

// The fixed pore sizes.

CFPTable::CFPTable(CKQBaseView* view, int gridId, CFixedPoreTable& table)
    : CKQGridSubEditor(view, gridId), table_(table) {
  AttachButtons();
}

void CFPTable::SetupGrid() {
  SetMaxRows(kMaxRows);
  SetMinRows(kMinRows);
  AddNumericColumn(CStr(text::FixedPoreSizeColumn), CStr(text::FixedPoreSizeHint), DPoreSize::Formatter());
  Refresh();
}

void CFPTable::Refresh() {
  DeleteAllRows();
  // A table needs two sizes; one stored alone gets half of it beside it, so that the two still fall.
  double size = table_.IsEmpty() ? 10.0 : SizeAt(table_.GetCount() - 1);
  if (!table_.IsEmpty()) size /= 2;
  while (table_.GetCount() < kMinRows) {
    table_.Add(CFixedPoreData(size));
    size /= 2;
  }
  SetDataRowCount(table_.GetCount());
  for (int row = 0; row < table_.GetCount(); ++row) ShowRow(row);
  RedrawCell();
}

void CFPTable::ShowRow(int row) {
  SetNumericCell(row, 0, SizeAt(row));
  NumberRow(row);
}

void CFPTable::Changed() {
  if (CKQBaseView* view = GetView()) view->SetModified(true);
  RedrawCell();
}

bool CFPTable::InsertRow(int row) {
  if (GetDataRowCount() >= kMaxRows) return false;
  const int count = table_.GetCount();
  const double upper = DPoreSize().GetMax();
  double size = DPoreSize().GetMin();
  if (count == 1) {
    size = SizeAt(0) / 2;
  } else if (count > 1 && row > 0) {
    size = (SizeAt(row - 1) + SizeAt(row)) / 2;
  } else if (count > 1) {
    // Above the first size; at the largest size allowed that would repeat the first.
    size = std::min(SizeAt(0) + (SizeAt(0) - SizeAt(1)), upper);
    if (size <= SizeAt(0)) return false;
  }
  if (!table_.InsertAt(CFixedPoreData(size), row) || !CKQGridSubEditor::InsertRow(row)) return false;
  ShowRow(row);
  for (int later = row + 1; later < table_.GetCount(); ++later) NumberRow(later);
  Changed();
  return true;
}

bool CFPTable::AppendRow() {
  if (GetDataRowCount() >= kMaxRows) return false;
  const int count = table_.GetCount();
  const double lower = DPoreSize().GetMin();
  double size = lower;
  if (count == 1) {
    size = SizeAt(0) / 2;
  } else if (count > 1) {
    // Below the last size; at the smallest size allowed that would repeat the last.
    size = std::max(SizeAt(count - 1) + (SizeAt(count - 1) - SizeAt(count - 2)), lower);
    if (size >= SizeAt(count - 1)) return false;
  }
  if (!table_.InsertAt(CFixedPoreData(size), count)) return false;
  AddRows(1);
  ShowRow(count);
  Changed();
  return true;
}

bool CFPTable::DeleteRow(int row) {
  if (table_.GetCount() <= kMinRows || !table_.RemoveAt(row)) return false;
  CKQGridSubEditor::DeleteRow(row);
  NumberRows();
  Changed();
  return true;
}

void CFPTable::ClearRows() {
  while (table_.GetCount() > kMinRows) table_.RemoveAt(table_.GetCount() - 1);
  Refresh();
  Changed();
}

bool CFPTable::ValidateCell(int row, int column, const CStr&, bool&) {
  const double value = GetCellValue<double>(row, column);
  const int last = table_.GetCount() - 1;
  const bool belowPrevious = row == 0 || value < SizeAt(row - 1);
  const bool abovePrevious = row == last ? (row > 0 || value > 0) : value > SizeAt(row + 1);
  return belowPrevious && abovePrevious;
}

void CFPTable::StoreCell(int row, int column, const CStr&) {
  table_[row].Set(GetCellValue<double>(row, column));
  Changed();
}

// The adsorptive parameters.

AdsParamEditor::AdsParamEditor(int templateId, CEditorHost* host, AdsParameters& table, const CReportType& type,
                               const CUnitsList& firstUnits, const CUnitsList& secondUnits)
    : CKQIEditor(templateId, host, &table, type.GetFileManager(), type.GetFileSpec()), table_(table) {
  const bool twoValues = HasControl(kFirstSecondValue);
  for (int row = 0; row < kRows; ++row) {
    AdsData& entry = table_.GetAt(static_cast<unsigned short>(row));
    auto* first = AddField<CKQNumericEditField<double>>(kFirstValue + row, &entry.Value(0), 9, 5, 0, kFirstUnit + row,
                                                        firstUnits);
    first->SetRange(0, 100);
    first->On(EEventKind::ValueCommitted, [this] { OnParametersChanged(); });
    firstValues_.push_back(Lockable(*this, first));
    if (twoValues) {
      auto* second = AddField<CKQNumericEditField<double>>(kFirstSecondValue + row, &entry.Value(1), 9, 5, 0,
                                                           kFirstSecondUnit + row, secondUnits);
      second->On(EEventKind::ValueCommitted, [this] { OnParametersChanged(); });
      secondValues_.push_back(Lockable(*this, second));
    }
    // The other rows offer the gases that the first found in the adsorptive folder.
    GasComboBox* combo = row == 0 ? AddField<RowCombo>(kFirstCombo, *this, 0)
                                  : AddField<RowCombo>(kFirstCombo + row, combos_.front()->GetGasList(), *this, row);
    combo->AddItem(CStr(kBlankEntry));
    combos_.push_back(Lockable(*this, combo));
  }
  InitView();
  UpdateControls();
  ApplyCurrentLockState();
}

namespace {

/// Selects a row's gas, or the blank entry for none, without taking it as the user's choice.
void ShowGas(GasComboBox& combo, const CStr& name) {
  const int index = combo.FindStringExact(name.IsEmpty() ? CStr(AdsParamEditor::kBlankEntry) : name);
  if (index >= 0) combo.SelectItem(index);
}

}  // namespace

void AdsParamEditor::UpdateControls() {
  CKQIEditor::UpdateControls();
  for (int row = 0; row < kRows && row < std::ssize(combos_); ++row) {
    GasComboBox& combo = *combos_[row];
    const CStr& name = table_.GetAt(static_cast<unsigned short>(row)).GetName();
    // A gas that no adsorptive file has is still shown.
    if (!name.IsEmpty() && combo.FindStringExact(name) < 0) combo.AddItem(name);
    ShowGas(combo, name);
  }
}

void AdsParamEditor::SetValueRange(int column, double lower, double upper) {
  if (column != 0 && column != 1) return;
  for (auto* field : column == 0 ? firstValues_ : secondValues_) field->SetRange(lower, upper);
}

void AdsParamEditor::DisableAll() {
  for (auto* combo : combos_) EnableField(combo->GetId(), false);
  for (auto* field : firstValues_) EnableField(field->GetId(), false);
  for (auto* field : secondValues_) EnableField(field->GetId(), false);
}

void AdsParamEditor::OnAdsorptiveSelected(int row) {
  GasComboBox& combo = *combos_[row];
  CStr name = combo.GetCurSel() >= 0 ? combo.GetItemText(combo.GetCurSel()) : CStr();
  ShowFieldMessage(CStr());
  AdsData& entry = table_.GetAt(static_cast<unsigned short>(row));
  if (name.Trim().IsEmpty()) {
    // The blank entry frees the row, so that a gas can be taken out of the table.
    entry = AdsData::Empty;
    UpdateControls();
    SetModified(true);
    OnParametersChanged();
    return;
  }
  const unsigned short index = table_.IndexOf(name);
  if (index == AdsParameters::kNotFound || index == row) {
    entry.SetName(name);
    SetModified(true);
    OnParametersChanged();
    return;
  }
  // The row keeps its gas.
  ShowGas(combo, entry.GetName());
  ShowFieldMessage(CStr(text::AdsorptiveNamedTwice));
}

BJHAdsEditor::BJHAdsEditor(int templateId, CEditorHost* host, AdsParameters& parameters, const CReportType& type,
                           Editor* opener, bool readOnly)
    : AdsParamEditor(templateId, host, parameters, type, SmallLength_T::Instance(), CUnitsList()), opener_(opener) {
  auto* heading =
      AddField<CUnitText>(kUnitHeading, SmallLength_T::Instance(),
                          std::vector<CUnitText::Choice>{{EUnit::Nanometer, text::PropertyFactorNanometerHeading},
                                                         {EUnit::Angstrom, text::PropertyFactorAngstromHeading},
                                                         {EUnit::Micrometer, text::PropertyFactorMicrometerHeading}});
  InitView();
  SetValueRange(0, 0, 100);
  if (readOnly) {
    DisableAll();
    heading->Enable(false);
  }
}

void BJHAdsEditor::RevertData() {
  AdsParamEditor::RevertData();
  OnParametersChanged();
}

void BJHAdsEditor::OnParametersChanged() {
  if (opener_) opener_->OnDataChanged();
}
