#include "chemisorption_method/conditions/ui/equilibration_editor.h"

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "texts/chem_conditions.h"
#include "ui_framework/forms.h"
#include "ui_framework/grid/grid_sub_editor.h"

namespace {

using namespace form;

enum Control { Table = 14520 };

const Template kEquilibrationForm{14021, L"Equilibration", [] {
                                    return Column{
                                        Label{L"&Each interval applies up to the pressure beside it:"},
                                        Row{Grid{Table}.Chars(46).Lines(12), CKQGridSubEditor::ButtonColumn()},
                                    };
                                  }};

/// The grid of the pressure bands.
class COrdaneEquilGrid final : public CKQGridSubEditor {
 public:
  COrdaneEquilGrid(CKQBaseView* view, int gridId, CEquilibrationOptions& options)
      : CKQGridSubEditor(view, gridId), options_(options) {
    SetMinRows(1);
    SetMaxRows(CEquilibrationOptions::kMaxEntries);
    AttachButtons();
  }

  void SetupGrid() override {
    AddNumericColumn(text::EquilibrationPressureHeading, text::EquilibrationPressureHint, DTargetPressure::Formatter());
    AddNumericColumn(text::EquilibrationGridIntervalHeading, text::EquilibrationIntervalHint,
                     UIEquilibrationInterval::Formatter());
    SetDefaultColumn(Pressure);
    Refresh();
  }

  void Refresh() override {
    DeleteAllRows();
    for (int row = 0; row < options_.GetCount(); ++row) ShowRow(row);
    NumberRows();
    if (IsReadOnly()) ApplyColumnLock(true);
    GetGrid()->UpdateErrorMark();
    UpdateButtons(GetGrid()->HasCurrentCell());
  }

  bool ValidateCell(int row, int column, const CStr& /*text*/, bool& /*showError*/) override {
    return column != Pressure || options_.FitsAt(row, GetCellValue<double>(row, column));
  }

  void StoreCell(int row, int column, const CStr& /*text*/) override {
    SEquilibrationBand& entry = options_.GetEntries()[row];
    if (column == Pressure) entry.pressure = GetCellValue<double>(row, column);
    if (column == Interval) entry.interval = GetCellValue<unsigned short>(row, column);
    UpdateButtons(GetGrid()->HasCurrentCell());
  }

  bool InsertRow(int row) override { return options_.InsertBefore(row) && ShowNewRow(row); }
  bool AppendRow() override { return options_.Append() && ShowNewRow(GetDataRowCount()); }
  bool DeleteRow(int row) override { return options_.RemoveAt(row) && CKQGridSubEditor::DeleteRow(row); }

  void ClearRows() override {
    options_.SetDefaults();
    Refresh();
  }

  void UpdateButtons(bool enable) override {
    CKQGridSubEditor::UpdateButtons(enable);
    if (!options_.CanAppend()) GetView()->EnableField(AppendButton, false);
  }

 private:
  enum GridColumn { Pressure, Interval };

  void ShowRow(int row) {
    SetNumericCell(row, Pressure, options_.GetEntries()[row].pressure);
    SetNumericCell(row, Interval, options_.GetEntries()[row].interval);
  }

  bool ShowNewRow(int row) {
    CKQGridSubEditor::InsertRow(row);
    ShowRow(row);
    return true;
  }

  CEquilibrationOptions& options_;
};

}  // namespace

int CEquilibrationEditor::GetFormId(const CAnalysisConditions&) { return kEquilibrationForm; }

CEquilibrationEditor::CEquilibrationEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(kEquilibrationForm, host, &conditions.equilibration, conditions),
      grid_(new COrdaneEquilGrid(this, Table, conditions.equilibration)),
      gridLockBits_(conditions.HasFeature(EFeature::EditableDuringAnalysis) ? kLockedOnceStarted : kLockedWithData) {
  Open();
}

int CEquilibrationEditor::LockPage(unsigned status, bool disableOnly) {
  grid_->SetReadOnly((status & gridLockBits_) != 0);
  return CConditionsPage::LockPage(status, disableOnly);
}
