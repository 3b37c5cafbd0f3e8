#include "chemisorption_method/tasks/ui/task_selector.h"

#include "chemisorption_method/tasks/task_list.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Kinds = 14350 };

const Template kSelectorForm{14039, L"Add Task", [] {
                               return Column{Label{L"&Kind of task:"}, ListBox{Kinds}.Lines(5).Chars(28), OkCancel{}};
                             }};

}  // namespace

CTaskSelector::CTaskSelector(QWidget* parent, const TaskList& prototypes)
    : CKQFormDialog(parent, kSelectorForm), prototypes_(prototypes), list_(AddField<CKQListBoxField>(Kinds)) {
  for (const auto& task : prototypes) list_->AddString(task->GetTaskName());
  list_->SelectItem(0);
  list_->On(EEventKind::ItemActivated, [this] { OnOK(); });
}

const CTaskBase* CTaskSelector::Choose() { return RunModal() ? prototypes_.GetAt(list_->GetCurSel()) : nullptr; }
