#pragma once

class CKQBaseView;
class CScrRptList;
class CSubEditor;

namespace report_list_control {
enum Id {
  AddData = 1514,
  AddLog = 1515,
  EditReport = 1516,
  DeleteReport = 1517,
  DeleteAll = 1520,
  Reports = 1521,
  MoveReportUp = 1524,
  MoveReportDown = 1525,
  AddSummary = 1664,
};
}  // namespace report_list_control

/// The list of a script test's reports with their ticks, and the buttons of `report_list_control` that the view's form
/// has. The list ends in an empty line, where added reports go unless another line is selected.
CSubEditor* CreateReportListEditor(CKQBaseView* view, CScrRptList& list, bool withEmptyLine);
/// Inserts copies of the reports of `other` at the selected line of the editor's list, in their order.
void InsertReportCopies(CSubEditor* editor, const CScrRptList& other);
/// Only the reports with their ticks, which change the reports at once.
void AddReportListField(CKQBaseView& view, int id, CScrRptList& list, bool withEmptyLine);
