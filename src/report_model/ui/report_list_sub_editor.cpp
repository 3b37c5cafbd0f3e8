#include "report_model/ui/report_list_sub_editor.h"

#include "foundation/msg_box.h"
#include "texts/report_model.h"
#include "ui_framework/forms.h"

CReportListSubEditor::CReportListSubEditor(CKQBaseView* view, COrderedReportList& list, CKQListBoxField* field,
                                           const SButtons& buttons)
    : CSubEditor(view), list_(list), field_(*field), buttons_(buttons) {
  Include(field)->On(EEventKind::SelectionChanged, [this] { UpdateButtons(); });
  AddButton(buttons.remove, &CReportListSubEditor::OnRemove);
  AddButton(buttons.clearAll, &CReportListSubEditor::OnClearAll);
  AddButton(buttons.moveDown, &CReportListSubEditor::OnMoveDown);
  AddButton(buttons.moveUp, &CReportListSubEditor::OnMoveUp);
  CReportListSubEditor::UpdateButtons();
}

void CReportListSubEditor::AddButton(int id, bool (CReportListSubEditor::*handler)()) {
  if (GetView()->HasControl(id)) AddField<CKQButtonField>(id)->Subscribe(EEventKind::ButtonClicked, this, handler);
}

bool CReportListSubEditor::HasHighlightedReport() const {
  return field_.GetCurSel() >= 0 && field_.GetCurSel() < list_.GetCount();
}

void CReportListSubEditor::UpdateButtons() { GetView()->EnableField(buttons_.remove, HasHighlightedReport()); }

void CReportListSubEditor::ShowChange() {
  field_.UpdateControl();
  GetView()->SetModified(true);
}

bool CReportListSubEditor::OnRemove() {
  if (!HasHighlightedReport()) return true;
  list_.RemoveAt(field_.GetCurSel());
  ShowChange();
  UpdateButtons();
  return true;
}

bool CReportListSubEditor::OnClearAll() {
  if (!CMsgBox().AskYesNo(text::ConfirmDeleteAllReports).IsYes()) return true;
  list_.RemoveAll();
  ShowChange();
  UpdateButtons();
  return true;
}

bool CReportListSubEditor::Move(int step) {
  const int target = field_.GetCurSel() + step;
  if (!HasHighlightedReport() || target < 0 || target >= list_.GetCount()) return false;
  list_.Exchange(field_.GetCurSel(), target);
  ShowChange();
  field_.SetCurSel(target);
  return true;
}
