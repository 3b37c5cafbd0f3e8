#include "samples/repository/ui/repository_add_editor.h"

#include "foundation/msg_box.h"
#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/file_manager.h"
#include "platform/file_system.h"
#include "texts/repository.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

constexpr int kNameLength = 17;
constexpr int kCategoryNameLabel = 1136;
constexpr int kSubcategoryNameLabel = 1138;

CStr NameIn(const CKQField* field) { return field->GetText().Trim(); }

}  // namespace

// clang-format off
const Template CRepositoryAddEditor::kForm{1120, L"Add to Repository", [] { return Column{
    Group{L"Present entries", Rows(ChoiceRows())},
    Group{L"New entry", Rows{
        {Label{kCategoryNameLabel, L"Category:"}, TextEdit{CategoryName}},
        {Label{kSubcategoryNameLabel, L"Subcategory:"}, TextEdit{SubcategoryName}},
        NumberRow(L"First &sequence number:", SequenceNumber, SequenceLabel),
    }},
    OkCancel{},
}; }};
// clang-format on

CRepositoryAddEditor::CRepositoryAddEditor(QWidget* parent)
    : CRepositoryDialog(parent, kForm),
      categoryName_(AddField<CKQTextEditField>(CategoryName, nullptr, kNameLength)),
      subcategoryName_(AddField<CKQTextEditField>(SubcategoryName, nullptr, kNameLength)) {
  AddField<CKQNumericEditField>(SequenceNumber, &sequenceNumber_, SequenceLabel);
  for (CKQField* name : {categoryName_, subcategoryName_}) {
    name->On(EEventKind::TextChanged, [this] { UpdateOkButton(); });
  }
}

bool CRepositoryAddEditor::InitView() {
  const bool ok = CRepositoryDialog::InitView();
  if (map_.IsValid()) {
    SetFieldText(kCategoryNameLabel, map_.GetLevelName1() + L":");
    SetFieldText(kSubcategoryNameLabel, map_.GetLevelName2() + L":");
  }
  return ok;
}

void CRepositoryAddEditor::OnCategorySelected() {
  CRepositoryDialog::OnCategorySelected();
  categoryName_->SetText(categories_->GetItemText(categories_->GetCurSel()));
  UpdateOkButton();
}

void CRepositoryAddEditor::ClearFieldError(CKQField* field) {
  CRepositoryDialog::ClearFieldError(field);
  UpdateOkButton();
}

void CRepositoryAddEditor::UpdateOkButton() {
  const CStr category = NameIn(categoryName_);
  const CStr subcategory = NameIn(subcategoryName_);
  const bool isNew = !category.IsEmpty() && !subcategory.IsEmpty() && !map_.HasLabels(category, subcategory);
  GetOkField()->Enable(isNew && !HasFieldError());
}

bool CRepositoryAddEditor::CanAccept() {
  // The beginning of a category's label stands for that category.
  int category = categories_->SelectString(NameIn(categoryName_));
  const bool isNew = category == CKQListBoxBase::kNoSelection;
  const CStr label1 = isNew ? NameIn(categoryName_) : map_.GetTopLevels()[category].Label;
  const CStr label2 = NameIn(subcategoryName_);
  if (map_.HasLabels(label1, label2)) {
    CMsgBox::Error(LoadFormat(text::RepositoryLabelTaken) % label2, this);
    return true;
  }

  CStr folder1 = isNew ? CStr() : map_.GetTopLevels()[category].FolderName;
  CStr folder2;
  const CStr summary = MakeFormat(L"%s %s %s %s") % map_.GetLevelName1() % label1 % map_.GetLevelName2() % label2;
  if (!map_.IsValid() || !CreateFolder(map_.NewRepositoryFolder(folder1, folder2))) {
    CMsgBox::Error(LoadFormat(text::RepositoryAddFailed) % summary, this);
    return true;
  }
  if (isNew) category = map_.AddTopLevel(folder1, label1);
  if (map_.AddFileMap(category, folder2, label2) != CRepositoryMap::kRefused && map_.Save()) {
    WriteAudit(LoadFormat(text::RepositoryAddedAudit) % summary);
  }
  return true;
}

bool CRepositoryAddEditor::CreateFolder(const CFileSpec& folder) {
  CFileManager& manager = CFileLocations::Get()->GetFileManager();
  if (!MakeFolders(folder.GetDirectory()) || !manager.EnsureDirectory(folder)) return false;
  manager.GetAttrCache(folder)->SetSequenceNumber(static_cast<std::int32_t>(sequenceNumber_.GetValue()));
  return true;
}
