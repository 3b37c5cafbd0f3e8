#pragma once

#include "ui_framework/views/kqi_editor.h"

class CSampleInformationBase;
class NewSampleIDControl;

/// Edits what new samples start from: how they are named, and the prompts and values of their user fields. Its form
/// holds `SampleNamingGroup` and `SamplePromptRows` (sample_forms.h), or a part of their controls.
class SampleIDEditor : public CKQIEditor {
 public:
  SampleIDEditor(int templateId, NewSampleIDControl* control, CSampleInformationBase* information, CEditorHost* host);

 private:
  void AddNamingFields(NewSampleIDControl& control);
  void AddUserFields(CSampleInformationBase& information);
};
