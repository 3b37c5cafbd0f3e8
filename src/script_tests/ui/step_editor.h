#pragma once

class CKQBaseView;
class CScrAnlScript;
class CSubEditor;

namespace step_control {
enum Id {
  StepInsert = 1502,
  StepEdit = 1503,
  StepDelete = 1504,
  StepClearAll = 1505,
  StepList = 1506,
  StepDescription = 1507,
  StepCopy = 1511,
  StepImport = 1518,
  StepMoveUp = 1528,
  StepMoveDown = 1530,
};
}  // namespace step_control

/// The step list of a script, with the buttons of `step_control` that the view's form has. Only `editable` lets the
/// steps change: otherwise the steps' editors only show them.
CSubEditor* CreateScriptStepEditor(CKQBaseView* view, CScrAnlScript& script, bool editable);
