#include "analysis/ui/setup/sequence_analysis_view.h"

#include "analysis/samples/sequence_port_values.h"
#include "analysis/ui/setup/seq_view_handler.h"
#include "analysis/ui/setup/sequence_analysis_grid.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "instrument/config/inst_config_base.h"
#include "texts/analysis_setup.h"
#include "texts/grids.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/wizard/wizzard_handler.h"

namespace {

using namespace form;
using enum CSequenceAnalysisView::Control;

const Template kSequenceForm{
    CSequenceAnalysisView::kForm, L"Sequence", [] {
      return Column{
          Text{L"Each row is a port and each numbered column a step; an X marks the ports that the step uses. A port's "
               L"masses and free space hold for all of its steps."},
          Row{
              Grid{Steps}.Lines(11),
              Column{Button{AddStep, L"&Add Step"}, Button{InsertStep, L"&Insert Step"},
                     Button{EditStep, L"&Edit Step"}, Button{DeleteStep, L"&Delete Step"},
                     Button{ClearAll, L"C&lear All"}, Spring{}},
          }
              .Tall(0),
          Group{L"Samples of the selected step, by port", Memo{Summary}.ReadOnly().Lines(7)}.Tall(0),
          Row{Button{OpenSequence, L"&Open Sequence..."}, Button{SaveSequence, L"Sa&ve Sequence..."},
              Button{ReportButton, L"&Report After Analysis..."}.Hidden(), Spring{}},
          Spring{},
      };
    }};

}  // namespace

CSequenceAnalysisView::CSequenceAnalysisView(CPanelHost* frame, CWizzardHandler& wizard, CSeqViewHandler& handler,
                                             AnalysisSteps& steps, const CInstConfigBase& config)
    : CSetupView(frame, wizard, kSequenceForm),
      steps_(steps),
      filePattern_(GetStepListFile(config).WithFileName(L"*.SEQ")),
      grid_(new CSequenceAnalysisGrid(this, Steps, Summary, steps, handler.IsSequenceRunning())) {
  AddField<CKQButtonField>(AddStep, [&handler] { handler.AddStep(); });
  AddField<CKQButtonField>(InsertStep, [&handler] { handler.InsertStep(); });
  AddField<CKQButtonField>(EditStep, [&handler] { handler.EditStep(); });
  AddField<CKQButtonField>(DeleteStep, [this] { OnDeleteStep(); });
  AddField<CKQButtonField>(ClearAll, [this] { OnClearAll(); });
  AddField<CKQButtonField>(SaveSequence, [this] { OnSaveSequence(); });
  AddField<CKQButtonField>(OpenSequence, [this] { OnOpenSequence(); });
  InitView();
  // The commands for one step then have something to act on.
  if (!steps_.empty()) grid_->SetCurrentCell(0, grid_->GetDataColumnCount() - 1);
  UpdateButtons();
}

int CSequenceAnalysisView::GetSelectedStep() const { return grid_->GetSelectedStep(); }

bool CSequenceAnalysisView::CommitView() {
  CommitCurrentField();
  return !HasFieldError() && ApplySequencePortValues(steps_);
}

void CSequenceAnalysisView::UpdateButtons() {
  UpdateNextButton();
  for (const Control button : {InsertStep, EditStep, DeleteStep, ClearAll}) EnableField(button, !steps_.empty());
}

void CSequenceAnalysisView::OnStepsChanged() {
  UpdateControls();
  UpdateButtons();
  GetWizard().OnStateChanged();
}

void CSequenceAnalysisView::ReplaceSteps(AnalysisSteps steps) {
  for (const auto& step : std::exchange(steps_, std::move(steps))) step->ReleaseAll();
  ResetSequencePortValues();
  OnStepsChanged();
}

// A sequence that runs goes on behind a dialog, and replaces this page when it starts its next step.
bool CSequenceAnalysisView::Confirm(TextId question) {
  const QPointer alive(this);
  return CMsgBox().AskYesNo(question).IsYes() && alive;
}

void CSequenceAnalysisView::OnClearAll() {
  if (Confirm(text::ConfirmDeleteAllRows)) ReplaceSteps({});
}

void CSequenceAnalysisView::OnDeleteStep() {
  const int index = GetSelectedStep();
  if (index < 0 || index >= std::ssize(steps_)) return;
  const std::shared_ptr<CAnalysisStepData> step = steps_[index];
  std::erase(steps_, step);
  step->ReleaseAll();
  OnStepsChanged();
}

CFileSpec CSequenceAnalysisView::AskForFile(bool saving) {
  CFileSelectorOptions options = OpenOrSaveKind(saving);
  options.title = saving ? text::SaveSequenceTitle : text::OpenSequenceTitle;
  options.filePattern = filePattern_.GetFileName();
  options.multiSelect = false;
  CFileSelector selector(options, filePattern_, nullptr, 0, {}, window());
  const QPointer alive(this);
  return selector.Run() && alive ? CFileSpec(selector.GetSelectedPath()) : CFileSpec();
}

void CSequenceAnalysisView::OnSaveSequence() {
  // The file names only the samples, so the ports' values must be in those.
  if (!CommitView()) return;
  if (const CFileSpec file = AskForFile(true); !file.IsEmpty()) WriteStepList(steps_, file);
}

void CSequenceAnalysisView::OnOpenSequence() {
  if (!steps_.empty() && !Confirm(text::ConfirmReplaceSequence)) return;
  const CFileSpec file = AskForFile(false);
  if (file.IsEmpty()) return;
  AnalysisSteps steps;
  if (!ReadStepList(steps, file) || steps.empty())
    return CMsgBox::Error(LoadFormat(text::NoSequenceInFile) % file.GetPath());
  ReplaceSteps(std::move(steps));
}
