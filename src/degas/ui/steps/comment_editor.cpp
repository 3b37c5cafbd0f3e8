// The editor of a comment step.

#include "degas/steps/comment_step.h"
#include "degas/ui/steps/step_dialog.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Comment = 163 };

const Template kCommentForm{7030, L"Comment", [] {
                              return Column{
                                  Rows{{Label{L"&Comment:"}, TextEdit{Comment}.Chars(50)}},
                                  OkCancel{},
                              };
                            }};

}  // namespace

bool CScrDSGCommentStep::Edit(QWidget* parent, bool editable, CScrRecordBlockList*, bool) {
  CDSGStepDialog dialog(parent, kCommentForm, editable, *this);
  dialog.AddField<CKQTextEditField>(Comment, &text_, 0, input::kParagraphs);
  return dialog.RunModal();
}
