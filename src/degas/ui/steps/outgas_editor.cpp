// The editor of an outgas measurement step.

#include "degas/steps/outgas_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "foundation/msg_box.h"
#include "texts/degas_steps.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Name = 179, Option = 233, Gauge = 234, Duration = 235, DurationLabel = 236, DurationUnit = 237 };

const Template kOutgasForm{7049, L"Measure Outgas Rate",
                           Column{
                               Rows{
                                   {Label{L"&Recording:"}, TextEdit{Name}.Chars(30)},
                                   NumberRow(L"&Measuring time:", Duration, DurationLabel, DurationUnit),
                               },
                               Check{Gauge, L"Measure with the &vacuum gauge"},
                               Check{Option, L"Use the &second measurement method"},
                               OkCancel{},
                           }};

/// Takes the step's recording back while it is edited, and confirms only a recording that agrees with the others of
/// its name.
class COutgasDialog final : public CDSGStepDialog {
 public:
  COutgasDialog(QWidget* parent, bool editable, CScrDSGMeasureOutgasLeak& step, CScrRecordBlockList* blocks, bool isNew)
      : CDSGStepDialog(parent, kOutgasForm, editable, step), step_(step), blocks_(blocks), isNew_(isNew) {
    if (blocks_ && !isNew_) step_.ReleaseBlocks(*blocks_);
  }

 protected:
  bool CanAccept() override {
    if (blocks_ && !step_.CheckBlocks(*blocks_)) {
      CMsgBox::Error(text::DsgRecordingDiffers, this);
      return false;
    }
    if (blocks_) step_.RegisterBlocks(*blocks_);
    return true;
  }

  bool CanCancel() override {
    CDSGStepDialog::CanCancel();
    if (blocks_ && !isNew_) step_.RegisterBlocks(*blocks_);
    return true;
  }

 private:
  CScrDSGMeasureOutgasLeak& step_;
  CScrRecordBlockList* blocks_;
  bool isNew_;
};

}  // namespace

bool CScrDSGMeasureOutgasLeak::Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) {
  COutgasDialog dialog(parent, editable, *this, blocks, isNew);
  dialog.AddField<CKQTextEditField>(Name, &name, 0, input::kParagraphs);
  dialog.AddField<CKQCheckField>(Option, &option);
  dialog.AddField<CKQCheckField>(Gauge, &gauge);
  dialog.AddField<CKQNumericEditField>(Duration, &duration, DurationLabel, DurationUnit);
  return dialog.RunModal();
}
