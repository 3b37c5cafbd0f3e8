#include "analysis/ui/setup/seq_view_handler.h"

#include "analysis/samples/sequence_port_values.h"
#include "analysis/ui/setup/analysis_edit_step_view.h"
#include "analysis/ui/setup/sequence_analysis_view.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "texts/analysis_setup.h"
#include "ui_framework/wizard/wizzard_handler.h"

namespace {

bool HoldsFile(const CAnalysisStepData& step, const CFileSpec& file) {
  for (int port = 0; port < step.GetPortCount(); ++port) {
    if (!step.GetPortFile(port).IsEmpty() && step.GetPortFile(port) == file) return true;
  }
  return false;
}

}  // namespace

void CSeqViewHandler::Reset() {
  RestoreEditedStep();
  edited_.reset();
  mode_ = EMode::List;
}

CKQFrameInterface* CSeqViewHandler::CreateSequencePage(CPanelHost* frame, const CInstConfigBase& config) {
  if (IsEditing()) return new CAnalysisEditStepView(frame, seqWizard_, edited_);
  return new CSequenceAnalysisView(frame, seqWizard_, *this, seqSteps_, config);
}

int CSeqViewHandler::GetSelectedStep() const {
  const auto* list = dynamic_cast<const CSequenceAnalysisView*>(seqWizard_.GetPageWindow());
  const int index = list ? list->GetSelectedStep() : -1;
  return index < std::ssize(seqSteps_) ? index : -1;
}

void CSeqViewHandler::AddStep() {
  BeginEdit(EMode::Add, static_cast<int>(seqSteps_.size()), std::make_shared<CAnalysisStepData>());
}

void CSeqViewHandler::InsertStep() {
  if (const int index = GetSelectedStep(); index >= 0)
    BeginEdit(EMode::Insert, index, std::make_shared<CAnalysisStepData>());
}

void CSeqViewHandler::EditStep() {
  const int index = GetSelectedStep();
  if (index < 0) return;
  unedited_ = seqSteps_[index];
  unedited_->ReleaseAll();
  seqSteps_[index] = std::make_shared<CAnalysisStepData>(*unedited_);
  BeginEdit(EMode::Edit, index, seqSteps_[index]);
}

void CSeqViewHandler::BeginEdit(EMode mode, int index, std::shared_ptr<CAnalysisStepData> step) {
  // A file that another step holds open could not even be looked at, and would be refused for the wrong reason.
  for (const auto& other : seqSteps_) other->ReleaseAll();
  mode_ = mode;
  index_ = index;
  edited_ = std::move(step);
  edited_->OpenAll(EAccessMode::Edit);
  PostRefresh();
}

void CSeqViewHandler::EndEdit() {
  edited_->ReleaseAll();
  Reset();
  for (const auto& step : seqSteps_) step->OpenAll(IsSequenceRunning() ? EAccessMode::Update : EAccessMode::Edit);
  PostRefresh();
}

bool CSeqViewHandler::CheckFilesUnique() const {
  for (int port = 0; port < edited_->GetPortCount(); ++port) {
    const CFileSpec file = edited_->GetPortFile(port);
    if (std::ranges::any_of(seqSteps_, [&](const auto& step) { return step != edited_ && HoldsFile(*step, file); })) {
      CMsgBox::Error(LoadFormat(text::SampleAssignedTwice) % file.GetFileName());
      return false;
    }
  }
  return true;
}

void CSeqViewHandler::AcceptEdit() {
  auto* editor = dynamic_cast<CAnalysisEditStepView*>(seqWizard_.GetPageWindow());
  if (!IsEditing() || !editor || !CheckFilesUnique() || !editor->Apply()) return;
  // Otherwise the list's older values would replace what the operator has just entered.
  for (int port = 0; port < edited_->GetPortCount(); ++port) {
    const auto sample = GetRowSample(*edited_, port);
    if (sample && editor->WasWeighed(port)) GetSequencePortValues()[port].TakeFrom(*sample);
  }
  if (mode_ != EMode::Edit) seqSteps_.insert(seqSteps_.begin() + std::min<int>(index_, seqSteps_.size()), edited_);
  unedited_.reset();
  EndEdit();
  if (IsSequenceRunning()) static_cast<void>(ApplySequencePortValues(seqSteps_));  // It tells the operator itself.
  seqWizard_.OnStateChanged();
}

bool CSeqViewHandler::CancelEdit() {
  auto* editor = dynamic_cast<CAnalysisEditStepView*>(seqWizard_.GetPageWindow());
  if (!IsEditing() || !editor || !editor->CanLeave()) return false;
  EndEdit();
  return true;
}

void CSeqViewHandler::RestoreEditedStep() {
  if (!unedited_) return;
  edited_->ReleaseAll();
  std::ranges::replace(seqSteps_, edited_, std::exchange(unedited_, nullptr));
}

void CSeqViewHandler::OnNext() { IsEditing() ? AcceptEdit() : seqWizard_.OnButton1(); }

void CSeqViewHandler::OnButton2() { CancelEdit(); }

void CSeqViewHandler::OnCancel() {
  RestoreEditedStep();
  seqWizard_.Navigate(wizard_button::Cancel);
}

void CSeqViewHandler::PostRefresh() {
  refresh_.Post([this] { seqWizard_.RefreshButtons(); });
}
