#pragma once

#include "chemisorption_method/conditions/ui/conditions_page.h"
#include "units/base_units.h"

class CAnalysisConditions;
class CKQListCtrlField;
class CLocalAdsorptiveCombo;
class TaskList;

/// Edits the preparation and its tasks, and adds the evacuations that their order calls for.
class CPreparationEditor final : public CConditionsPage, public CBaseUnitsNotify {
 public:
  CPreparationEditor(CEditorHost* host, CAnalysisConditions& conditions);

  /// The form that these conditions get.
  static int GetFormId(const CAnalysisConditions& conditions);

  void UpdateControls() override;
  /// Also gives back the gas, which is no part of the record.
  void RevertData() override;
  void OnUnitsChanged() override;

 protected:
  int LockPage(unsigned status, bool disableOnly) override;

 private:
  void AddTaskFields();
  void ShowHeadings();
  /// Lists the tasks and an empty row that stands for the end, and selects `row`.
  void ShowTasks(int row);
  void ShowDescription();
  /// -1 for none.
  int GetSelectedRow() const;
  /// The same, and tells the operator when there is none.
  int RequireSelectedRow();

  void OnAdd();
  void OnEdit();
  void OnDelete();
  void OnClear();

  /// Runs the dialog of a task; true when it may have changed.
  bool EditTask(int row);
  void InsertEvacuation(int row);
  /// Puts evacuations between the task at `row` and neighbours with another gas. Returns the task's row afterwards.
  int SeparateGases(int row);
  /// The same for the evacuation that a leak test needs.
  int EvacuateForLeakTest(int row);

  CAnalysisConditions& conditions_;
  TaskList& tasks_;
  CLocalAdsorptiveCombo* gas_ = nullptr;
  CKQListCtrlField* list_ = nullptr;
  CKQField* editButton_ = nullptr;
  CStr editCaption_;
};
