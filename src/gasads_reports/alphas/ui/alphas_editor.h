#pragma once

#include "gasads_reports/ui/rising_point_table.h"
#include "ui_framework/form/form.h"
#include "ui_framework/views/kqi_editor.h"

class CAlphaSReportType;
class CAlphaSTable;

/// The option form of the alpha-S report: the reference curve in a table, which "*.ALS" files load and save, the
/// reference material's area and its quantity at relative pressure 0.4, the fit interval, the pages and the plot's
/// axes. Every change of the curve or the area is told to `ReferenceChanged`, where the interactive page calculates
/// again.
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
    QuantityLabel = 110,
    Quantity = 111,
    QuantityUnit = 112,
    Pressures = 11020,
    TableSelected = 11016,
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
  /// Reads `path` into the curve, the area and the quantity at 0.4; false, with its message, when it could not be
  /// opened or holds no sound curve of two points at least, and then the curve stays as it was. Text that is no
  /// number ends the reading with a message; the points before it are kept.
  bool ReadReferenceCurve(const CStr& path);
  /// False, with its message, when the file could not be written.
  bool WriteReferenceCurve(const CStr& path);

  /// The curve, the area, the quantity at 0.4 or the pressure range has changed.
  virtual void ReferenceChanged() {}
  /// A fit limit has been typed.
  virtual void LimitsChanged() {}

  /// The controls of the form, which the interactive page places beside its panes.
  static form::Element OptionControls();

 private:
  void Build();

  CAlphaSReportType& type_;
  CAlphaSTable* table_ = nullptr;
};

/// The reference curve: relative pressure and alpha-S, both rising from row to row, from (1e-9, 0.0001) to the two
/// values' upper limits. A point that insert or append computes keeps to those limits only where it reads like one of
/// them; one clearly beyond stays as computed.
class CAlphaSTable final : public CRisingPointTable {
 public:
  CAlphaSTable(CAlphaSEditor* editor, int gridId);

  void SetupGrid() override;

 protected:
  PointTable& GetPoints() const override;
  /// The first row is halved.
  CKQPoint BeforeFirst() const override { return {0, 0}; }
  CKQPoint Stored(const CKQPoint& point) const override;
  void PointsChanged() override;
  void CellAccepted() override;

 private:
  CAlphaSEditor* editor_;
};
