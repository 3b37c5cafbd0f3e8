#include "python_reports/ui/udr_scripts_sub_editor.h"

#include "foundation/msg_box.h"
#include "platform/file_system.h"
#include "python_reports/script_file.h"
#include "python_reports/ui/udr_script_editor.h"
#include "texts/python_reports.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"

namespace {

TextId ComplaintAbout(SScriptFile::EResult result) {
  switch (result) {
    case SScriptFile::EResult::NoText:
      return text::ScriptFileHasNoText;
    case SScriptFile::EResult::ReadButNotAscii:
      return text::ScriptFileNotAscii;
    case SScriptFile::EResult::BigEndian:
      return text::ScriptFileBigEndian;
    case SScriptFile::EResult::TooLarge:
      return text::ScriptFileTooLarge;
    default:
      return TextId::None;
  }
}

/// Tells the user of whatever is wrong with the chosen file.
SScriptFile AskForScript(const CStr& caption, QWidget* parent) {
  CFileSelectorOptions options = ExistingFileKind();
  options.title = caption;
  CFileLocations* const locations = CFileLocations::Get();
  SFileListEntry* const folder = locations ? &locations->GetSpecialFolder(ESpecialFolder::UserScript) : nullptr;
  CFileSelector selector(options, L"*.PY", folder, 0, {}, parent);
  selector.AddFileTypeFilters({EFileType::Python, EFileType::PythonWindowed}, text::PythonScripts);
  if (!selector.Run()) return {};

  SScriptFile file = ReadScriptFile(selector.GetSelectedPath());
  if (file.result == SScriptFile::EResult::Unreadable)
    CMsgBox::SystemError(LastFileError(), selector.GetSelectedPath());
  else
    CMsgBox::Error(ComplaintAbout(file.result), parent);
  return file;
}

}  // namespace

form::Element CUDRScriptsSubEditor::Layout() {
  using namespace form;
  return Group{L"Scripts",
               Row{ListBox{List}.Lines(6), Column{Button{Add, L"&Add..."}, Button{Replace, L"&Replace..."},
                                                  Button{Edit, L"&Edit..."}, Button{Delete, L"&Delete"}, Spring{}}}};
}

CUDRScriptsSubEditor::CUDRScriptsSubEditor(std::shared_ptr<CUDRScripts> scripts, UDRConfigs slots, CKQBaseView* view,
                                           CUDRScriptsChangeNotify& notify)
    : CSubEditor(view),
      scripts_(std::move(scripts)),
      slots_(std::move(slots)),
      notify_(notify),
      list_(AddField<CKQListBoxField>(List)) {
  list_->SetAutoNotify(false);
  list_->On(EEventKind::ItemActivated, [this] { OnEdit(); });
  AddField<CKQButtonField>(Add, [this] { OnAdd(); });
  AddField<CKQButtonField>(Replace, [this] { OnReplace(); });
  AddField<CKQButtonField>(Edit, [this] { OnEdit(); });
  AddField<CKQButtonField>(Delete, [this] { OnDelete(); });
  for (CKQField* field : GetFields()) ForwardToEditor(field, true, true);
}

void CUDRScriptsSubEditor::Refresh() {
  const int selected = list_->GetCurSel();
  list_->ResetContent();
  for (const CUDRScripts::SEntry& script : scripts_->GetEntries()) list_->AddItem(script.name, script.id);
  const int last = list_->GetCount() - 1;
  list_->SetCurSel(selected >= 0 && selected < last ? selected : last);

  for (const Control button : {Replace, Edit, Delete}) FindField(button)->Enable(last >= 0);
  FindField(Add)->Enable(!scripts_->IsFull());
}

int32_t CUDRScriptsSubEditor::GetSelectedId() const { return std::max(list_->GetItemData(list_->GetCurSel()), -1); }

void CUDRScriptsSubEditor::NotifyChanged(int32_t scriptId) {
  Refresh();
  GetView()->SetModified(true);
  notify_.OnScriptsChanged(scriptId);
}

void CUDRScriptsSubEditor::OnAdd() {
  if (scripts_->IsFull()) return;
  if (const int32_t id = ImportScript(text::AddScriptTitle, CUDRScripts::kNone)) NotifyChanged(id);
}

void CUDRScriptsSubEditor::OnReplace() {
  const int32_t oldId = GetSelectedId();
  if (!scripts_->Contains(oldId)) return;
  const CStr name = scripts_->GetName(oldId);
  const int32_t newId = ImportScript(text::ReplaceScriptTitle, oldId);
  if (newId == CUDRScripts::kNone) return;
  scripts_->SetName(newId, name);
  Repoint(oldId, newId);
  NotifyChanged(newId);
}

void CUDRScriptsSubEditor::OnEdit() {
  if (scripts_->Contains(GetSelectedId())) EditScript(GetSelectedId());
}

void CUDRScriptsSubEditor::OnDelete() {
  const int32_t id = GetSelectedId();
  if (!scripts_->Remove(id)) return;
  Repoint(id, CUDRScripts::kNone);
  NotifyChanged(CUDRScripts::kNone);
}

int32_t CUDRScriptsSubEditor::ImportScript(const CStr& caption, int32_t replacedId) {
  const SScriptFile file = AskForScript(caption, GetView()->GetWnd());
  if (!file.IsAccepted()) return CUDRScripts::kNone;
  scripts_->Remove(replacedId);
  return scripts_->Add(file.name, file.text);
}

void CUDRScriptsSubEditor::EditScript(int32_t scriptId) {
  CStr name = scripts_->GetName(scriptId);
  CStr text = scripts_->GetText(scriptId);
  if (!CUDRScriptEditor(GetView()->GetWnd(), &name, &text).RunModal()) return;

  text = WithStoredLineBreaks(text);
  if (name.Trim() == scripts_->GetName(scriptId) && text == scripts_->GetText(scriptId)) return;
  scripts_->SetName(scriptId, name);
  scripts_->SetText(scriptId, text);
  NotifyChanged(scriptId);
}

void CUDRScriptsSubEditor::Repoint(int32_t from, int32_t to) {
  for (const auto& slot : slots_)
    if (slot->scriptId == from) slot->ChooseScript(to);
}
