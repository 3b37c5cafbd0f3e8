#include "foundation/format.h"
#include "samples/sample_log.h"
#include "texts/samples.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { LogText = 1017 };

const Template kLogEntryForm{
    1040, L"Add Log Entry", [] {
      return Column{Label{L"&Comment for the sample log:"}, TextEdit{LogText}.Chars(60), OkCancel{}};
    }};

}  // namespace

bool CSampleLog::PromptAndAddEntry(QWidget* parent) {
  CStr comment;
  CMessageFormDlg dialog(parent, kLogEntryForm);
  dialog.AddField<CKQTextEditField>(LogText, &comment);
  if (!dialog.RunModal() || comment.IsEmpty()) return false;
  AddEntry(LoadFormat(text::SampleLogComment) % comment);
  return true;
}
