#include "instrument/ui/comm_inst_init_dialog.h"

#include "foundation/format.h"
#include "shell/main_frame.h"
#include "texts/unit_startup.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;
using enum CCommInstInitDialog::Control;

const Template kProgressForm{1036, L"Starting Unit", [] {
                               return Column{
                                   Rows{
                                       {Label{L"Boot block:"}, Value{BootVersion}.Chars(40)},
                                       {Label{L"Firmware:"}, Value{FirmwareVersion}},
                                   },
                                   Separator{},
                                   Text{Activity}.Lines(3),
                                   Buttons{Button{CancelButton, L"Cancel"}},
                               };
                             }};

}  // namespace

CCommInstInitDialog::CCommInstInitDialog(const CStr& unitName, std::function<void()> onCancel)
    : CKQFormDialog(GetMainFrame(), kProgressForm), onCancel_(std::move(onCancel)) {
  SetTitle(LoadFormat(text::UnitStartTitle) % unitName);
}

void CCommInstInitDialog::KeepLineSizes() {
  for (const Control line : {BootVersion, FirmwareVersion, Activity}) {
    if (QWidget* field = GetControl(line)) field->setFixedSize(field->size());
  }
}

bool CCommInstInitDialog::CanCancel() {
  onCancel_();
  return true;
}
