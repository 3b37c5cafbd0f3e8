#include "gasads_reports/pores/ui/imported_pore_data_dialog.h"

#include <QClipboard>
#include <QGuiApplication>
#include <sstream>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "gasads_reports/pores/imported_pore_data.h"
#include "gasads_reports/pores/imported_pore_data_parser.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "shell/file_subsystem.h"
#include "texts/collected_data.h"
#include "texts/file_selector.h"
#include "texts/pore_data.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using Dialog = CImportedPoreDataDialog;

constexpr int kPrefixForm = 12834;
constexpr int kPrefix = 12834;

const Template kImportedPoreDataForm{
    Dialog::kTemplateId, L"Imported Pore Data", [] {
      return Column{
          Label{L"Data &sets:"},
          Row{ListBox{Dialog::Sets}.MultiSelect().Chars(40).Lines(10),
              Column{Button{Dialog::Import, L"&Import..."}, Button{Dialog::Delete, L"&Delete"}, Spring{}}},
          OkCancel{},
      };
    }};

const Template kPrefixDialogForm{
    kPrefixForm, L"Name of the Pasted Data", [] {
      return Column{Text{L"The pasted data sets are named after this text, followed by \" : \" and their own name."},
                    Rows{{Label{L"&Name:"}, TextEdit{kPrefix}.Chars(30)}}, OkCancel{}};
    }};

SFileListEntry* SampleFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Sample) : nullptr;
}

}  // namespace

CImportedPoreDataDialog::CImportedPoreDataDialog(CImportedPoreDataSetList& list, QWidget* parent)
    : CKQFormDialog(parent, kImportedPoreDataForm),
      list_(list),
      sets_(AddField<CKQListBoxField>(Sets)),
      import_(AddField<CKQButtonField>(Import, [this] { OnImport(); })),
      delete_(AddField<CKQButtonField>(Delete, [this] { OnDelete(); })) {
  sets_->SetAutoNotify(false);
  sets_->On(EEventKind::SelectionChanged, [this] { UpdateButtons(); });
}

void CImportedPoreDataDialog::OnInitDialog() {
  CKQFormDialog::OnInitDialog();
  Refresh();
}

void CImportedPoreDataDialog::Refresh() {
  sets_->ResetContent();
  for (const CImportedPoreDataSet& set : list_) sets_->AddString(set.GetName());
  if (!list_.empty()) sets_->SetCurSel(0);
  UpdateButtons();
}

void CImportedPoreDataDialog::UpdateButtons() {
  import_->Enable(!list_.IsFull());
  delete_->Enable(!sets_->GetSelection().empty());
}

void CImportedPoreDataDialog::OnImport() {
  CFileSelectorOptions options = ExistingFileKind();
  options.title = text::SelectorOpenTitle;
  CFileSelector selector(options, CFileSpec(L"*.TXT"), SampleFolder(), 0, {}, this);
  selector.AddFileTypeFilter(EFileType::Text);
  if (!selector.Run()) return;
  ImportFile(selector.GetSelectedPath());
}

void CImportedPoreDataDialog::ImportFile(const CStr& path) {
  if (const std::optional<Bytes> bytes = ReadWholeFile(path)) {
    // The parser reads 8-bit text; a file saved as UTF-8 or UTF-16, "cm³/g" in it, reads the same.
    std::istringstream in{ToWindows1252(DecodeText(*bytes))};
    CStr report;
    const EPoreImportStatus status = CImportedPoreDataParser().Parse(in, list_, report, path);
    if (status != EPoreImportStatus::Last || !report.IsEmpty()) CMsgBox::Error(report, this);
  } else {
    CMsgBox::Error(LoadFormat(text::PoreImportFileCannotOpen) % path, this);
  }
  Refresh();
}

void CImportedPoreDataDialog::OnDelete() {
  for (int index = static_cast<int>(list_.size()); index-- > 0;) {
    if (sets_->IsSelected(index)) list_.erase(list_.begin() + index);
  }
  Refresh();
}

bool CImportedPoreDataSetList::Edit(CKQBaseView* owner) {
  PushSnapshot();
  const bool accepted = CImportedPoreDataDialog(*this, owner ? owner->GetWnd() : nullptr).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}

bool CImportedPoreDataSetList::PasteFromClipboard(QWidget* owner) {
  const QString clipboard = QGuiApplication::clipboard()->text();
  CStr report;
  bool success = false;
  const size_t before = size();
  if (clipboard.isEmpty()) {
    report = CStr(text::PoreImportNoClipboardText);
  } else {
    std::istringstream in(CStr(clipboard).GetAnsi());
    success = CIntrusaParser().Parse(in, *this, report, CStr(text::ImportSourceClipboard)) == EPoreImportStatus::Last;
  }
  if (!success || !report.IsEmpty()) CMsgBox::Error(report, owner);
  if (!success) return false;

  CStr prefix;
  CKQFormDialog dialog(owner, kPrefixDialogForm);
  dialog.AddField<CKQTextEditField>(kPrefix, &prefix);
  if (dialog.RunModal()) {
    for (size_t i = before; i < size(); ++i) at(i).SetName(prefix + L" : " + at(i).GetName());
  }
  return true;
}
