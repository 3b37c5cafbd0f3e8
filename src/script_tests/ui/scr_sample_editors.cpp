// The editors of a script test: its information, its conditions with the steps, its report options with the report
// list, the page of the simple editor that holds all three, and the choice of the reports to make.

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_error.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/write_failure.h"
#include "samples/sample_log.h"
#include "samples/ui/sample_forms.h"
#include "samples/ui/smp_info_editor_base.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/rpt_list_editor.h"
#include "script_tests/ui/step_editor.h"
#include "shell/file_subsystem.h"
#include "texts/file_selector.h"
#include "texts/script_tests.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace {

using namespace form;
using namespace sample_control;

enum Control {
  Prefix = 504,
  PrefixLabel = 503,
  ConditionsTitle = 1500,
  ConditionsChoice = 1501,
  ReportOptionsTitle = 1512,
  ReportOptionsChoice = 1513,
  Load = 1661,
  AddReportsOfFile = 1662,
  SaveAs = 1663,
  AddLogEntry = 1664,
  AskBeforeRun = 1669,
  Count = 1670,
  CountLabel = 1671,
  SelectedReports = 2233,
};

constexpr int kSimpleForm = 1050;
constexpr int kInformationForm = 1051;
constexpr int kConditionsForm = 1052;
constexpr int kReportOptionsForm = 1054;
constexpr int kSelectionForm = 2232;

Element StepsPanel() {
  using namespace step_control;
  return Column{
      Row{ListBox{StepList}.Lines(12).Chars(40).Monospace().Wide(),
          Column{Button{StepInsert, L"&Insert..."}, Button{StepEdit, L"&Edit..."}, Button{StepCopy, L"&Copy"},
                 Button{StepDelete, L"&Delete"}, Gap{}, Button{StepMoveUp, L"Move &up"},
                 Button{StepMoveDown, L"Move do&wn"}, Gap{}, Button{StepImport, L"I&mport..."},
                 Button{StepClearAll, L"Clear a&ll"}, Spring{}}}
          .Tall(),
      Value{StepDescription}.Wide(),
  };
}

/// The report list and its buttons; `summaryId` adds a summary report in the full editor and a log entry in the simple
/// page's information, which share the number.
Element ReportList(bool withSummary) {
  using namespace report_list_control;
  std::vector<Element> buttons{Button{AddData, L"&Add data report..."}};
  if (withSummary) buttons.push_back(Button{AddSummary, L"Add summar&y..."});
  for (const Element& button :
       {Element(Button{AddLog, L"Add lo&g report"}), Element(Button{EditReport, L"&Edit..."}),
        Element(Button{DeleteReport, L"&Delete"}), Element(Button{DeleteAll, L"Delete all"}), Element(Gap{}),
        Element(Button{MoveReportUp, L"Move &up"}), Element(Button{MoveReportDown, L"Move do&wn"}), Element(Spring{})})
    buttons.push_back(button);
  return Row{ListBox{Reports}.Lines(8).Chars(40).Wide(), Column(buttons)}.Tall();
}

Cells UserFieldRow(const UserField& field) { return {Label{field.prompt, L""}, TextEdit{field.value}.Chars(30)}; }

const Template kInformation{
    kInformationForm, L"Script Test", [] {
      return Column{Rows{UserFieldRow(kUserFields[0]),
                         UserFieldRow(kUserFields[1]),
                         {Label{PrefixLabel, L"Data file &prefix:"}, TextEdit{Prefix}.Chars(4)}},
                    Row{Check{AskBeforeRun, L"As&k before a scheduled run"}, Label{CountLabel, L"Cou&nt:"},
                        Edit{Count}.Chars(6).Tip(CScrSampleInfo::kCountTip), Spring{}},
                    SampleCommentBox(),
                    Row{Button{AddLogEntry, L"Add log &entry..."}, Spring{}, Button{Load, L"&Load..."},
                        Button{SaveAs, L"&Save as..."}}};
    }};

const Template kConditions{kConditionsForm, L"Script Test Conditions", [] {
                             return Column{Rows{{Label{L"&Title:"}, TextEdit{ConditionsTitle}.Chars(41)}}, StepsPanel(),
                                           Row{Spring{}, Button{Load, L"L&oad..."}, Button{SaveAs, L"&Save as..."}}};
                           }};

const Template kReportOptions{kReportOptionsForm, L"Script Test Report Options", [] {
                                return Column{Rows{{Label{L"&Title:"}, TextEdit{ReportOptionsTitle}.Chars(41)}},
                                              ReportList(true),
                                              Row{Button{AddReportsOfFile, L"Add reports &from file..."}, Spring{},
                                                  Button{Load, L"&Load..."}, Button{SaveAs, L"&Save as..."}}};
                              }};

const Template kSimple{kSimpleForm, L"Script Test", [] {
                         return Column{
                             Rows{UserFieldRow(kUserFields[0]),
                                  UserFieldRow(kUserFields[1]),
                                  {Label{PrefixLabel, L"Data file &prefix:"}, TextEdit{Prefix}.Chars(4)},
                                  {Label{L"Co&nditions:"}, Combo{ConditionsChoice}.Wide()},
                                  {Label{L"&Report options:"}, Combo{ReportOptionsChoice}.Wide()}},
                             Group{L"Steps", StepsPanel()}.Tall(2), Group{L"Reports", ReportList(true)}.Tall(),
                             Row{Spring{}, Button{Load, L"L&oad test..."}, Button{SaveAs, L"Sa&ve test as..."}}};
                       }};

const Template kSelection{kSelectionForm, L"Select Reports", [] {
                            return Column{ListBox{SelectedReports}.Lines(10).Chars(40), OkCancel{}};
                          }};

// What locks a control: the status of the test, when it shares a bit with the control's level. In audit mode the
// levels that hold the status "complete" also lock the control for an operator.
constexpr unsigned kLockedOnceRun = sample_status::Complete | sample_status::Analyzing;  // 3
constexpr unsigned kLockedWhenEntered = sample_status::Entered;                          // 4
constexpr unsigned kLockedOnceRunOrEntered = kLockedOnceRun | kLockedWhenEntered;        // 7

/// Has the status of the test lock the field at `level`; without `enabled` it also stays grey.
void Lock(CKQIEditor& editor, CKQField* field, unsigned level, bool enabled = true) {
  if (!field) return;
  if (!enabled) field->Disable();
  editor.RegisterLockControl(field, level);
}

SFileListEntry* ScriptFolder() {
  CFileSubsystem* files = GetFileSubsystem();
  return files ? &files->GetDirectory(EDirectoryKind::Script) : nullptr;
}

/// One file chosen in the script folder, by pattern; empty when cancelled.
CFileSpec ChooseOne(QWidget* parent, ESelectorKind kind, TextId title, const CStr& pattern,
                    std::initializer_list<CStr> filters, bool mustExist) {
  SFileListEntry* folder = ScriptFolder();
  if (!folder) return {};
  CFileSelectorOptions options = *FindFileSelectorKind(kind);
  options.title = CStr(title);
  options.multiSelect = false;
  options.mustExist = mustExist;
  CFileSelector selector(options, folder->path.WithFileName(pattern), folder, 0, {}, parent);
  for (const CStr& filter : filters) selector.AddFileTypeFilter(filter);
  if (!selector.Run() || selector.GetFileVector().empty()) return {};
  return CFileSpec(selector.GetFileVector().front());
}

CStr ScriptPattern(int kind) { return GetScrStepLibrary(kind).GetScriptPattern(); }

/// Whether the steps of the script may change: not once the test has run. A conditions file alone always may.
bool AreStepsEditable(const CCoordSubset& part) {
  const auto* test = dynamic_cast<const CScrSample*>(part.GetRoot());
  return !test || test->AreStepsEditable();
}

/// Replaces a part by the same part of another file, and shows it; tells the operator when that fails.
void ReadPartFrom(CKQIEditor& editor, CCoordSubset& part, const CFileSpec& file) {
  if (!part.ReadFrom(file, EAccessMode::Read)) {
    // The file layer has shown the damage that it found, and the operator reads it once.
    if (const int error = part.GetFileError(); !file_error::IsDamage(error)) CMsgBox::SystemError(error, file);
    return;
  }
  if (auto* window = editor.GetHostWindow<CContainer>()) window->RefreshAll();
  editor.UpdateControls();
  editor.SetModified(true);
}

void SavePartAs(CKQIEditor& editor, CCoordSubset& part, const CFileSpec& file) {
  if (file.IsEmpty()) return;
  // Quietly, so that the operator reads one message of the failure, not the file layer's as well.
  if (SaveQuietly(part, file)) return;
  CMsgBox::Error(LoadFormat(text::ScriptPartSaveFailed) % file.GetPath() % DescribeWriteFailure(part.GetFileError()));
  editor.SetModified(true);
}

/// Takes the information, conditions and report options of another test of the script folder.
void LoadTestFrom(CKQIEditor& editor, CScrSample& test) {
  const CFileSpec file = ChooseOne(editor.GetWnd(), ESelectorKind::OpenSample, text::OpenScriptTestTitle,
                                   ScriptPattern(test.GetKind()), {ScriptPattern(test.GetKind())}, true);
  if (file.IsEmpty()) return;
  if (!test.CopyMethodFromFile(file)) return CMsgBox::SystemError(test.GetScrSampleInfo().GetFileError(), file);
  if (auto* window = editor.GetHostWindow<CContainer>()) window->RefreshAll();
  editor.UpdateControls();
  editor.SetModified(true);
}

/// Saves the whole test into another file of the script folder, in which the window then goes on.
void SaveTestAs(CKQIEditor& editor, CScrSample& test) {
  const CFileSpec file = ChooseOne(editor.GetWnd(), ESelectorKind::SaveSample, text::SaveScriptTestAsTitle,
                                   ScriptPattern(test.GetKind()), {}, false);
  if (file.IsEmpty()) return;
  auto* window = editor.GetHostWindow<CContainer>();
  if (window) window->CommitPendingInput();
  if (!SaveQuietly(test, file)) {
    CMsgBox::Error(LoadFormat(text::ScriptPartSaveFailed) % file.GetPath() % DescribeWriteFailure(test.GetFileError()));
    editor.SetModified(true);
    return;
  }
  if (!window) return;
  window->SetUntitled(false);
  window->SetModified(false);
}

class CScrSmpInfoEditor final : public SmpInfoEditorBase {
 public:
  CScrSmpInfoEditor(CEditorHost* host, CScrSample& test)
      : SmpInfoEditorBase(kInformation, &test.GetScrSampleInfo(), host), test_(test) {
    CScrSampleInfo& information = test.GetScrSampleInfo();
    AddField<CKQButtonField>(AddLogEntry, [this, &information] {
      if (information.GetLog() && information.GetLog()->PromptAndAddEntry(GetWnd())) SetModified(true);
    });
    const bool unused = test.AreStepsEditable();
    Lock(*this, AddField<CKQButtonField>(Load, [this] { LoadTestFrom(*this, test_); }), kLockedOnceRunOrEntered,
         unused);
    AddField<CKQButtonField>(SaveAs, [this] { SaveTestAs(*this, test_); });
    Lock(*this,
         AddField<CKQTextEditField>(Prefix, &information.CodeText, CScrSampleInfo::kPrefixLength,
                                    input::kPrintable | input::kAllowEmpty, PrefixLabel),
         kLockedOnceRunOrEntered, unused);
    AddField<CKQCheckField>(AskBeforeRun, &information.askBeforeRun);
    AddField<CKQNumericEditField<std::uint16_t>>(Count, &information.count, 5, 0, CountLabel)
        ->SetRange(1, CScrSampleInfo::kMaxCount);
    InitView();
    UpdatePrompts();
    ApplyCurrentLockState();
  }

 private:
  CScrSample& test_;
};

class CScrAnalysisCondEditor final : public CKQIEditor {
 public:
  CScrAnalysisCondEditor(CEditorHost* host, CScrAnalysisCond& conditions)
      : CKQIEditor(kConditions, host, &conditions, conditions.GetFileManager(), conditions.GetFileSpec()),
        conditions_(conditions) {
    const bool editable = AreStepsEditable(conditions);
    Lock(*this,
         AddField<CKQTextEditField>(ConditionsTitle, &conditions.title, CScrSegmentPart::kMaxTitleLength,
                                    input::kPrintable),
         kLockedOnceRun);
    Lock(*this, AddField<CKQButtonField>(Load, [this] { OnLoad(); }), kLockedOnceRunOrEntered, editable);
    AddField<CKQButtonField>(SaveAs, [this] { OnSaveAs(); });
    CreateScriptStepEditor(this, conditions.GetScript(), editable);
    InitView();
    ApplyCurrentLockState();
  }

 private:
  CStr Pattern() const { return GetScrStepLibrary(conditions_.GetKind()).GetConditionsPattern(); }

  void OnLoad() {
    const CFileSpec file = ChooseOne(GetWnd(), ESelectorKind::OpenParameters, text::LoadScriptConditionsTitle,
                                     Pattern(), {Pattern(), ScriptPattern(conditions_.GetKind())}, true);
    if (!file.IsEmpty()) ReadPartFrom(*this, conditions_, file);
  }

  void OnSaveAs() {
    SavePartAs(
        *this, conditions_,
        ChooseOne(GetWnd(), ESelectorKind::SaveParameters, text::SaveScriptConditionsAsTitle, Pattern(), {}, false));
  }

  CScrAnalysisCond& conditions_;
};

class CScrReportOptEditor final : public CKQIEditor {
 public:
  CScrReportOptEditor(CEditorHost* host, CScrReportOpt& options)
      : CKQIEditor(kReportOptions, host, &options, options.GetFileManager(), options.GetFileSpec()), options_(options) {
    Lock(*this,
         AddField<CKQTextEditField>(ReportOptionsTitle, &options.title, CScrSegmentPart::kMaxTitleLength,
                                    input::kPrintable),
         kLockedOnceRun);
    Lock(*this, AddField<CKQButtonField>(Load, [this] { OnLoad(); }), kLockedWhenEntered);
    Lock(*this, AddField<CKQButtonField>(AddReportsOfFile, [this] { OnAddReportsOfFile(); }), kLockedWhenEntered);
    AddField<CKQButtonField>(SaveAs, [this] { OnSaveAs(); });
    list_ = CreateReportListEditor(this, options.GetReportList(), true);
    InitView();
    ApplyCurrentLockState();
  }

 private:
  CStr Pattern() const { return GetScrStepLibrary(options_.GetKind()).GetReportOptionsPattern(); }

  void OnLoad() {
    const CFileSpec file = ChooseOne(GetWnd(), ESelectorKind::OpenParameters, text::LoadScriptReportOptionsTitle,
                                     Pattern(), {Pattern(), ScriptPattern(options_.GetKind())}, true);
    if (!file.IsEmpty()) ReadPartFrom(*this, options_, file);
  }

  void OnAddReportsOfFile() {
    const CFileSpec file = ChooseOne(GetWnd(), ESelectorKind::OpenParameters, text::AddScriptReportsTitle, Pattern(),
                                     {Pattern(), ScriptPattern(options_.GetKind())}, true);
    if (file.IsEmpty()) return;
    CScrReportOpt other(options_.GetKind(), options_.GetFileManager(), file, EAccessMode::Read);
    if (!other.IsValid()) {
      other.ReportOpenStatus();
      return;
    }
    InsertReportCopies(list_, other.GetReportList());
  }

  void OnSaveAs() {
    SavePartAs(
        *this, options_,
        ChooseOne(GetWnd(), ESelectorKind::SaveParameters, text::SaveScriptReportOptionsAsTitle, Pattern(), {}, false));
  }

  CScrReportOpt& options_;
  CSubEditor* list_ = nullptr;
};

/// Lists the conditions or report-options files of the script folder, and takes the one chosen.
class CPartChoice {
 public:
  /// Without `enabled` the part cannot be chosen, whatever the status of the test.
  CPartChoice(CKQIEditor& editor, int id, CScrSegmentPart& part, const CStr& pattern, bool enabled = true)
      : editor_(editor), part_(part) {
    SFileListEntry* folder = ScriptFolder();
    if (!folder || !editor.HasControl(id)) return;
    combo_ = editor.AddField<CFileSelectComboField>(id, *folder, &part.title, pattern);
    Lock(editor, combo_, kLockedOnceRun, enabled);
    combo_->SetAutoNotify(false);  // Only a file that the user chooses changes the part.
    combo_->On(EEventKind::SelectionChanged, [this] {
      CFileSpec file;
      if (combo_->GetSelectedFile(file, true) && !file.IsEmpty()) ReadPartFrom(editor_, part_, file);
    });
  }

 private:
  CKQIEditor& editor_;
  CScrSegmentPart& part_;
  CFileSelectComboField* combo_ = nullptr;
};

class CScrSimpleSampleEditor final : public SmpInfoEditorBase {
 public:
  CScrSimpleSampleEditor(CEditorHost* host, CScrSample& test)
      : SmpInfoEditorBase(kSimple, &test.GetScrSampleInfo(), host),
        test_(test),
        // Other conditions would replace the steps of a test that has run.
        conditions_(*this, ConditionsChoice, test.GetAnalysisCond(),
                    GetScrStepLibrary(test.GetKind()).GetConditionsPattern(), test.AreStepsEditable()),
        reportOptions_(*this, ReportOptionsChoice, test.GetReportOptions(),
                       GetScrStepLibrary(test.GetKind()).GetReportOptionsPattern()) {
    AddField<CKQTextEditField>(Prefix, &test.GetScrSampleInfo().CodeText, CScrSampleInfo::kCompactPrefixLength,
                               input::kPrintable | input::kAllowEmpty, PrefixLabel)
        ->Enable(test.AreStepsEditable());
    Lock(*this, AddField<CKQButtonField>(Load, [this] { LoadTestFrom(*this, test_); }), kLockedOnceRunOrEntered,
         test.AreStepsEditable());
    AddField<CKQButtonField>(SaveAs, [this] { SaveTestAs(*this, test_); });
    // A test that has run keeps the steps that it ran, here as in the full editor.
    CreateScriptStepEditor(this, test.GetAnalysisCond().GetScript(), test.AreStepsEditable());
    CreateReportListEditor(this, test.GetReportOptions().GetReportList(), true);
    InitView();
    UpdatePrompts();
    ApplyCurrentLockState();
  }

 private:
  CScrSample& test_;
  CPartChoice conditions_;
  CPartChoice reportOptions_;
};

class CScrReportSelection final : public CMessageFormDlg {
 public:
  CScrReportSelection(QWidget* parent, CScrRptList& list) : CMessageFormDlg(parent, kSelection) {
    AddReportListField(*this, SelectedReports, list, false);
  }
};

}  // namespace

bool CScrSample::Edit(CContainer* window) {
  if (!window || !IsValid()) return false;
  (new CScrSmpInfoEditor(window, *this))->SaveSnapshot();
  return conditions_->Edit(window) && reportOptions_->Edit(window);
}

bool CScrSample::SimpleEdit(CContainer* window) {
  if (!window || !IsValid()) return false;
  (new CScrSimpleSampleEditor(window, *this))->SaveSnapshot();
  return true;
}

bool CScrAnalysisCond::Edit(CContainer* window) {
  if (!window) return false;
  (new CScrAnalysisCondEditor(window, *this))->SaveSnapshot();
  return true;
}

bool CScrReportOpt::Edit(CContainer* window) {
  if (!window) return false;
  (new CScrReportOptEditor(window, *this))->SaveSnapshot();
  return true;
}

bool CScrReportOpt::SelectReports(QWidget* parent) {
  // Ticking changes the reports at once, so Cancel puts back every tick as it was.
  std::vector<bool> ticks;
  for (std::uint16_t i = 0; i < list_.GetCount(); ++i) ticks.push_back(list_.GetReport(i)->IsIncluded());
  PushSnapshot();
  const bool accepted = CScrReportSelection(parent, list_).RunModal();
  if (!accepted) {
    RestoreSnapshot();
    for (std::uint16_t i = 0; i < list_.GetCount() && i < ticks.size(); ++i) list_.GetReport(i)->SetIncluded(ticks[i]);
  }
  PopSnapshot();
  return accepted;
}
