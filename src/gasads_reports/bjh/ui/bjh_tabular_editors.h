#pragma once

#include <array>

#include "gasads_reports/bjh/bjh_report_type.h"
#include "ui_framework/views/kqi_editor.h"
#include "units/base_units.h"

class CFPTable;
template <class T>
class CKQComboBoxTypedField;

// The forms of the tabular report of a BJH or Dollimore-Heal report. Each opens in a window of its own beside the
// report's options, once; asked again, the open one comes forward.

/// Chooses whether the table lists the calculated intervals or the fixed pore sizes, and opens the forms of the
/// columns and of those sizes. The fixed-sizes button is enabled only while the fixed sizes are chosen.
///
/// The form changes the report type itself, whose snapshot the options form keeps; so it keeps only the kind that it
/// edits, and Cancel puts that kind back and leaves the rest of the report type alone.
class BJHTabularEditor final : public CKQIEditor {
 public:
  static constexpr int kTemplateId = 11020;
  enum Control { FirstKind = 11171, Columns = 11173, FixedSizes = 11174 };  // Fixed sizes, intervals.

  /// `type` must outlive the form. In audit mode a template's options are only shown.
  BJHTabularEditor(CEditorHost* host, CBJHBaseReportType& type);
  ~BJHTabularEditor() override;

  void SaveSnapshot() override;
  bool HasSnapshot() override { return saved_; }
  void DropSnapshots() override {}
  void RevertData() override;

  bool IsReadOnly() const { return readOnly_; }
  bool OpenColumns();
  bool OpenFixedSizes();

 private:
  CBJHBaseReportType& type_;
  bool readOnly_ = false;
  std::uint16_t savedKind_ = 0;
  bool saved_ = false;
};

/// The quantity of each of the six columns. Column 1 may also hold the pore-size interval; the others offer the
/// quantities up to the relative pressure. The entries name the user's pore dimension.
class BJHColumnEditor final : public CKQIEditor, public CBaseUnitsNotify {
 public:
  static constexpr int kTemplateId = 11011;
  static constexpr int kFirstCombo = 11021;

  /// The window's caption names the method of `type` and the branch `titleId`; `columns` must outlive the form.
  BJHColumnEditor(CEditorHost* host, const CBJHBaseReportType& type, BJHColumnArray& columns, TextId titleId,
                  bool readOnly);

  void OnUnitsChanged() override;

 private:
  void FillColumnLists();

  std::array<CKQComboBoxTypedField<std::uint16_t>*, BJHColumnArray::kCount> combos_{};
};

/// The fixed pore sizes in a grid, largest first. Deleting all rows asks first; a read-only form changes nothing.
class BJHPoreTableEditor final : public CKQIEditor {
 public:
  static constexpr int kTemplateId = 11010;
  static constexpr int kGrid = 11162;

  /// `table` must outlive the form.
  BJHPoreTableEditor(CEditorHost* host, const CBJHBaseReportType& type, CFixedPoreTable& table, TextId titleId,
                     bool readOnly);

  CFPTable& GetGrid() const { return *grid_; }

 private:
  CFPTable* grid_ = nullptr;
};
