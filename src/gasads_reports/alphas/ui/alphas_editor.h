#pragma once

#include "ui_framework/form/form.h"
#include "ui_framework/grid/grid_sub_editor.h"
#include "ui_framework/views/kqi_editor.h"

class CAlphaSReportType;
class CAlphaSTable;

/// The option form of the alpha-S report: the reference curve in a table, which "*.ALS" files load and save, the
/// reference material's area, the fit interval, the pages and the plot's axes. Every change of the curve or the area
/// is told to `ReferenceChanged`, where the interactive page calculates again.
class CAlphaSEditor : public CKQIEditor {
 public:
  enum Control {
    Points = 100,
    LowerLimit = 101,
    UpperLimit = 102,
    LoadCurve = 103,
    SaveCurve = 104,
    ReferenceName = 105,
    AreaLabel = 106,
    Area = 107,
    AreaUnit = 108,
    LimitsLabel = 109,
    Pressures = 11020,
    PlotSelected = 11014,
    TableSelected = 11016,
    AutoX = 11032,
    AutoY = 11033,
    MinimumX = 11034,
    MaximumX = 11035,
    MinimumY = 11036,
    MaximumY = 11037,
    Overlays = 11046,
    XUnit = 11051,
    YUnit = 11052,
    XLabel = 11057,
    YLabel = 11060,
  };

  /// The form of its own, or `form` when a page adds windows of its own to these controls.
  CAlphaSEditor(CEditorHost* host, CAlphaSReportType& type);
  CAlphaSEditor(const form::Template& form, CEditorHost* host, CAlphaSReportType& type);

  CAlphaSReportType& GetReportType() const { return type_; }
  CAlphaSTable* GetTable() const { return table_; }

  /// Shows the name and keeps it with the options.
  void SetReferenceName(const CStr& name);
  /// Ask for a file and read it into the curve, or write the curve into it. False when the user cancelled. What
  /// could not be read or written is reported, and then the name stays as it was.
  bool LoadReferenceCurve();
  bool SaveReferenceCurve();
  /// Reads `path` into the curve and the area; false, with its message, when it could not be opened. Text that is no
  /// number ends the reading with a message; the points before it are kept.
  bool ReadReferenceCurve(const CStr& path);
  /// False, with its message, when the file could not be written.
  bool WriteReferenceCurve(const CStr& path);

  /// The curve or the area has changed.
  virtual void ReferenceChanged() {}

  /// The controls of the form, which the interactive page places beside its panes.
  static form::Element OptionControls();

 private:
  void Build();

  CAlphaSReportType& type_;
  CAlphaSTable* table_ = nullptr;
};

/// The reference curve: relative pressure and alpha-S, both rising from row to row. The table never has fewer than
/// one row; an empty curve first gets the smallest point.
class CAlphaSTable final : public CKQGridSubEditor {
 public:
  CAlphaSTable(CAlphaSEditor* editor, int gridId);

  void SetupGrid() override;
  void Refresh() override { LoadGrid(); }
  void LoadGrid();

  bool ValidateCell(int row, int column, const CStr& text, bool& showError) override;
  void StoreCell(int row, int column, const CStr& text) override;
  /// Halves the first row, or takes the mean of the row and the one above.
  bool InsertRow(int row) override;
  bool DeleteRow(int row) override;
  /// Leaves the smallest point.
  void ClearRows() override;
  /// Doubles a single row, or carries the last two on in a straight line; a point beyond the limits stays.
  bool AppendRow() override;

 private:
  void ShowRow(int row);
  void Changed();

  CAlphaSEditor* editor_;
};
