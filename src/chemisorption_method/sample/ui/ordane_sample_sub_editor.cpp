#include "chemisorption_method/sample/ui/ordane_sample_sub_editor.h"

#include "chemisorption_method/metals/ui/metal_table_editor.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/msg_box.h"
#include "samples/sample_log.h"
#include "samples/ui/show_new_data.h"
#include "texts/chem_sample.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/kqi_editor.h"

form::Element COrdaneSampleSubEditor::ButtonRow(bool withLog) {
  using namespace form;
  Cells buttons{Button{ActiveMetals, L"Acti&ve Metals..."},
                Button{ReplaceAll, L"Re&place All..."}.Tip(L"Take all settings from another sample or method")};
  if (withLog) buttons.push_back(Button{AddLogEntry, L"Add Lo&g Entry..."});
  buttons.push_back(Spring{});
  return Row(buttons);
}

COrdaneSampleSubEditor::COrdaneSampleSubEditor(CKQIEditor* editor, COrdaneSample& sample)
    : CSubEditor(editor),
      editor_(editor),
      sample_(sample),
      points_(sample.GetCollectedData(), [editor] { editor->ApplyCurrentLockState(); }) {
  AddField<CKQButtonField>(ActiveMetals, [this] { sample_.GetSampleInformation().OpenMetalTableEditor(editor_); });
  editor->RegisterLockControl(AddField<CKQButtonField>(ReplaceAll, [this] { TakeSettingsFromFile(); }),
                              sample_status::Complete | sample_status::Analyzing | sample_status::Entered);
  AddField<CKQButtonField>(AddLogEntry, [this] {
    if (sample_.GetSampleLog()->PromptAndAddEntry(editor_->GetWnd())) editor_->SetModified(true);
  })->Optional();
}

void COrdaneSampleSubEditor::TakeSettingsFromFile() {
  CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
  options.title = text::ReplaceAllTitle;
  options.okCaption = text::SelectorSelectButton;
  options.multiSelect = false;
  SFileListEntry folder = FolderOf(EFileCategory::Sample);
  CFileSelector selector(options, CFileSpec(L"*.SMP"), &folder, 0, {}, editor_->GetWnd());
  selector.AddFileTypeFilter(L"*.SMP");
  selector.AddFileTypeFilter(L"*.MTH");
  if (!selector.Run()) return;

  const CFileSpec path = selector.GetSelectedPath();
  if (!sample_.ReadMethodFrom(path)) return CMsgBox::SystemError(sample_.GetFileError(), path);
  ShowNewData(*editor_);
}

bool COrdaneSampleInfo::OpenMetalTableEditor(Editor* editor) {
  auto* window = editor ? editor->GetHostWindow<CContainer>() : nullptr;
  return window && window->OpenChild(editor, MetalTableEditor::kSampleForm,
                                     [this](CContainer* child) { new MetalTableEditor(child, metals_); });
}
