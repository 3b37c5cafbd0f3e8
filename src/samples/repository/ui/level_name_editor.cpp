#include "samples/repository/ui/level_name_editor.h"

#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "platform/file_system.h"
#include "platform/ini_file.h"
#include "samples/repository/ui/repository_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using enum CLevelNameEditor::Control;

constexpr int kSettingSize = 128;

struct Setting {
  int control;
  const wchar_t* key;
};

constexpr Setting kTexts[] = {
    {Prompt1, L"Prompt1"},           {Prompt2, L"Prompt2"},           {Prompt3, L"Prompt3"},
    {Prompt4, L"Prompt4"},           {Parameter1, L"UserParameter1"}, {Parameter2, L"UserParameter2"},
    {Parameter3, L"UserParameter3"},
};
constexpr Setting kSwitches[] = {
    {Omit2, L"Omit2"},
    {Omit3, L"Omit3"},
    {Omit4, L"Omit4"},
    {OmitParameter1, L"OmitUserParam1"},
    {OmitParameter2, L"OmitUserParam2"},
    {OmitParameter3, L"OmitUserParam3"},
};

CStr ReadSetting(const Setting& setting) {
  return ReadProfileStringAt(GetSettingsFile(), EProfileSection::Private, setting.key, {}, kSettingSize);
}

Cells Omissible(const wchar_t* caption, int textId, int omitId) {
  return {Label{caption}, TextEdit{textId}, Check{omitId, L"Omit"}};
}

Element Levels() {
  return Group{L"Repository levels", Rows{{Label{L"&First level:"}, TextEdit{LevelName1}.Chars(30)},
                                          {Label{L"&Second level:"}, TextEdit{LevelName2}}}};
}

Element Prompts(bool withFourth) {
  std::vector<Cells> lines{{Label{L"Prompt &1:"}, TextEdit{Prompt1}, Gap{}},
                           Omissible(L"Prompt &2:", Prompt2, Omit2),
                           Omissible(L"Prompt &3:", Prompt3, Omit3)};
  if (withFourth) lines.push_back(Omissible(L"Prompt &4:", Prompt4, Omit4));
  return Group{L"Sample information", Rows(lines)};
}

Element Parameters() {
  return Group{L"User parameters", Rows{Omissible(L"&Parameter 1:", Parameter1, OmitParameter1),
                                        Omissible(L"P&arameter 2:", Parameter2, OmitParameter2),
                                        Omissible(L"Pa&rameter 3:", Parameter3, OmitParameter3)}};
}

const Template kShortForm{CLevelNameEditor::ShortForm, L"Level Names and Prompts", [] {
                            return Column{Levels(), Prompts(false), OkCancel{}};
                          }};
const Template kFullForm{CLevelNameEditor::FullForm, L"Level Names, Prompts and Parameters", [] {
                           return Column{Levels(), Prompts(true), Parameters(), OkCancel{}};
                         }};

}  // namespace

CLevelNameEditor::CLevelNameEditor(QWidget* parent, int templateId)
    : CMessageFormDlg(parent, templateId), map_(GetRepositoryRoot()) {
  static_assert(std::size(kSwitches) == kSwitchCount);
  const auto addText = [this](int id, const CStr& text) {
    AddField<CKQTextEditField>(id, nullptr, kSettingSize - 1)->SetText(text);
  };
  addText(LevelName1, map_.GetLevelName1());
  addText(LevelName2, map_.GetLevelName2());
  for (const Setting& setting : kTexts) {
    if (HasControl(setting.control)) addText(setting.control, ReadSetting(setting));
  }
  for (int index = 0; index < kSwitchCount; ++index) {
    const Setting& setting = kSwitches[index];
    if (!HasControl(setting.control)) continue;
    const CStr stored = ReadSetting(setting);
    omitted_[index] = stored.EqualsNoCase(L"Yes") || (stored.IsEmpty() && setting.control == Omit4);
    AddField<CKQCheckField>(setting.control, &omitted_[index]);
  }
}

bool CLevelNameEditor::CanAccept() {
  map_.SetLevelName1(FindField(LevelName1)->GetText());
  map_.SetLevelName2(FindField(LevelName2)->GetText());
  map_.Save();

  IniFile settings(GetSettingsFile().GetPath());
  const CStr section = GetSectionName(EProfileSection::Private);
  for (const Setting& setting : kTexts) {
    if (const CKQField* field = FindField(setting.control)) settings.Set(section, setting.key, field->GetText());
  }
  for (int index = 0; index < kSwitchCount; ++index) {
    const Setting& setting = kSwitches[index];
    if (FindField(setting.control)) settings.Set(section, setting.key, omitted_[index] ? L"Yes" : L"No");
  }
  if (!settings.Save()) CMsgBox::SystemError(LastFileError(), GetSettingsFile());
  return true;
}
