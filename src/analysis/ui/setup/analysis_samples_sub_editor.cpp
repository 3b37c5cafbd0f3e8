#include "analysis/ui/setup/analysis_samples_sub_editor.h"

#include "analysis/samples/sample_windows.h"
#include "analysis/samples/scheduled_test_info.h"
#include "foundation/msg_box.h"
#include "samples/sample_information_base.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "shell/main_frame.h"
#include "texts/analysis_setup.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"

using namespace port_control;

namespace {

constexpr int kMaxLabelLength = 51;
constexpr int kOperatorField = 2;

bool HaveSameMasses(const CSampleMass& a, const CSampleMass& b) {
  return a.GetSampleMass() == b.GetSampleMass() && a.GetTubeMass() == b.GetTubeMass();
}

}  // namespace

CAnalysisSamplesSubEditor::CAnalysisSamplesSubEditor(CKQBaseView* view, std::shared_ptr<CAnalysisSamplesData> table,
                                                     bool withMasses, SubsetType methodType)
    : CSubEditor(view), table_(std::move(table)), rows_(table_->GetPortCount()), methodName_(text::ChooseMethodEntry) {
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    CreateRow(port, withMasses);
    table_->OpenPort(port, EAccessMode::Edit);
  }
  if (view->HasControl(Method)) {
    methodCombo_ = AddField<CMethodCombo>(Method, &methodName_, methodType);
    methodCombo_->On(EEventKind::SelectionChanged, [this] { OnMethodChosen(); });
  }
}

CAnalysisSamplesSubEditor::~CAnalysisSamplesSubEditor() {
  if (!GetMainFrame()) return;
  for (CContainer* window : GetMainFrame()->GetDocWindows()) window->RemoveObserver(this);
}

void CAnalysisSamplesSubEditor::CreateRow(int port, bool withMasses) {
  using Editor = CAnalysisSamplesSubEditor;
  SRow& row = rows_[port];
  for (const auto& [first, action] : {std::pair{FirstNew, &Editor::NewSample},
                                      {FirstBrowse, &Editor::BrowsePort},
                                      {FirstOpen, &Editor::OpenSample},
                                      {FirstRemove, &Editor::RemovePort}}) {
    if (GetView()->HasControl(first + port))
      AddField<CKQButtonField>(first + port, std::bind_front(action, this, port));
  }
  if (GetView()->HasControl(FirstFile + port)) AddField<CKQStaticField>(FirstFile + port);
  if (GetView()->HasControl(FirstLabel + port))
    AddRowField(port, AddField<CKQTextEditField>(FirstLabel + port, &row.label, kMaxLabelLength));
  if (!withMasses) return;
  row.massEditor = new CMassFieldsSubEditor(GetView(), &row.mass,
                                            {.sampleMass = FirstSampleMass + port,
                                             .density = FirstDensity + port,
                                             .tubeMass = FirstTubeMass + port,
                                             .totalMass = FirstTotalMass + port});
  for (const int first : {FirstSampleMass, FirstDensity, FirstTubeMass, FirstTotalMass}) {
    if (CKQField* field = GetView()->FindField(first + port)) AddRowField(port, field);
  }
}

// Between the samples and the rows.

void CAnalysisSamplesSubEditor::RefreshAll() {
  for (int port = 0; port < table_->GetPortCount(); ++port) RefreshRow(port);
}

void CAnalysisSamplesSubEditor::RefreshRow(int port) {
  SRow& row = rows_.at(port);
  const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
  if (row.shown.lock() != sample) row.weighed = false;
  row.shown = sample;
  row.label = sample ? sample->GetLabel() : CStr();
  row.mass = sample ? sample->GetSampleInformation().Mass : CSampleMass();
  if (row.massEditor) row.massEditor->Refresh();
  if (CKQField* file = FindField(FirstFile + port))
    file->SetText(table_->GetPortFile(port).GetCompactPath(kSamplePathLength));
  for (CKQField* field : row.sampleFields) field->UpdateControl();
  WatchWindow(port);
  UpdateButtons(port);
}

CContainer* CAnalysisSamplesSubEditor::WatchWindow(int port) {
  CContainer* window = rows_[port].window = FindRowWindow(port);
  if (window) window->AddObserver(this);
  return window;
}

CContainer* CAnalysisSamplesSubEditor::FindRowWindow(int port) const {
  const CFileSpec& pending = rows_[port].pendingNewFile;
  return pending.IsEmpty() ? table_->FindPortWindow(port) : FindSampleWindow(pending);
}

void CAnalysisSamplesSubEditor::UpdateButtons(int port) {
  const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
  const bool free = !FindRowWindow(port);
  for (const auto& [first, enabled] : {std::pair{FirstNew, free},
                                       {FirstBrowse, free},
                                       {FirstOpen, sample != nullptr},
                                       {FirstRemove, free && !table_->GetPortFile(port).IsEmpty()}}) {
    if (CKQField* button = FindField(first + port)) button->Enable(enabled);
  }
  // What is typed for a sample that cannot be saved would never reach the analysis.
  const bool editable = free && sample && sample->GetAccessMode() != EAccessMode::Scratch;
  for (CKQField* field : rows_[port].sampleFields) field->Enable(editable);
}

void CAnalysisSamplesSubEditor::ShowPort(int port, bool show) {
  for (const int first : {FirstNew, FirstBrowse, FirstOpen, FirstRemove, FirstFile}) {
    if (CKQField* field = FindField(first + port)) field->Show(show);
  }
  for (CKQField* field : rows_.at(port).sampleFields) field->Show(show);
}

void CAnalysisSamplesSubEditor::CommitAll() {
  for (int port = 0; port < table_->GetPortCount(); ++port) CommitRow(port);
}

void CAnalysisSamplesSubEditor::CommitRow(int port) {
  SRow& row = rows_.at(port);
  const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
  // While the sample has a window, that holds the newer values.
  if (!sample || sample != row.shown.lock() || FindRowWindow(port)) return;
  for (CKQField* field : row.sampleFields) {
    if (field->IsModified() && !field->HasError()) field->ValidateOnLeave();
  }
  row.weighed |= StoreRow(port, *sample);
}

bool CAnalysisSamplesSubEditor::StoreRow(int port, CSampleBase& sample) {
  const SRow& row = rows_[port];
  sample.SetLabel(row.label);
  return !HaveSameMasses(std::exchange(sample.GetSampleInformation().Mass, row.mass), row.mass);
}

bool CAnalysisSamplesSubEditor::ValidateRow(int port) {
  if (std::ranges::any_of(rows_[port].sampleFields, &CKQField::HasError)) return false;
  CommitRow(port);
  return true;
}

bool CAnalysisSamplesSubEditor::CloseWindowsAndSave() {
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    // A window that saves under another name may leave a successor.
    while (CContainer* window = WatchWindow(port)) {
      if (!window->CloseFrame(true)) return false;
    }
  }
  CommitAll();
  return table_->SaveAll();
}

void CAnalysisSamplesSubEditor::ShowSampleInfo(const CSampleBase& sample) {
  const CSampleInformationBase& information = sample.GetSampleInformation();
  const auto show = [this](int id, const CStr& text) {
    if (GetView()->HasControl(id)) GetView()->SetFieldText(id, text);
  };
  show(Comment, information.Comment);
  show(Operator, information.GetFieldValue(kOperatorField));
  const auto* test = dynamic_cast<const ScheduledTestInfo*>(&information);
  show(TestCount, test ? CStr::FromInt(test->GetCount()) : CStr());
  show(SchedulePrompt, test && test->GetSchedulePrompt() ? CStr(text::ScheduledTestAsksFirst) : CStr(L" "));
}

// The commands.

void CAnalysisSamplesSubEditor::NewSample(int port) {
  RemovePort(port);
  CContainer* window = GetMainFrame() ? GetMainFrame()->NewDocument(table_->GetDefaultSubsetType()) : nullptr;
  if (!window) return;
  rows_[port].pendingNewFile = window->GetSubset()->GetFileSpec();
  RefreshRow(port);
}

void CAnalysisSamplesSubEditor::BrowsePort(int port) {
  const bool several = std::ranges::all_of(rows_, &CFileSpec::IsEmpty, &SRow::pendingNewFile);
  CommitAll();
  if (!table_->BrowseForPort(port, several)) return;
  ShowNewlyAssigned();
}

void CAnalysisSamplesSubEditor::ShowNewlyAssigned() {
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    const bool assigned = table_->TakeNewlyAssigned(port);
    const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
    // A file that was refused may have cost the port its former sample.
    if (assigned || !sample) RefreshRow(port);
    if (!assigned || !sample) continue;
    OnPortChanged(port);
    ShowSampleInfo(*sample);
  }
  GetView()->OnDataChanged();
}

void CAnalysisSamplesSubEditor::OpenSample(int port) {
  if (!table_->FindPortWindow(port)) {
    // Saved first, because closing the window without saving goes back to the file.
    if (!table_->GetPortSample(port) || !ValidateRow(port) || !table_->SavePort(port)) return;
  }
  table_->OpenPortWindow(port);
  RefreshRow(port);
  GetView()->OnDataChanged();
}

void CAnalysisSamplesSubEditor::RemovePort(int port) {
  table_->ReleasePort(port);
  table_->SetPortSample(port, nullptr);
  RefreshRow(port);
  OnPortChanged(port);
  GetView()->OnDataChanged();
}

void CAnalysisSamplesSubEditor::OnMethodChosen() {
  CFileSpec methodFile;
  if (!methodCombo_->GetSelectedFile(methodFile, true)) return;
  // The samples take their names and numbers from the stored defaults, not from changes the operator may yet drop.
  CFileLocations* files = CFileLocations::Get();
  for (const CFileSpec& defaults :
       {files->GetOpenSubsetPath(table_->GetDefaultSubsetType()), files->GetOpenSubsetPath(0)}) {
    if (!defaults.IsEmpty() && GetMainFrame() && !GetMainFrame()->SettleUnsavedChanges(defaults)) return;
  }
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    if (!MakeSampleFromMethod(port, methodFile)) break;
  }
  ShowNewlyAssigned();
}

bool CAnalysisSamplesSubEditor::MakeSampleFromMethod(int port, const CFileSpec& methodFile) {
  RemovePort(port);
  CFileSpec file = CFileLocations::Get()->GetOpenSubsetPath(table_->GetDefaultSubsetType());
  file.SetDirectory(FolderOf(EFileCategory::Sample).GetFolderText());
  PrepareMethodFile(file, methodFile);
  if (!table_->AssignFile(port, file, false, true)) return true;
  const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
  if (sample->LoadFromTemplate(methodFile, false)) return table_->SavePort(port);
  CMsgBox::SystemError(sample->GetFileError(), file);
  return false;
}

// What happens in the samples' windows.

void CAnalysisSamplesSubEditor::AssignPending(int port, CFileSpec file) {
  rows_[port].pendingNewFile.Clear();
  rows_[port].pendingAssignment.Clear();
  if (file.Exists()) table_->AssignFile(port, file, true, true);
  RefreshRow(port);
}

void CAnalysisSamplesSubEditor::OnContainerSaved(CContainer* window) {
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    const SRow& row = rows_[port];
    if (row.window != window || !row.pendingAssignment.IsEmpty()) continue;
    row.pendingNewFile.IsEmpty() ? RefreshRow(port) : AssignPending(port, row.pendingNewFile);
  }
  ShowNewlyAssigned();
}

void CAnalysisSamplesSubEditor::OnContainerDestroyed(CContainer* window) {
  for (int port = 0; port < table_->GetPortCount(); ++port) {
    SRow& row = rows_[port];
    if (row.window != window) continue;
    if (!row.pendingAssignment.IsEmpty()) {
      AssignPending(port, row.pendingAssignment);
      continue;
    }
    row.pendingNewFile.Clear();
    // A window that was opened from the File menu has saved a sample of its own.
    const std::shared_ptr<CSampleBase> sample = table_->GetPortSample(port);
    if (sample && sample.get() != window->GetSubset()) sample->ReadFrom(CFileSpec());
    RefreshRow(port);
  }
  ShowNewlyAssigned();
}

void CAnalysisSamplesSubEditor::OnSampleWritten(const CFileSpec& sampleFile, const CFileSpec& writtenFile) {
  // Saving as a method, or as another kind of file, makes nothing that could be analyzed.
  if (writtenFile == sampleFile || !writtenFile.HasSameExtension(sampleFile)) return;
  for (SRow& row : rows_) {
    if (row.window && row.window == FindSampleWindow(sampleFile)) row.pendingAssignment = writtenFile;
  }
}
