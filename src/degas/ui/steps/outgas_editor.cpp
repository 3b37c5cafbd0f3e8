// The editor of an outgas measurement step.

#include "degas/steps/outgas_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Name = 179, Option = 233, Gauge = 234, Duration = 235, DurationLabel = 236, DurationUnit = 237 };

const Template kOutgasForm{7049, L"Measure Outgas Rate", [] {
                             return Column{
                                 Rows{
                                     {Label{L"&Recording:"}, TextEdit{Name}.Chars(30)},
                                     NumberRow(L"&Measuring time:", Duration, DurationLabel, DurationUnit),
                                 },
                                 Check{Gauge, L"Measure with the &vacuum gauge"},
                                 Check{Option, L"Use the &second measurement method"},
                                 OkCancel{},
                             };
                           }};

}  // namespace

bool CScrDSGMeasureOutgasLeak::Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) {
  CDSGRecordingStepDialog dialog(parent, kOutgasForm, editable, *this, blocks, isNew);
  dialog.AddField<CKQTextEditField>(Name, &name, 0, input::kParagraphs);
  dialog.AddField<CKQCheckField>(Option, &option);
  dialog.AddField<CKQCheckField>(Gauge, &gauge);
  dialog.AddField<CKQNumericEditField>(Duration, &duration, DurationLabel, DurationUnit);
  return dialog.RunModal();
}
