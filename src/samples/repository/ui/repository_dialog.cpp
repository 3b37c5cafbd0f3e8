#include "samples/repository/ui/repository_dialog.h"

#include "foundation/msg_box.h"
#include "foundation/storage/storage_hooks.h"
#include "texts/repository.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/files/file_locations.h"

CFileSpec GetRepositoryRoot() {
  return CRepositoryMap::RootIn(CFileLocations::Get()->GetSpecialFolder(ESpecialFolder::Repository).GetFolderText());
}

CRepositoryDialog::CRepositoryDialog(QWidget* parent, int templateId)
    : CMessageFormDlg(parent, templateId),
      map_(GetRepositoryRoot()),
      categories_(AddField<CKQComboBoxField>(Categories)),
      subcategories_(AddField<CKQComboBoxField>(Subcategories)) {
  categories_->On(EEventKind::SelectionChanged, [this] { OnCategorySelected(); });
}

std::vector<form::Cells> CRepositoryDialog::ChoiceRows() {
  using namespace form;
  constexpr int kChars = 24;
  return {{Label{CategoryLabel, L"Category:"}, Combo{Categories}.Chars(kChars).Wide()},
          {Label{SubcategoryLabel, L"Subcategory:"}, Combo{Subcategories}.Chars(kChars).Wide()}};
}

void CRepositoryDialog::WriteAudit(const CStr& line) {
  if (const auto& write = GetStorageHooks().writeAuditLine) write(line);
}

bool CRepositoryDialog::InitView() {
  const bool ok = CMessageFormDlg::InitView();
  if (map_.IsValid()) {
    SetFieldText(CategoryLabel, map_.GetLevelName1() + L":");
    SetFieldText(SubcategoryLabel, map_.GetLevelName2() + L":");
  }
  for (const CRepositoryMap::CTopLevel& top : map_.GetTopLevels()) categories_->AddItem(top.Label);

  SFileListEntry& samples = FolderOf(EFileCategory::Sample);
  int category = 0;
  int subcategory = 0;
  if (!map_.FindPathIndices(samples.GetFolderText(), category, subcategory)) {
    CMsgBox::Error(text::RepositoryFolderUnknown, parentWidget());
    const CFileSpec fallback = map_.GetRootFolder() + CRepositoryMap::GetDefaultSubPath() + L"/";
    if (fallback.DirectoryExists()) samples.SetFolder(fallback.GetDirectory());
  }
  categories_->SetCurSel(category);
  OnCategorySelected();
  if (const int item = subcategories_->FindItemData(subcategory); item >= 0) subcategories_->SetCurSel(item);
  return ok;
}

void CRepositoryDialog::OnCategorySelected() {
  subcategories_->ResetContent();
  const auto& entries = map_.GetTopLevels()[categories_->GetCurSel()].FileMaps;
  for (int index = 0; index < entries.GetCount(); ++index) {
    if (!entries[index].Label.IsEmpty()) subcategories_->AddItem(entries[index].Label, index);
  }
  subcategories_->Enable(subcategories_->GetCount() > 0);
  subcategories_->SetCurSel(0);
}
