#pragma once

#include "adsorptives/ui/pressure_table_grid.h"
#include "gasads_reports/standard_points.h"
#include "report_model/report_ids.h"
#include "ui_framework/views/form_dialog.h"

class CPressureRange;
class CPressureTableBase;
class GAD;

/// The points of a data set that one report uses: the measured points, locked, and a column in which the user ticks
/// those that the report takes. The ticks are the data set's exclusion flags, changed in place.
class CReportPressuresSubEdit final : public CPTable {
 public:
  enum Control { Grid = 12920, UseAll = 11432, ExcludeAll = 11433 };

  /// `table` is the data set's, which must outlive the view; `exclusionBit` is the report's.
  CReportPressuresSubEdit(CKQBaseView* view, CPressureTableBase& table, int exclusionBit, bool highPressure);

  void Refresh() override;
  void SetupGrid() override;
  void StoreCell(int row, int column, const CStr& text) override;

 private:
  /// Includes or excludes every point.
  void ExcludeAllPoints(bool excluded);
  int UsedColumn() const { return GetDataColumnCount() - 1; }

  int bit_;
};

/// A report's table of pressures to interpolate at, with its row buttons and, for relative pressures, a button that
/// adds a set of standard points.
class CReportInterpTableSubEditor final : public CPTable {
 public:
  enum Control { Grid = 11154, StandardPointsButton = 11553 };

  CReportInterpTableSubEditor(CKQBaseView* view, CPressureTableBase& table, EMode mode);

  /// Enables or disables the grid and its buttons; a table that is not used is only shown.
  void EnableTable(bool on);

 private:
  void OnAddStandardPoints();
};

/// Edits the pressure range of a report and the points that it leaves out. The range, the data set and its flags are
/// the caller's, changed in place: the caller keeps what is needed to undo a Cancel.
class CReportPressuresDialog : public CMessageFormDlg {
 public:
  static constexpr int kTemplateId = 11066;
  enum Control { From = 12921, FromLabel = 12922, To = 12923, ToLabel = 12924, RangeUnit = 12925 };

  /// Without `data` the points cannot be edited.
  CReportPressuresDialog(QWidget* parent, GAD* data, ReportId report, const CStr& title, CPressureRange& range);

 protected:
  CReportPressuresDialog(QWidget* parent, int templateId, GAD* data, ReportId report, const CStr& title,
                         CPressureRange& range);
  void OnInitDialog() override;

 private:
  CReportPressuresSubEdit* points_ = nullptr;
};

/// The same for a report that also has a table of pressures to interpolate at, and a switch that says whether it is
/// used.
class CReportPressuresDialogBET final : public CReportPressuresDialog {
 public:
  static constexpr int kTemplateId = 11064;
  enum Control { UseTable = 11434 };

  CReportPressuresDialogBET(QWidget* parent, GAD* data, ReportId report, const CStr& title, CPressureRange& range,
                            CPressureTableBase& interpolation, bool& useTable);

 protected:
  void OnInitDialog() override;

 private:
  bool& useTable_;
  CReportInterpTableSubEditor* table_;
};

/// Asks which set of standard relative pressures to add, starting at the five points. False when the user cancels.
bool ChooseStandardPoints(QWidget* parent, EStandardPoints& choice);
