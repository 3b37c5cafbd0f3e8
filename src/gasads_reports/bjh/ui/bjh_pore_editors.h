#pragma once

#include <QPointer>
#include <vector>

#include "gasads_reports/params/ads_parameters.h"
#include "gasads_reports/params/fixed_pore_table.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "ui_framework/views/form_dialog.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/units_list.h"

class CReportType;
class Editor;
class GasComboBox;
template <class T>
class CKQNumericEditField;

/// The grid of fixed pore sizes: one size a row, largest first, never fewer than two rows. Every command changes the
/// table at once; the form's Cancel restores it.
class CFPTable final : public CKQGridSubEditor {
 public:
  static constexpr int kMaxRows = 1000;
  static constexpr int kMinRows = 2;

  CFPTable(CKQBaseView* view, int gridId, CFixedPoreTable& table);

  void SetupGrid() override;
  void Refresh() override;
  /// Between the rows around it; above the first by the step to the second, at most the largest size allowed.
  bool InsertRow(int row) override;
  /// Below the last by the step from the one before, at least the smallest size allowed.
  bool AppendRow() override;
  bool DeleteRow(int row) override;
  /// Keeps the first two.
  void ClearRows() override;
  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;

 private:
  double SizeAt(int index) const { return table_[index].GetValue(); }
  void ShowRow(int row);
  void Changed();

  CFixedPoreTable& table_;
};

/// The eight gases of a pore-size report with their one or two numbers, a page of its own beside the options. A gas
/// can be named in one row only; the blank entry frees a row. The form decides whether there is a second column
/// (control 11120). Every edit changes the table at once; Cancel restores it.
class AdsParamEditor : public CKQIEditor {
 public:
  static constexpr int kFirstCombo = 11070;
  static constexpr int kFirstValue = 11110;
  static constexpr int kFirstSecondValue = 11120;
  static constexpr int kFirstUnit = 11130;
  static constexpr int kFirstSecondUnit = 11140;
  static constexpr int kRows = 8;
  /// The entry that frees a row.
  static constexpr const wchar_t* kBlankEntry = L"  ";

  /// `type` owns the table; its file is the one edited.
  AdsParamEditor(int templateId, CEditorHost* host, AdsParameters& table, const CReportType& type,
                 const CUnitsList& firstUnits, const CUnitsList& secondUnits);

  /// Column 0 or 1; any other changes nothing.
  void SetValueRange(int column, double lower, double upper);
  void DisableAll();
  /// A row's gas was chosen.
  void OnAdsorptiveSelected(int row);
  /// Shows the rows' gases again, also one that no adsorptive file names.
  void UpdateControls() override;

 protected:
  /// A gas or a value of the table has changed.
  virtual void OnParametersChanged() {}

 private:
  AdsParameters& table_;
  std::vector<GasComboBox*> combos_;
  std::vector<CKQNumericEditField<double>*> firstValues_;
  std::vector<CKQNumericEditField<double>*> secondValues_;
};

/// The adsorbate property factors of a BJH or Dollimore-Heal report: one factor a gas, a length in the user's unit,
/// 0 to 100. The form that opened it hears of every change, also of Cancel.
class BJHAdsEditor final : public AdsParamEditor {
 public:
  static constexpr int kUnitHeading = 11147;

  /// `opener` may go before this form; with `readOnly` every field is disabled.
  BJHAdsEditor(int templateId, CEditorHost* host, AdsParameters& parameters, const CReportType& type, Editor* opener,
               bool readOnly);

  void RevertData() override;

 protected:
  void OnParametersChanged() override;

 private:
  QPointer<Editor> opener_;
};
