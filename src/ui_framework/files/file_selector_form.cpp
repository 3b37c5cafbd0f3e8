// The file selector's own form: the data files of one folder, as the file manager lists them.

#include <QLineEdit>
#include <algorithm>
#include <numeric>

#include "foundation/msg_box.h"
#include "foundation/storage/file_manager.h"
#include "platform/user_locale.h"
#include "texts/file_selector.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/files/dir_select_edit_field.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/lists/list_ctrl_field.h"

namespace {

using namespace form;
using Id = CFileSelector::Control;

constexpr int kSecondTextLength = 51;
constexpr int kLongTextLength = 4096;

enum SortKey { ByName = 1, ByDescription, ByTime, ByStatus, ByCreator, ByOrigin };

struct ListColumn {
  TextId heading;
  int widthChars;
};

/// By sort key.
constexpr ListColumn kColumns[] = {
    {text::SelectorNameColumn, 13},  {text::SelectorDescriptionColumn, 25}, {text::SelectorDateColumn, 18},
    {text::SelectorStatusColumn, 8}, {text::SelectorCreatorColumn, 10},     {text::SelectorOriginColumn, 25},
};

CStr ColumnText(const CFileSelectorItem& item, int key) {
  switch (key) {
    case ByName:
      return item.fileName;
    case ByDescription:
      return item.description;
    case ByTime:
      return FormatUserDate(item.time) + L" " + FormatUserTime(item.time);
    case ByStatus:
      return GetStatusText(item.status);
    case ByCreator:
      return item.creator;
    case ByOrigin:
      return item.origin;
    default:
      return {};
  }
}

const CFileSelectorItem& ItemOf(const void* data) { return *static_cast<const CFileSelectorItem*>(data); }

}  // namespace

// clang-format off
const Template kFileSelectorForm{1021, L"Select Files", [] { return Column{
    Rows{
        {Label{Id::FolderLabel, L"F&older:"}, TextEdit{Id::Folder}},
        {Label{Id::FileNameLabel, L"File &name:"}, TextEdit{Id::FileName}},
        {Label{Id::SecondTextLabel, L"&Description:"}, TextEdit{Id::SecondText}},
        {Label{Id::StatusLabel, L"&Status:"}, Combo{Id::Status}.Chars(16)},
        {Label{Id::ChoiceLabel, L"O&ption:"}, Combo{Id::Choice}.Chars(30)},
    },
    Radio{Id::FirstLocation, L"&User's files"},
    Radio{Id::SecondLocation, L"De&veloper's files"},
    ListCtrl{Id::FileList}.Chars(82).Lines(11),
    Pane{Id::SelectionPane, Column{
        Row{Label{L"Se&lected files (Ctrl+Up and Ctrl+Down change their order):"}, Spring{},
            Button{Id::AddFiles, L"&Add"}, Button{Id::RemoveFiles, L"&Remove"}},
        ListBox{Id::SelectedFiles}.MultiSelect().Lines(6),
        Check{Id::ListOption, L"Do not use a list of &files"},
    }}.Hidden(),
    Memo{Id::LongText}.Lines(3),
    Buttons{Button{ProgramOkButton, L"OK"}.Default(), Button{CancelButton, L"Cancel"}},
}; }};
// clang-format on

int CompareFileSelectorItems(const CFileSelectorItem& first, const CFileSelectorItem& second, int column) {
  if (column < 0) return CompareFileSelectorItems(second, first, -column);
  if (column == ByTime) return (first.time > second.time) - (first.time < second.time);
  if (column == ByStatus) return first.status - second.status;
  return ColumnText(first, column).Compare(ColumnText(second, column));
}

void CFileSelector::CreateFields() {
  const auto offered = [this](bool wanted, std::initializer_list<int> controls) {
    for (const int id : controls) ShowField(id, wanted);
    return wanted;
  };
  if (CKQButtonField* ok = GetOkField(); ok && !options_.okCaption.IsEmpty()) ok->SetText(options_.okCaption);
  if (offered(options_.hasNameField, {FileName, FileNameLabel})) {
    nameField_ = AddField<CKQTextEditField>(FileName, &fileName_, 0, input::kDefaultText);
    nameField_->On(EEventKind::ValueCommitted, [this] { OnNameCommitted(); });
  }
  if (offered(options_.hasFolderField, {Folder, FolderLabel})) {
    folderField_ = AddField<CKQDirSelectEditField>(Folder, &typedFolder_);
    folderField_->On(EEventKind::ValueCommitted, [this] { OnFolderChanged(); });
  }
  if (offered(options_.hasChoiceField, {Choice, ChoiceLabel})) {
    choiceField_ = AddField<CKQComboBoxTypedField<int>>(Choice, &choice_);
  }
  if (offered(options_.hasStatusFilter, {Status, StatusLabel})) CreateStatusCombo();
  if (offered(options_.hasSecondText, {SecondText, SecondTextLabel})) {
    AddField<CKQTextEditField>(SecondText, &secondText_, kSecondTextLength);
  }
  if (offered(options_.hasLocationRadio, {FirstLocation, SecondLocation})) {
    AddField<CKQRadioField>(FirstLocation, SecondLocation, &location_);
  }
  if (offered(options_.hasLongText, {LongText})) {
    AddField<CKQTextEditField>(LongText, &longText_, kLongTextLength, input::kParagraphs | input::kAllowEmpty);
  }
  CreateList();

  // Enter applies a pattern or a folder even while the default button is disabled.
  for (const int id : {FileName, Folder}) {
    if (auto* edit = qobject_cast<QLineEdit*>(GetControl(id))) {
      connect(edit, &QLineEdit::returnPressed, this, [this] { CommitCurrentField(); });
    }
  }
}

void CFileSelector::CreateStatusCombo() {
  statusField_ = AddField<CKQComboBoxField>(Status);
  for (const SFileStatusEntry& row : GetStatusTable()) {
    if (row.bit == 0 || filter_.AcceptsStatus(row.bit)) {
      statusField_->AddItem(row.text, row.bit);
    } else {
      filter_.exclusions.push_back({attribute::Status, CStr::FromInt(row.bit)});
    }
  }
  const int remembered = directory_ ? statusField_->FindItemData(directory_->status) : CKQListBoxBase::kNoSelection;
  statusField_->SetCurSel(remembered >= 0 ? remembered : statusField_->FindItemData(0));
  statusFilter_ = remembered >= 0 ? directory_->status : 0;
  statusField_->On(EEventKind::SelectionChanged, [this] { OnStatusChanged(); });
}

void CFileSelector::CreateList() {
  columns_ = {ByName, ByDescription, ByTime};
  if (statusField_) columns_.push_back(ByStatus);
  if (options_.showText4) columns_.push_back(ByCreator);
  if (options_.showText5) columns_.push_back(ByOrigin);

  list_ = AddField<CKQListCtrlField>(FileList, options_.multiSelect, [this](const void* a, const void* b, int key) {
    const int column = columns_[std::abs(key) - 1];
    return CompareFileSelectorItems(ItemOf(a), ItemOf(b), key < 0 ? -column : column);
  });
  const int sortColumn = directory_ ? directory_->sortColumn : 0;
  list_->SetSortColumn(sortColumn >= 0 && sortColumn < std::ssize(columns_) ? sortColumn : 0);
  list_->SetSortAscending(!directory_ || directory_->sortAscending);
  list_->On(EEventKind::SelectionChanged, [this] { OnListSelChange(); });
  list_->On(EEventKind::ItemActivated, [this] { OnListActivate(); });
}

bool CFileSelector::InitView() {
  const bool ok = CKQFormDialog::InitView();
  if (!list_) return ok;
  for (int position = 0; const int key : columns_) {
    list_->InsertColumnChars(position++, kColumns[key - 1].heading, kColumns[key - 1].widthChars);
  }
  Refresh();
  if (!initialPath_.HasWildcards() && !list_->GetSelection().empty()) OnListSelChange();
  if (!GetCurrentField()) SetCurrentField(list_);
  return ok;
}

void CFileSelector::ClearFieldError(CKQField* field) {
  CKQFormDialog::ClearFieldError(field);
  if (list_) UpdateOkButton();
}

void CFileSelector::Refresh() {
  if (!list_ || !list_->GetWnd()) return;
  FileSelectorItems items;
  if (CFileLocations* locations = CFileLocations::Get()) {
    locations->GetFileManager().QueryDirectory(CFileSpec(folder_), items, filter_.inclusions, filter_.exclusions);
  }
  items.swap(items_);  // The old items outlive the rows that point to them.
  if (folderField_) folderField_->UpdateControl();
  FillList();
}

bool CFileSelector::IsListed(const CFileSelectorItem& item) const {
  if (statusField_) {
    const bool wanted = statusFilter_ != 0 ? item.status == statusFilter_ : filter_.AcceptsStatus(item.status);
    if (!wanted || item.status == CFileSelectorItem::kNoStatus) return false;
  }
  return CFileSpec(item.fileName).MatchesWildcard(types_.GetCurrentPattern());
}

void CFileSelector::FillList() {
  const bool wasFiring = list_->SetFlagReturnOld(false);
  list_->DeleteAllItems();
  for (const CFileSelectorItem& item : items_) {
    if (IsListed(item)) AddListRow(item);
  }
  list_->Sort();
  list_->SetFlagReturnOld(wasFiring);
  UpdateOkButton();
}

void CFileSelector::AddListRow(const CFileSelectorItem& item) {
  std::vector<CStr> texts;
  for (const int key : columns_) texts.push_back(ColumnText(item, key));
  const int row = list_->AddRow(texts, &item);
  if (item.selected || item.fileName == fileName_) list_->SelectRow(row);
}

std::vector<CStr> CFileSelector::PathsOfRows(const std::vector<int>& rows) const {
  std::vector<CStr> paths;
  for (const int row : rows) paths.push_back(folder_ + list_->GetItemText(row));
  return paths;
}

void CFileSelector::ShowFileName(const CStr& name) {
  fileName_ = name;
  if (nameField_) nameField_->UpdateControl();
}

void CFileSelector::OnListSelChange() {
  selectAll_ = false;
  if (const std::vector<int> rows = list_->GetSelection(); !rows.empty()) {
    ShowFileName(rows.size() == 1 ? list_->GetItemText(rows.front()) : types_.GetCurrentPattern());
  }
  UpdateOkButton();
}

void CFileSelector::OnListActivate() {
  if (list_->GetSelection().empty()) return OnListSelChange();
  OnOK();
}

void CFileSelector::OnNameCommitted() {
  CFileSpec typed(CStr(fileName_).Trim());
  if (!typed.GetDirectory().IsEmpty()) {
    typed.MakeAbsolute(CFileSpec(folder_));
    if (folderField_) folderField_->SetPath(typed.GetDirectory());
    ShowFileName(typed.GetFileName());
    if (!typed.DirectoryExists()) return;
    SetFolder(typed);
  }
  if (typed.HasWildcards()) types_.SetCurrentPattern(typed.GetFileName());
  FillList();
}

void CFileSelector::OnFolderChanged() { SetFolder(CFileSpec(typedFolder_)); }

void CFileSelector::OnStatusChanged() {
  statusFilter_ = statusField_->GetItemData(statusField_->GetCurSel());
  if (directory_) directory_->status = statusFilter_;
  FillList();
}

CFileSpec CFileSelector::TypedPath() const {
  CFileSpec path(folder_ + CStr(fileName_).Trim());
  if (path.GetExtension().IsEmpty()) path.SetExtension(types_.GetCurrentExtension());
  return path;
}

void CFileSelector::UpdateOkButton() {
  const bool chosen =
      !list_->GetSelection().empty() || (selectAll_ && list_->GetItemCount() > 0) || TypedPath().Exists();
  if (CKQButtonField* ok = GetOkField()) ok->Enable(chosen && !HasFieldError());
}

void CFileSelector::RememberListState() {
  if (!directory_) return;
  directory_->sortColumn = list_->GetSortColumn();
  directory_->sortAscending = list_->IsSortAscending();
  directory_->SetFolder(folder_);
}

bool CFileSelector::CanAccept() {
  const CFileSpec typed = TypedPath();
  if (nameField_ && nameField_->HasFocus() && typed.HasWildcards()) return false;  // The name served as a filter.

  std::vector<int> rows = list_->GetSelection();
  if (rows.empty() && selectAll_) {
    rows.resize(list_->GetItemCount());
    std::iota(rows.begin(), rows.end(), 0);
  } else if (!typed.HasWildcards()) {
    rows.clear();
  }
  if (rows.empty() && !CheckTypedFile(typed)) return false;

  chosen_ = rows.empty() ? std::vector{typed.GetPath()} : PathsOfRows(rows);
  secondText_.Trim();
  RememberListState();
  return true;
}

bool CFileSelector::CheckTypedFile(const CFileSpec& path) {
  const auto refuse = [this](TextId message, const CStr& subject) {
    CMsgBox::Error(LoadFormat(message) % subject, this);
    return false;
  };
  if (!path.IsFile()) return false;
  if (!path.Exists()) return !options_.mustExist || refuse(text::SelectorFileMissing, path.GetPath());
  if (!statusField_) return true;

  const SFileIdentity file = SFileIdentity::Read(path);
  if (!file.readable) return refuse(text::SelectorNoAttributes, path.GetFileName());
  const int status = file.Status().value_or(0);
  return filter_.AcceptsStatus(status) ||
         refuse(status == kStatusNoAnalysis ? text::SelectorNotAnalyzed : text::SelectorWrongStatus,
                path.GetFileName());
}
