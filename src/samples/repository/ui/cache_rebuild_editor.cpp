#include "samples/repository/ui/cache_rebuild_editor.h"

#include <cerrno>

#include "foundation/msg_box.h"
#include "foundation/storage/attribute_directory.h"
#include "foundation/storage/file_manager.h"
#include "texts/repository.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/forms.h"

using namespace form;

// clang-format off
const Template CCacheRebuildEditor::kForm{1123, L"Rebuild File List", [] { return Column{
    Text{L"Choose the folder whose sample files are to be read again."},
    Rows(ChoiceRows()),
    OkCancel{},
}; }};
// clang-format on

CCacheRebuildEditor::CCacheRebuildEditor(QWidget* parent, const CStr& user, const CStr& auditText)
    : CRepositoryDialog(parent, kForm), user_(user), auditText_(auditText) {}

void CCacheRebuildEditor::OnCategorySelected() {
  CRepositoryDialog::OnCategorySelected();
  GetOkField()->Enable(subcategories_->GetCount() > 0);
}

bool CCacheRebuildEditor::CanAccept() {
  if (!CMsgBox().AskYesNo(text::RepositoryConfirmRebuild, this).IsYes()) return true;
  const int subcategory = subcategories_->GetItemData(subcategories_->GetCurSel());
  const CFileSpec folder = map_.GetFolderPath(categories_->GetCurSel(), subcategory);
  CFAttrDirectory* cache = CFileLocations::Get()->GetFileManager().GetAttrCache(folder);
  if (!cache) {
    CMsgBox::SystemError(ENOENT, folder);
    return true;
  }
  cache->Rebuild();
  WriteAudit(auditText_ + CStr(LoadFormat(text::RepositoryRebuiltAudit) % user_));
  return true;
}
