#include "ui_framework/files/file_list_selector.h"

#include <algorithm>
#include <climits>
#include <ranges>

#include "ui_framework/fields/check_field.h"
#include "ui_framework/lists/list_ctrl_field.h"

CSelectedFilesCtrl::CSelectedFilesCtrl(std::vector<CStr>* paths, CKQBaseView* view, int listId)
    : CKQFancyListCtrl(view, listId), paths_(*paths) {}

void CSelectedFilesCtrl::Refill() {
  ResetContent();
  for (const CStr& path : paths_) GetListField()->AddItem(path);
  SelectOnly(0, 1);
}

void CSelectedFilesCtrl::SelectOnly(int first, int count) {
  CKQFancyListField& list = *GetListField();
  list.SelectItem(-1, false);
  for (int index = first; index < std::min(first + count, list.GetCount()); ++index) list.SelectItem(index);
  list.EnsureVisible(first);
}

void CSelectedFilesCtrl::AddFiles(const std::vector<CStr>& paths) {
  const std::vector<int> selection = GetListField()->GetSelection();
  const int position = selection.empty() ? 0 : selection.front();
  paths_.insert(paths_.begin() + position, paths.begin(), paths.end());
  Refill();
  SelectOnly(position, static_cast<int>(paths.size()));
}

void CSelectedFilesCtrl::RemoveItems(const std::vector<int>& indices) {
  for (const int index : std::views::reverse(indices)) {
    if (index >= 0 && index < std::ssize(paths_)) paths_.erase(paths_.begin() + index);
  }
  Refill();
}

bool CSelectedFilesCtrl::OnMoveEntry(EMoveKey key, int index) {
  const int target = key == EMoveKey::Up ? index - 1 : index + 1;
  if (std::min(index, target) < 0 || std::max(index, target) >= std::ssize(paths_)) return false;
  std::swap(paths_[index], paths_[target]);
  for (const int moved : {index, target}) GetListField()->SetItemText(moved, paths_[moved]);
  SelectOnly(target, 1);
  GetView()->SetModified(true);
  return true;
}

CFileListSelector::CFileListSelector(const CFileSelectorOptions& options, std::vector<CStr>* paths, bool* flag,
                                     int statusMask, const CFileSpec& initialPath, SFileListEntry* directory, int limit,
                                     QWidget* parent)
    : CFileSelector(options, initialPath, directory, statusMask, {}, parent),
      paths_(*paths),
      initialPaths_(*paths),
      flag_(limit < 0 ? flag : nullptr),
      limit_(limit),
      selected_(new CSelectedFilesCtrl(paths, this, SelectedFiles)) {
  ShowField(SelectionPane);
  // The result is the list alone, to which a description adds nothing.
  ShowField(SecondText, false);
  ShowField(SecondTextLabel, false);
  GetOkField()->SetText(L"OK");
  selected_->GetListField()->SetAutoNotify(false);
  selected_->Refill();
  AddField<CKQButtonField>(AddFiles, [this] { AddSelected(); });
  AddField<CKQButtonField>(RemoveFiles, [this] { RemoveSelected(); });
  ShowField(ListOption, flag_ != nullptr);
  if (flag_) {
    AddField<CKQCheckField>(ListOption, flag_)->On(EEventKind::ButtonClicked, [this] {
      changed_ = true;
      UpdateButtons();
    });
  }
}

bool CFileListSelector::InitView() {
  const bool ok = CFileSelector::InitView();
  UpdateButtons();
  return ok;
}

// A new order is a change, too.
void CFileListSelector::SetModified(bool modified) {
  CFileSelector::SetModified(modified);
  changed_ = changed_ || paths_ != initialPaths_;
  UpdateOkButton();
}

void CFileListSelector::AddListRow(const CFileSelectorItem& item) {
  if (std::ranges::find(paths_, GetFolder() + item.fileName) == paths_.end()) CFileSelector::AddListRow(item);
}

void CFileListSelector::UpdateOkButton() { GetOkField()->Enable(changed_ && !HasFieldError()); }

int CFileListSelector::Room() const {
  return limit_ < 0 ? INT_MAX : std::max(limit_ - static_cast<int>(paths_.size()), 0);
}

void CFileListSelector::AddSelected() {
  std::vector<int> rows = GetList()->GetSelection();
  if (std::ssize(rows) > Room()) rows.resize(Room());
  if (rows.empty()) return;
  selected_->AddFiles(PathsOfRows(rows));
  AfterChange();
}

void CFileListSelector::RemoveSelected() {
  const std::vector<int> selection = selected_->GetListField()->GetSelection();
  if (selection.empty()) return;
  selected_->RemoveItems(selection);
  AfterChange();
}

void CFileListSelector::AfterChange() {
  changed_ = true;
  Refresh();
  UpdateButtons();
}

void CFileListSelector::UpdateButtons() {
  const bool listUsed = !flag_ || !*flag_;
  EnableField(FileList, listUsed);
  EnableField(SelectedFiles, listUsed);
  EnableField(AddFiles, listUsed && Room() > 0);
  EnableField(RemoveFiles, listUsed && !paths_.empty());
  UpdateOkButton();
}
