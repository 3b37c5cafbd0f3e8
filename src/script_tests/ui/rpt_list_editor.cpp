#include "script_tests/ui/rpt_list_editor.h"

#include "report_model/ui/report_list_sub_editor.h"
#include "script_tests/document/scr_rpt_list.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/redraw_lock.h"

namespace {

using namespace report_list_control;

/// One line to a report, its tick the report's flag.
class CScrRptListField final : public CKQCheckListBoxField {
 public:
  CScrRptListField(int id, CScrRptList& list, bool withEmptyLine)
      : CKQCheckListBoxField(id), list_(list), withEmptyLine_(withEmptyLine) {
    SetAutoNotify(false);  // Choosing a line changes nothing; the ticks and the buttons do.
    On(EEventKind::ItemCheckChanged, [this] { OnCheckChanged(); });
  }

  void UpdateControl() override {
    if (!GetWnd()) return;
    const int current = GetCurSel();
    const int top = GetTopIndex();
    {
      const CRedrawLock lock(GetWnd(), true);
      Fill();
    }
    if (top >= 0 && top < GetCount()) SetTopIndex(top);
    SetCurSel(current >= 0 && current < GetCount() ? current : 0, true);
  }

 protected:
  bool BindControl(QWidget& control) override {
    if (!CKQCheckListBoxField::BindControl(control)) return false;
    Fill();
    // The first line is selected from the start; the buttons follow it as they follow the user's choice.
    CKQListBoxField::SelectItem(GetCurSel() >= 0 && GetCurSel() < GetCount() ? GetCurSel() : 0);
    FireEvent(EEventKind::SelectionChanged, GetCurSel());
    return true;
  }
  void PrepareItem(QStandardItem& item) override {
    // The line where new reports go has no report to tick.
    if (!fillingEmptyLine_) CKQCheckListBoxField::PrepareItem(item);
  }

 private:
  void Fill() {
    ResetContent();
    for (std::uint16_t i = 0; i < list_.GetCount(); ++i) {
      const CScrRpt* report = list_.GetReport(i);
      AddItem(report->GetName(), kNoItemData, report->IsIncluded());
    }
    if (!withEmptyLine_) return;
    fillingEmptyLine_ = true;
    AddItem(CStr());
    fillingEmptyLine_ = false;
  }

  void OnCheckChanged() {
    // The field fires for the line whose mark the user changed, which the list reflects at once.
    for (std::uint16_t i = 0; i < list_.GetCount() && i < GetCount(); ++i)
      list_.GetReport(i)->SetIncluded(IsItemChecked(i));
    if (GetView()) GetView()->SetModified(true);
  }

  CScrRptList& list_;
  bool withEmptyLine_;
  bool fillingEmptyLine_ = false;
};

class CListOrder final : public COrderedReportList {
 public:
  explicit CListOrder(CScrRptList& list) : list_(list) {}
  int GetCount() const override { return list_.GetCount(); }
  void RemoveAt(int index) override { list_.Remove(static_cast<std::size_t>(index)); }
  void RemoveAll() override { list_.Clear(); }
  void Exchange(int first, int second) override {
    list_.SwapWithNext(static_cast<std::size_t>(std::min(first, second)));
  }

 private:
  CScrRptList& list_;
};

class CScrRptListSubEdit final : public CReportListSubEditor {
 public:
  CScrRptListSubEdit(CKQBaseView* view, CScrRptList& list, CListOrder* order, CScrRptListField* field)
      : CReportListSubEditor(
            view, *order, field,
            {.remove = DeleteReport, .clearAll = DeleteAll, .moveDown = MoveReportDown, .moveUp = MoveReportUp}),
        order_(order),
        list_(list),
        field_(*field) {
    const std::pair<int, EScrRptKind> adders[] = {
        {AddData, EScrRptKind::Data}, {AddSummary, EScrRptKind::Summary}, {AddLog, EScrRptKind::Log}};
    for (const auto& [id, kind] : adders)
      if (view->HasControl(id)) AddField<CKQButtonField>(id, [this, kind] { Add(kind); });
    if (view->HasControl(EditReport)) AddField<CKQButtonField>(EditReport, [this] { EditSelected(); });
    field->On(EEventKind::ItemActivated, [this] { EditSelected(); });
    UpdateButtons();
  }

  void InsertCopies(const CScrRptList& other) {
    std::size_t place = InsertionPlace();
    for (std::uint16_t i = 0; i < other.GetCount(); ++i)
      if (!list_.Insert(other.GetReport(i)->Clone(), place)) ++place;
    ShowChange(static_cast<int>(place));
  }

 protected:
  void UpdateButtons() override {
    CReportListSubEditor::UpdateButtons();
    const CScrRpt* report = Selected();
    GetView()->EnableField(EditReport, report && report->HasEditor());
    GetView()->EnableField(DeleteReport, report != nullptr);
  }

 private:
  /// None on the line for new reports, and when no line is selected.
  CScrRpt* Selected() const {
    return IsReportSelected() ? list_.GetReport(static_cast<std::size_t>(field_.GetCurSel())) : nullptr;
  }
  bool IsReportSelected() const { return field_.GetCurSel() >= 0 && field_.GetCurSel() < list_.GetCount(); }
  std::size_t InsertionPlace() const {
    return IsReportSelected() ? static_cast<std::size_t>(field_.GetCurSel()) : list_.GetCount();
  }

  void ShowChange(int select) {
    field_.UpdateControl();
    field_.SetCurSel(select);
    GetView()->SetModified(true);
    UpdateButtons();
  }

  void Add(EScrRptKind kind) {
    const std::size_t place = InsertionPlace();
    std::unique_ptr<CScrRpt> report = NewScrRptOfKind(kind, list_.GetKind());
    if (!report) return;
    if (report->HasEditor() && !report->Edit(GetView()->GetWnd(), list_.GetRecordContext())) return;
    if (list_.Insert(std::move(report), place)) return;
    ShowChange(static_cast<int>(place));
  }

  void EditSelected() {
    if (!IsReportSelected()) return Add(EScrRptKind::Data);
    CScrRpt* report = Selected();
    if (!report->HasEditor() || !report->Edit(GetView()->GetWnd(), list_.GetRecordContext())) return;
    ShowChange(field_.GetCurSel());
  }

  std::unique_ptr<CListOrder> order_;
  CScrRptList& list_;
  CScrRptListField& field_;
};

}  // namespace

CSubEditor* CreateReportListEditor(CKQBaseView* view, CScrRptList& list, bool withEmptyLine) {
  if (!view || !view->HasControl(Reports)) return nullptr;
  auto* field = view->AddField<CScrRptListField>(Reports, list, withEmptyLine);
  return new CScrRptListSubEdit(view, list, new CListOrder(list), field);
}

void InsertReportCopies(CSubEditor* editor, const CScrRptList& other) {
  if (auto* lists = dynamic_cast<CScrRptListSubEdit*>(editor)) lists->InsertCopies(other);
}

void AddReportListField(CKQBaseView& view, int id, CScrRptList& list, bool withEmptyLine) {
  view.AddField<CScrRptListField>(id, list, withEmptyLine);
}

CSubEditor* CScrRptList::CreateSubEditor(CKQBaseView* view) { return CreateReportListEditor(view, *this, true); }
