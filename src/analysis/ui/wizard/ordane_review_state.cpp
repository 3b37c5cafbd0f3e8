#include "analysis/ui/wizard/ordane_review_state.h"

#include "analysis/samples/analysis_samples_data.h"
#include "analysis/ui/frame/wizard_header.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "manual_control/live_graph/ordane_analysis_state_view.h"
#include "ui_framework/activity/instrument_controller.h"

namespace {
constexpr std::uint16_t kStateVersion = 1;
}

COrdaneReviewState::COrdaneReviewState(CWizzardState& owner, CWizardHeader* header,
                                       std::shared_ptr<CAnalysisSamplesData> samples)
    : CWizzardState(&owner), header_(header), samples_(std::move(samples)) {}

CWizardHeader* COrdaneReviewState::GetHeader() const { return header_; }

void COrdaneReviewState::SetHeader(CWizardHeader* header) {
  if (header_) header_->ClearState();
  header_ = header;
  RegisterWithHeader();
}

void COrdaneReviewState::RegisterWithHeader() {
  if (header_) header_->SetState(GetOperations(), samples_);
}

void COrdaneReviewState::Enter() {
  samples_->ReleaseAll();
  samples_->OpenAll(EAccessMode::Read);
  RegisterWithHeader();
  CWizzardState::Enter();
}

void COrdaneReviewState::Leave() {
  SetHeader(nullptr);
  samples_->ReleaseAll();
  CWizzardState::Leave();
}

CKQFrameInterface* COrdaneReviewState::CreateView(CInstrumentSystemFrame& frame) {
  auto* view = new COrdaneAnalysisStateView(&frame, *this, frame.GetController()->GetUnit().GetUnitNumber());
  if (header_) header_->SetReviewView(&view->GetGraph());
  return view;
}

int COrdaneReviewState::GetPortCount() const { return samples_->GetPortCount(); }

CollectedData* COrdaneReviewState::GetCollectedData(int port) {
  const auto sample = GetRowSample(*samples_, port);
  return sample ? &sample->GetCollectedData() : nullptr;
}

void COrdaneReviewState::ReadState(ByteReader& in) {
  if (in.U16() != kStateVersion) in.Fail();
}

void COrdaneReviewState::WriteState(ByteWriter& out) const { out.U16(kStateVersion); }

COrdaneAnalysisState::~COrdaneAnalysisState() {
  if (CWizardHeader* header = GetHeader()) header->ClearState();
}

void COrdaneAnalysisState::OnButton2() {
  if (CWizardHeader* header = GetHeader()) header->OnCancelCommand();
}
