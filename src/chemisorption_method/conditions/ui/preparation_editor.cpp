#include "chemisorption_method/conditions/ui/preparation_editor.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "adsorptives/ui/adsorptive_combos.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/tasks/task_rules.h"
#include "chemisorption_method/tasks/ui/evacuation_sub_editor.h"
#include "chemisorption_method/tasks/ui/task_selector.h"
#include "foundation/msg_box.h"
#include "samples/sample_base.h"
#include "texts/chem_conditions.h"
#include "texts/chem_tasks.h"
#include "ui_framework/forms.h"
#include "ui_framework/lists/list_ctrl_field.h"

namespace {

using namespace form;

enum Control {
  EditButton = 2302,
  DeleteButton = 2304,
  AddButton = 2305,
  ClearButton = 2307,
  Backfill = 14337,
  GasLabel,
  Gas,
  Tasks = 14350,
  Description,
  UseTasks,
};

const Template kPreparationForm{14008, L"Preparation", [] {
                                  return Column{
                                      Row{
                                          Group{L"Backfill",
                                                Column{
                                                    Check{Backfill, L"&Backfill the sample tube at the start"},
                                                    Rows{{Label{GasLabel, L"Backfill &gas:"}, Combo{Gas}}},
                                                    Spring{},
                                                }}
                                              .Tall(0),
                                          Group{L"Evacuation", Rows(CEvacuationSubEditor::FormRows())},
                                      }
                                          .Tall(0),
                                      Check{UseTasks, L"Run these &tasks before the analysis"},
                                      Row{
                                          ListCtrl{Tasks}.Chars(66).Lines(12),
                                          Column{
                                              Button{AddButton, L"&Add..."}.Tip(L"Adds a task above the selected row"),
                                              Button{EditButton, L"&Edit..."},
                                              Button{DeleteButton, L"&Delete"},
                                              Button{ClearButton, L"C&lear"},
                                              Spring{},
                                          },
                                      },
                                      Text{Description},
                                  };
                                }};

bool HasData(const CAnalysisConditions& conditions) {
  const auto* sample = dynamic_cast<const CSampleBase*>(conditions.GetParent());
  return sample &&
         (sample_status::IsComplete(sample->GetTypeWord()) || sample->GetTypeWord() == sample_status::Entered);
}

std::vector<CStr> CellsOf(const CTaskBase& task) {
  std::vector<CStr> cells;
  for (const QString& cell : task.GetListLine().ToQString().split(u'\t')) cells.emplace_back(cell.trimmed());
  return cells;
}

}  // namespace

int CPreparationEditor::GetFormId(const CAnalysisConditions&) { return kPreparationForm; }

CPreparationEditor::CPreparationEditor(CEditorHost* host, CAnalysisConditions& conditions)
    : CConditionsPage(kPreparationForm, host, &conditions.preparation, conditions),
      conditions_(conditions),
      tasks_(conditions.preparation.tasks) {
  CPreparationOptions& options = conditions.preparation;
  Lockable(AddField<CKQCheckField>(Backfill, &options.backfill))
      ->Show(conditions.HasFeature(EFeature::PreparationBackfill));
  Lockable(AddField<CKQStaticField>(GasLabel));
  gas_ = Lockable(AddField<CLocalAdsorptiveCombo>(Gas, &options.backfillGas));
  new CEvacuationSubEditor(this, &options.evacuation, GetLockBits());
  AddTaskFields();
  InitView();
  editCaption_ = editButton_->GetText();
  ShowHeadings();
  ShowTasks(tasks_.GetCount());
  ApplyCurrentLockState();
}

void CPreparationEditor::AddTaskFields() {
  list_ = AddField<CKQListCtrlField>(Tasks);
  list_->On(EEventKind::SelectionChanged, [this] { ShowDescription(); });
  list_->On(EEventKind::ItemActivated, [this] { OnEdit(); });
  editButton_ = AddField<CKQButtonField>(EditButton, [this] { OnEdit(); });

  auto* useTasks = AddField<CKQCheckField>(UseTasks, &conditions_.preparation.useTasks);
  useTasks->EnableWhenChecked(list_)->EnableWhenChecked(editButton_);
  useTasks->EnableWhenChecked(Lockable(AddField<CKQButtonField>(AddButton, [this] { OnAdd(); })));
  useTasks->EnableWhenChecked(Lockable(AddField<CKQButtonField>(DeleteButton, [this] { OnDelete(); })));
  useTasks->EnableWhenChecked(Lockable(AddField<CKQButtonField>(ClearButton, [this] { OnClear(); })));
  Lockable(useTasks);
}

int CPreparationEditor::LockPage(unsigned status, bool disableOnly) {
  const int count = CConditionsPage::LockPage(status, disableOnly);
  // What was done to an analysed sample can still be looked at.
  const bool viewOnly = sample_status::IsComplete(status);
  editButton_->SetText(viewOnly ? CStr(text::ViewTaskButton) : editCaption_);
  if (viewOnly && conditions_.preparation.useTasks) {
    list_->Enable();
    editButton_->Enable();
  }
  return count;
}

void CPreparationEditor::UpdateControls() {
  ShowTasks(GetSelectedRow());
  CConditionsPage::UpdateControls();
}

void CPreparationEditor::RevertData() {
  gas_->RestoreSaved();
  CConditionsPage::RevertData();
}

void CPreparationEditor::OnUnitsChanged() {
  ShowHeadings();
  ShowTasks(GetSelectedRow());
}

void CPreparationEditor::ShowHeadings() {
  const auto withUnit = [](TextId heading, const TFormattedNumeric<double>& value) {
    return CStr(LoadFormat(heading) % value.GetUnitsLabel()).ToQString();
  };
  auto* list = static_cast<QTreeWidget*>(GetControl(Tasks));
  list->setHeaderLabels({
      CStr(text::TaskKindHeading).ToQString(),
      CStr(text::TaskGasHeading).ToQString(),
      withUnit(text::TaskTemperatureHeading, DTaskTemperature()),
      withUnit(text::TaskHeatingRateHeading, DHeatingRate()),
      withUnit(text::TaskDurationHeading, DTaskDuration()),
      withUnit(text::TaskPressureHeading, DPressureMin()),
  });
  list->header()->setStretchLastSection(false);
  list->header()->setSectionResizeMode(QHeaderView::Stretch);
}

void CPreparationEditor::ShowTasks(int row) {
  list_->DeleteAllItems();
  for (const auto& task : tasks_) list_->AddRow(CellsOf(*task));
  list_->AddRow({});
  list_->SelectRow(row < 0 ? tasks_.GetCount() : std::min(row, tasks_.GetCount()));
}

void CPreparationEditor::ShowDescription() {
  const CTaskBase* task = tasks_.GetAt(GetSelectedRow());
  SetFieldText(Description, task ? task->GetDescription() : CStr(text::EndOfTaskList));
}

int CPreparationEditor::GetSelectedRow() const {
  const std::vector<int> rows = list_->GetSelection();
  return rows.empty() ? -1 : rows.front();
}

int CPreparationEditor::RequireSelectedRow() {
  const int row = GetSelectedRow();
  if (row < 0) CMsgBox::Error(text::NoTaskRowSelected, this);
  return row;
}

void CPreparationEditor::OnAdd() {
  if (tasks_.GetCount() >= kMaxPreparationTasks) return CMsgBox::Error(text::TaskListFull, this);
  int row = tasks_.GetCount() == 0 ? 0 : RequireSelectedRow();
  if (row < 0) return;
  const CTaskBase* prototype = CTaskSelector(this, CPreparationOptions::GetPrototypes()).Choose();
  if (!prototype || !tasks_.InsertAt(prototype->Clone(&conditions_), row)) return;

  if (EditTask(row)) {
    row = SeparateGases(row);
    if (tasks_.GetCount() < kMaxPreparationTasks) row = EvacuateForLeakTest(row);
    ++row;
  } else {
    tasks_.RemoveAt(row);
  }
  ShowTasks(row);
}

void CPreparationEditor::OnEdit() {
  const int row = RequireSelectedRow();
  if (tasks_.GetAt(row) && EditTask(row)) ShowTasks(SeparateGases(row));
}

void CPreparationEditor::OnDelete() {
  const int row = RequireSelectedRow();
  if (!tasks_.GetAt(row)) return;
  if (const CStr reason = GetReasonToKeepTask(tasks_, row); !reason.IsEmpty()) return CMsgBox::Error(reason, this);
  tasks_.RemoveAt(row);
  SetModified(true);
  EvacuateForLeakTest(row);
  if (NeedsEvacuationForGasChange(tasks_, row)) InsertEvacuation(row);
  ShowTasks(row);
}

void CPreparationEditor::OnClear() {
  if (!CMsgBox().AskYesNo(text::ClearTaskListQuestion, this).IsYes()) return;
  tasks_.Clear();
  SetModified(true);
  ShowTasks(0);
}

bool CPreparationEditor::EditTask(int row) {
  ShowTasks(row);
  const STaskEditContext context{.parent = this,
                                 .editable = !HasData(conditions_),
                                 .maxTemperature = conditions_.GetMaxTaskTemperature(),
                                 .previous = tasks_.GetAt(row - 1),
                                 .next = tasks_.GetAt(row + 1)};
  if (!tasks_.GetAt(row)->Edit(context) || !context.editable) return false;
  SetModified(true);
  return true;
}

// The evacuation stays, with its defaults, when its dialog is cancelled.
void CPreparationEditor::InsertEvacuation(int row) {
  tasks_.InsertAt(CPreparationOptions::GetPrototypes().FindPrototype(ETaskType::Evacuation)->Clone(&conditions_), row);
  EditTask(row);
}

int CPreparationEditor::SeparateGases(int row) {
  if (tasks_.GetCount() >= kMaxPreparationTasks) return row;
  if (NeedsEvacuationForGasChange(tasks_, row)) InsertEvacuation(row++);
  if (NeedsEvacuationForGasChange(tasks_, row + 1)) InsertEvacuation(row + 1);
  return row;
}

int CPreparationEditor::EvacuateForLeakTest(int row) {
  const std::optional<int> missing = FindMissingLeakEvacuation(tasks_, row);
  if (missing) InsertEvacuation(*missing);
  return missing == row ? row + 1 : row;
}
