// The basic editors: one page on which the parts of the method are chosen as files.

#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "chemisorption_method/sample/ui/ordane_sample_sub_editor.h"
#include "report_model/ui/report_options_file_combo.h"
#include "samples/degas/degas_cond.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "samples/ui/sample_id_editor.h"
#include "samples/ui/smp_info_editor_base.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using namespace sample_control;

enum Control { DegasLabel = 11782, Degas = 11783, ConditionsLabel = 11784, Conditions = 11785, Reports = 11789 };

Element BasicLayout(Cells top, bool withLog) {
  top.push_back(SampleMassGroup());
  top.push_back(Rows{
      {Label{DegasLabel, L"Degas conditions:"}, Combo{Degas}.Wide()},
      {Label{ConditionsLabel, L"A&nalysis conditions:"}, Combo{Conditions}.Wide()},
      {Label{L"Report opt&ions:"}, Combo{Reports}.Wide()},
  });
  top.push_back(COrdaneSampleSubEditor::ButtonRow(withLog));
  top.push_back(Spring{});
  return Column(top);
}

Cells UserFieldRow(int prompt, int value) { return {Label{prompt, L""}, TextEdit{value}}; }

const Template kBasicSampleForm{14034, L"Sample", [] {
                                  return BasicLayout({Rows{{Label{L"&Method:"}, Combo{Method}.Chars(40).Wide()},
                                                           UserFieldRow(Prompt1, Value1),
                                                           UserFieldRow(Prompt2, Value2)}},
                                                     true);
                                }};

const Template kBasicMethodForm{
    14038, L"Method", [] {
      return BasicLayout({SampleNamingGroup(true), Rows{UserFieldRow(Prompt1, Value1), UserFieldRow(Prompt2, Value2)}},
                         false);
    }};

const Template kBasicDefaultForm{14036, L"Default Method", [] {
                                   return BasicLayout(
                                       {SampleNamingGroup(false),
                                        Rows{
                                            {Label{L"Prompt"}, Label{L"Value in new samples"}, Gap{}},
                                            {Edit{Prompt1}.Chars(16), TextEdit{Value1}, Gap{}},
                                            {Edit{Prompt2}.Chars(16), TextEdit{Value2}, Check{Omit2, L"Omit"}},
                                        }},
                                       false);
                                 }};

/// Binds the buttons and the choices of files.
void AttachMethodParts(CKQIEditor* editor, COrdaneSample& sample) {
  new COrdaneSampleSubEditor(editor, sample);
  if (sample.ShowsDegasConditions()) {
    sample.GetDegasConditions().CreateSimpleEditor(editor, Degas, DegasLabel);
  } else {
    editor->ShowField(Degas, false);
    editor->ShowField(DegasLabel, false);
  }
  CreateNoviceReportsSubEditor(sample.GetReportOptions(), editor, Reports);
  sample.GetAnalysisConditions().CreateNoviceSubEditor(editor, Conditions, ConditionsLabel);
  editor->InitView();
}

class COrdaneBasicSampleEditor : public SmpInfoEditorBase {
 public:
  COrdaneBasicSampleEditor(int templateId, CEditorHost* host, COrdaneSample& sample)
      : SmpInfoEditorBase(templateId, &sample.GetSampleInformation(), host) {
    AttachMethodParts(this, sample);
    ApplyCurrentLockState();
  }
};

class COrdaneBasicMethodEditor final : public COrdaneBasicSampleEditor {
 public:
  COrdaneBasicMethodEditor(CEditorHost* host, COrdaneSample& method)
      : COrdaneBasicSampleEditor(kBasicMethodForm, host, method) {
    method.GetInfoRef().AttachToForm(this);
    InitView();
  }
};

class COrdaneBasicDefaultEditor final : public SampleIDEditor {
 public:
  COrdaneBasicDefaultEditor(CEditorHost* host, COrdaneSample& defaults)
      : SampleIDEditor(kBasicDefaultForm, &defaults.GetInfoRef(), &defaults.GetSampleInformation(), host) {
    new CMassFieldsSubEditor(this, &defaults.GetSampleInformation().Mass);
    AttachMethodParts(this, defaults);
  }
};

}  // namespace

bool COrdaneSample::SimpleEdit(CContainer* window) {
  if (!window) return false;
  switch (variant_) {
    case EVariant::Sample:
      (new COrdaneBasicSampleEditor(kBasicSampleForm, window, *this))->SaveSnapshot();
      break;
    case EVariant::Method:
      (new COrdaneBasicMethodEditor(window, *this))->SaveSnapshot();
      break;
    case EVariant::Default:
      (new COrdaneBasicDefaultEditor(window, *this))->SaveSnapshot();
      break;
  }
  return true;
}
