#include "analysis/ui/frame/wizard_frame_base.h"

#include "analysis/ui/frame/wizard_header_view_base.h"
#include "ui_framework/activity/instrument_controller.h"
#include "ui_framework/wizard/wizzard_handler.h"
#include "ui_framework/wizard/wizzard_view.h"

bool CWizardFrameBase::AddPage(const CStr& text, int id, bool followsWizard) {
  if (std::ranges::count(pages_, id, &SPage::id) > 0) return false;
  pages_.push_back({id, text, followsWizard});
  if (header_) header_->AddPageItem(text, id);
  return true;
}

bool CWizardFrameBase::RemovePage(int id) {
  const auto page = std::ranges::find(pages_, id, &SPage::id);
  if (page == pages_.end()) return false;
  if (header_) header_->RemovePageItem(static_cast<int>(page - pages_.begin()));
  pages_.erase(page);
  return true;
}

CStr CWizardFrameBase::GetPageText(int index) const {
  if (pages_.empty()) return {};
  return pages_[GetPageId(index) == kNoPage ? 0 : index].text;
}

int CWizardFrameBase::GetPageId(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[index].id : kNoPage;
}

void CWizardFrameBase::SetPageHeader(CWizardHeaderViewBase* header) {
  header_ = header;
  SetHeader(header);
}

void CWizardFrameBase::ShowPage(int id) {
  currentPage_ = id;
  CWizzardHandler* wizard = GetController() ? GetController()->GetWizard() : nullptr;
  if (!header_ || !wizard) return;

  const auto page = std::ranges::find(pages_, id, &SPage::id);
  const bool followsWizard = page == pages_.end() || page->followsWizard;
  header_->SelectPage(id);
  CWizzardView& view = *wizard->GetOrCreatePageView(*this);
  view.SetFollowsState(followsWizard);
  if (!followsWizard) view.ShowPage(CreatePageView(id));
  wizard->RefreshButtons();
}
