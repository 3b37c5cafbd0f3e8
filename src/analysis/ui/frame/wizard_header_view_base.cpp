#include "analysis/ui/frame/wizard_header_view_base.h"

#include <QLabel>

#include "analysis/ui/frame/wizard_frame_base.h"
#include "texts/analysis.h"
#include "ui_framework/forms.h"

namespace {
constexpr int kSelectorChars = 20;
}

CWizardHeaderViewBase::CWizardHeaderViewBase(CWizardFrameBase& frame) : CKQView(&frame), frame_(frame) {
  auto* label = qobject_cast<QLabel*>(AddControl(form::Label{CStr(text::AnalysisViewLabel).Str()}, EPlace::Left));
  selector_ = AddResizableField<CKQComboBoxField>(form::Combo{kPageSelector}.Chars(kSelectorChars), EPlace::Left,
                                                  kPageSelector);
  label->setBuddy(GetControl(kPageSelector));
  for (int index = 0; index < frame.GetPageCount(); ++index)
    AddPageItem(frame.GetPageText(index), frame.GetPageId(index));
  selector_->On(EEventKind::SelectionChanged, [this] { OnPageChosen(); });
  InitView();
}

void CWizardHeaderViewBase::SelectPage(int id) { selector_->SelectItem(selector_->FindItemData(id)); }

void CWizardHeaderViewBase::AddPageItem(const CStr& text, int id) { selector_->AddItem(text, id); }

void CWizardHeaderViewBase::RemovePageItem(int index) { selector_->DeleteItem(index); }

void CWizardHeaderViewBase::OnPageChosen() {
  const int id = frame_.GetPageId(selector_->GetCurSel());
  if (id != CWizardFrameBase::kNoPage && id != frame_.GetCurrentPage()) frame_.ShowPage(id);
}
