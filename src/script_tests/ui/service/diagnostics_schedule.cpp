#include "script_tests/ui/service/diagnostics_schedule.h"

#include <QTimeEdit>

#include "foundation/events/durations.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/file_attributes.h"
#include "foundation/storage/file_manager.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/unit/instrument_system_base.h"
#include "platform/clock.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/schedule/schedule_check.h"
#include "script_tests/step_library.h"
#include "script_tests/ui/script_test_commands.h"
#include "script_tests/ui/service/service_test_controller.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/report_model.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/check_field.h"
#include "ui_framework/fields/combo_box_field.h"
#include "ui_framework/fields/radio_field.h"
#include "ui_framework/fields/static_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/files/file_select_combo_field.h"
#include "ui_framework/forms.h"
#include "ui_framework/lists/list_ctrl_field.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;
using Freq = CScrScheduleDiagnosticData::EScheduleFreq;

enum Control {
  Message = 1007,
  FirstFrequency = 2334,
  LastFrequency = 2337,
  DayOfWeek = 2338,
  DayOfMonth = 2339,
  StartTime = 2340,
  EndTime = 2341,
  TestChoice = 2342,
  AddTest = 2343,
  RemoveTest = 2344,
  ClearTests = 2345,
  PromptMinutes = 2347,
  PromptEnabled = 2348,
  TestList = 2349,
  ResultsNote = 2350,
};

constexpr wchar_t kTimeFormat[] = L"HH:mm:ss";
/// The heavy check mark of a test that asks first.
constexpr wchar_t kAsksMark[] = L"\u2714";

QWidget* MakeTimeEdit(QWidget* parent) {
  auto* edit = new QTimeEdit(parent);
  edit->setDisplayFormat(QString::fromWCharArray(kTimeFormat));
  return edit;
}

const Template kScheduleForm{
    2333, L"Diagnostic Schedule", [] {
      return Column{
          Row{Group{L"Run the tests", Column{Radios{FirstFrequency, {L"&Monthly", L"&Weekly", L"&Daily", L"&Once"}},
                                             Rows{{Label{L"Da&y of the week:"}, Combo{DayOfWeek}.Chars(12)},
                                                  {Label{L"Day of the mo&nth:"}, Combo{DayOfMonth}.Chars(4)}}}},
              Group{L"Between", Rows{{Label{L"&From:"}, Custom{StartTime, MakeTimeEdit}},
                                     {Label{L"&Until:"}, Custom{EndTime, MakeTimeEdit}}}}},
          Group{L"Tests", Column{Row{Combo{TestChoice}.Chars(40), Button{AddTest, L"&Add"},
                                     Button{RemoveTest, L"&Remove"}, Button{ClearTests, L"C&lear"}},
                                 ListCtrl{TestList}.Lines(6),
                                 Row{Check{PromptEnabled, L"As&k before tests that want it, and wait"},
                                     Combo{PromptMinutes}.Chars(4), Label{L"minutes"}, Spring{}},
                                 Text{ResultsNote}.Chars(80)}},
          OkCancel{},
      };
    }};

/// The form of both questions of the scheduled runs, beside the other.
constexpr int kStartOrNotForm = 2228;
const CalibrationFileKeeper::STexts kScheduleTexts{text::ScheduleNotSaved, text::ScheduleSavedAfterWait,
                                                   text::ScheduleNotSavedAtEnd, text::ScheduleLostAtEnd};

CFileManager* Manager() { return GetFileSubsystem() ? &GetFileSubsystem()->GetFileManager() : nullptr; }

QTime TimeOfDay(std::int64_t time) { return QTime(0, 0).addSecs(static_cast<int>(LocalSecondOfDay(time))); }

/// The time of day on the date of 1971-01-01, local time.
std::int64_t FromTimeOfDay(const QTime& time) {
  return CScrScheduleDiagnosticData::EmptyEntryTime() + QTime(0, 0).secsTo(time);
}

class CScrSchedDiagDlg final : public CKQFormDialog {
 public:
  CScrSchedDiagDlg(CScrScheduleDiagnosticData& schedule, int deviceKind)
      : CKQFormDialog(GetMainFrame(), kScheduleForm), schedule_(schedule), deviceKind_(deviceKind) {
    if (static_cast<int>(schedule.GetFrequency()) >= CScrScheduleDiagnosticData::kEntryCount ||
        static_cast<int>(schedule.GetFrequency()) < 0)
      schedule.SetFrequency(Freq::Monthly);
    frequency_ = static_cast<std::int32_t>(schedule.GetFrequency());
    previous_ = frequency_;
    AddField<CKQRadioField>(FirstFrequency, LastFrequency, &frequency_)->On(EEventKind::ButtonClicked, [this] {
      OnFrequencyChanged();
    });
    dayOfWeek_ = schedule.GetDayOfWeek();
    dayOfMonth_ = schedule.GetDayOfMonth();
    auto* week = AddField<CKQComboBoxTypedField<std::uint16_t>>(DayOfWeek, &dayOfWeek_);
    for (std::uint16_t day = 0; day < 7; ++day) week->AddItem(CStr(TextId{text::WeekdaySunday + day}), day);
    auto* month = AddField<CKQComboBoxTypedField<std::uint16_t>>(DayOfMonth, &dayOfMonth_);
    for (std::uint16_t day = 0; day < 31; ++day) month->AddItem(CStr::FromInt(day + 1), day);
    if (CFileSubsystem* files = GetFileSubsystem()) {
      choice_ = AddField<CFileSelectComboField>(TestChoice, files->GetDirectory(EDirectoryKind::ScriptTemplate),
                                                &chosenName_, GetScrStepLibrary(deviceKind).GetScriptPattern(), false);
      choice_->SetNamesApart(true);  // Copies of a test keep its title.
      choice_->SetAutoNotify(false);
      // The list is made anew each time it opens and selects the entry of the bound name: that is the one chosen.
      choice_->On(EEventKind::SelectionChanged, [this] {
        CFileSpec file;
        choice_->GetSelectedFile(file, true);
      });
    }
    AddField<CKQButtonField>(AddTest, [this] { OnAddTest(); });
    AddField<CKQButtonField>(RemoveTest, [this] { OnRemoveTest(); });
    AddField<CKQButtonField>(ClearTests, [this] { OnClearTests(); });
    LoadCopies();
    AddField<CKQCheckField>(PromptEnabled, &promptEnabled_)->On(EEventKind::ButtonClicked, [this] {
      OnPromptChanged();
    });
    auto* minutes = AddField<CKQComboBoxTypedField<std::uint16_t>>(PromptMinutes, &promptMinutes_);
    for (const std::uint16_t value : {15, 30, 45, 60}) minutes->AddItem(CStr::FromInt(value), value);
    minutes->On(EEventKind::SelectionChanged, [this] { Entry().promptMinutes = promptMinutes_; });
    // A scheduled test makes no report: the operator must know where to find what it has recorded.
    const CStr folder = GetFileSubsystem()
                            ? GetFileSubsystem()->GetDirectory(EDirectoryKind::UserDiagnosticScript).GetFolderText()
                            : CStr();
    AddField<CKQStaticField>(ResultsNote, CStr(LoadFormat(text::ScheduledResultsWhere) % folder));
    list_ = AddField<CKQListCtrlField>(TestList);
    list_->On(EEventKind::SelectionChanged, [this] { UpdateListButtons(); });
  }

  void OnInitDialog() override {
    CKQFormDialog::OnInitDialog();
    list_->InsertColumnChars(0, CStr(text::ListDescriptionHeading), 36);
    list_->InsertColumnChars(1, CStr(text::ScheduleCountHeading), 8, true);
    list_->InsertColumnChars(2, CStr(text::ScheduleAsksHeading), 10, true);
    ShowEntry();
    SelectRow(0);
  }

  bool CanAccept() override {
    StoreTimes();
    for (int index = 0; index < CScrScheduleDiagnosticData::kEntryCount; ++index) schedule_.SetPending(index, false);
    Entry().promptEnabled = promptEnabled_;
    Entry().promptMinutes = promptMinutes_;
    schedule_.SetFrequency(static_cast<Freq>(frequency_));
    schedule_.SetDayOfWeek(dayOfWeek_);
    schedule_.SetDayOfMonth(dayOfMonth_);
    return true;
  }

 private:
  CScrScheduleDiagnosticData::SEntry& Entry() { return schedule_.GetEntry(frequency_); }
  QTimeEdit* TimeEdit(int id) { return dynamic_cast<QTimeEdit*>(GetControl(id)); }

  void LoadCopies() {
    promptEnabled_ = Entry().promptEnabled;
    promptMinutes_ = Entry().promptMinutes;
  }

  void StoreTimes() {
    auto& entry = schedule_.GetEntry(previous_);
    if (QTimeEdit* start = TimeEdit(StartTime); start && start->time().isValid())
      entry.start = FromTimeOfDay(start->time());
    if (QTimeEdit* end = TimeEdit(EndTime); end && end->time().isValid()) entry.end = FromTimeOfDay(end->time());
  }

  void ShowEntry() {
    if (QTimeEdit* start = TimeEdit(StartTime)) start->setTime(TimeOfDay(Entry().start));
    if (QTimeEdit* end = TimeEdit(EndTime)) end->setTime(TimeOfDay(Entry().end));
    EnableField(DayOfWeek, frequency_ == static_cast<int>(Freq::Weekly));
    EnableField(DayOfMonth, frequency_ == static_cast<int>(Freq::Monthly));
    RefreshTestList();
    UpdateControls();
    OnPromptChanged();
    UpdateListButtons();
  }

  void OnFrequencyChanged() {
    if (frequency_ == previous_) return;
    const std::int32_t chosen = frequency_;
    frequency_ = previous_;
    StoreTimes();
    Entry().promptEnabled = promptEnabled_;
    Entry().promptMinutes = promptMinutes_;
    frequency_ = chosen;
    previous_ = chosen;
    LoadCopies();
    ShowEntry();
  }

  void OnPromptChanged() {
    Entry().promptEnabled = promptEnabled_;
    EnableField(PromptMinutes, promptEnabled_);
  }

  void RefreshTestList() {
    list_->DeleteAllItems();
    for (const CFileSpec& test : Entry().tests) {
      std::uint16_t count = CScrSampleInfo::kDefaultCount;
      bool asks = false;
      if (Manager() && test.Exists()) {
        const CScrSample document(deviceKind_, Manager(), test, EAccessMode::Read, false);
        if (document.IsValid()) {
          count = document.GetScrSampleInfo().GetCount();
          asks = document.GetScrSampleInfo().GetSchedulePrompt();
        }
      }
      // A test is named as the choice lists it, so that copies of one title are told apart here too.
      CStr description = choice_ ? choice_->GetListedName(test) : CStr();
      if (description.IsEmpty() && Manager() && test.Exists())
        description = Manager()->GetFileAttribute(test, attribute::Description);
      list_->AddRow({description.IsEmpty() ? test.GetFileName() : description, CStr::FromInt(count),
                     asks ? CStr(kAsksMark) : CStr()});
    }
    list_->AddRow({CStr(), CStr(), CStr()});
  }

  int SelectedRow() const {
    const std::vector<int> rows = list_->GetSelection();
    return rows.empty() ? 0 : rows.front();
  }

  void SelectRow(int row) {
    list_->ClearSelection();
    list_->SelectRow(row);
    UpdateListButtons();
  }

  void UpdateListButtons() {
    const auto count = static_cast<int>(Entry().tests.size());
    EnableField(RemoveTest, SelectedRow() < count);
    EnableField(ClearTests, count > 0);
  }

  void OnAddTest() {
    const auto position = std::min<std::size_t>(SelectedRow(), Entry().tests.size());
    CFileSpec file;
    if (!choice_ || !choice_->GetSelectedFile(file) || file.IsEmpty()) return;
    Entry().tests.insert(Entry().tests.begin() + static_cast<std::ptrdiff_t>(position), file);
    RefreshTestList();
    SelectRow(static_cast<int>(position) + 1);
  }

  void OnRemoveTest() {
    const int row = SelectedRow();
    if (Entry().tests.empty() || row >= std::ssize(Entry().tests)) return;
    Entry().tests.erase(Entry().tests.begin() + row);
    RefreshTestList();
    SelectRow(row);
  }

  void OnClearTests() {
    if (Entry().tests.empty() || !CMsgBox().AskYesNo(text::ScheduleClearTestsQuestion).IsYes()) return;
    Entry().tests.clear();
    RefreshTestList();
    SelectRow(0);
  }

  CScrScheduleDiagnosticData& schedule_;
  int deviceKind_;
  std::int32_t frequency_ = 0;
  std::int32_t previous_ = 0;
  std::uint16_t dayOfWeek_ = 0;
  std::uint16_t dayOfMonth_ = 0;
  bool promptEnabled_ = false;
  std::uint16_t promptMinutes_ = CScrScheduleDiagnosticData::kDefaultPromptMinutes;
  CStr chosenName_;
  CFileSelectComboField* choice_ = nullptr;
  CKQListCtrlField* list_ = nullptr;
};

}  // namespace

bool EditScheduleDiagnostics(CScrScheduleDiagnosticData& schedule, int deviceKind) {
  CScrSchedDiagDlg dialog(schedule, deviceKind);
  return dialog.RunModal();
}

/// Offers a scheduled entry to the operator; its tests start by themselves after a minute.
class CSchedStartOrNotDlg final : public CKQFormDialog {
 public:
  static constexpr std::uint32_t kMinutes = 1;

  CSchedStartOrNotDlg(CDiagnosticsScheduler& scheduler, int entry)
      : CKQFormDialog(GetMainFrame(), kStartOrNotForm, GetApplicationTitle()), scheduler_(scheduler), entry_(entry) {
    CStr list;
    for (const CFileSpec& test : scheduler.GetSchedule().GetEntry(entry).tests) {
      const CStr description = Manager() ? Manager()->GetFileAttribute(test, attribute::Description) : CStr();
      list += test.GetPath() + L" : " + description + L"\r\n";
    }
    message_ = LoadFormat(text::ScheduledStartQuestion) % CStr(TextId{text::ScheduleEntryMonthly + entry}) % list %
               kMinutes % scheduler.GetUnitName();
    AddField<CKQTextEditField>(Message, &message_, 0, input::kDefaultText | input::kAllowEmpty);
    timer_.SetCallback([this] {
      if (started_) return;
      started_ = true;
      hide();  // The run may ask about its first test before this returns.
      scheduler_.StartEntry(entry_);
      EndDialog(true);
    });
  }
  ~CSchedStartOrNotDlg() override {
    timer_.Cancel();
    if (!closed_ && !forgotten_) scheduler_.OnPromptClosed(entry_, false);
  }

  /// The unit ends first: the prompt goes without starting anything or touching the schedule.
  void Forget() {
    forgotten_ = true;
    timer_.Cancel();
  }
  int GetEntry() const { return entry_; }

 protected:
  void OnInitDialog() override {
    timer_.Start(MinutesToDuration(kMinutes));
    CKQFormDialog::OnInitDialog();
  }
  bool CanAccept() override {
    timer_.Cancel();
    if (!std::exchange(started_, true)) {
      hide();
      scheduler_.StartEntry(entry_);
    }
    return true;
  }
  bool CanCancel() override {
    timer_.Cancel();
    return true;
  }
  /// By either button or the minute. The schedule no longer counts the prompt as open from here on, so that the look
  /// after Cancel may offer another entry at once.
  void OnDestroyHook() override {
    timer_.Cancel();
    if (std::exchange(closed_, true) || forgotten_) return;
    scheduler_.OnPromptClosed(entry_, !started_);
  }

 private:
  CDiagnosticsScheduler& scheduler_;
  int entry_;
  CStr message_;
  CTimeOneShot timer_;
  bool started_ = false;
  bool closed_ = false;
  bool forgotten_ = false;
};

CDiagnosticsScheduler::CDiagnosticsScheduler(CInstrumentSystemBase& system, CServiceTestController& scheduled)
    : system_(system),
      scheduled_(scheduled),
      schedule_(std::make_unique<CScrScheduleDiagnosticData>(system.GetInstConfig()->GetScheduledDiagnosticsFile())),
      keeper_(
          *schedule_, [this] { return GetUnitName(); }, kScheduleTexts) {
  timer_.SetCallback([this] { ScheduleNextCheck(); });
}

CDiagnosticsScheduler::~CDiagnosticsScheduler() {
  timer_.Cancel();
  if (prompt_) {
    prompt_->Forget();
    delete prompt_.data();
  }
}

CSchedStartOrNotDlg* CDiagnosticsScheduler::GetPrompt() const { return prompt_; }

CStr CDiagnosticsScheduler::GetUnitName() const { return system_.GetDisplayText(); }

void CDiagnosticsScheduler::Save(bool asked) {
  if (!schedule_->IsValid()) return;
  const bool waited = keeper_.IsWaiting();
  if (!keeper_.Save(/*tell=*/false) && (asked || !waited)) keeper_.TellWait();
}

void CDiagnosticsScheduler::ScheduleNextCheck() {
  timer_.Cancel();
  const SScheduleDecision decision = PlanScheduleCheck(*schedule_, GetClock().Now());
  if (decision.fire >= 0) return RunScheduledEntry(decision.fire);
  if (decision.wait) timer_.Start(*decision.wait);
}

void CDiagnosticsScheduler::RunScheduledEntry(int entry) {
  timer_.Cancel();
  if (schedule_->GetEntry(entry).tests.empty()) return ScheduleNextCheck();
  const auto& config = system_.GetInstConfig();
  if (!config || config->IsBusy() || prompt_) return;
  schedule_->SetPending(entry, true);
  Save();
  prompt_ = new CSchedStartOrNotDlg(*this, entry);
  prompt_->DeleteOnClose();
  prompt_->Create();
}

void CDiagnosticsScheduler::StartEntry(int entry) {
  const auto& config = system_.GetInstConfig();
  CSchedDiagWizard* wizard = scheduled_.GetSchedDiagWizard();
  if (!wizard || !Manager()) return;
  if (config->IsBusy()) {
    schedule_->SetPending(entry, false);
    Save();
    return;
  }
  const int kind = ScriptKindOf(*config);
  std::uint16_t counter = 0;
  std::vector<CFileSpec> copies;
  bool failureTold = false;
  bool namesUsedUpTold = false;
  for (const CFileSpec& test : schedule_->GetEntry(entry).tests) {
    CScrSample document(kind, Manager(), test, EAccessMode::Read, false);
    if (!document.IsValid()) {
      copies.push_back(test);  // The run reports it and ends there.
      continue;
    }
    const CFileSpec copy = document.MakeDefaultFileSpec(counter, config->GetUnitId());
    if (copy.IsEmpty()) {
      if (!std::exchange(namesUsedUpTold, true)) CMsgBox::Notice(DataFileNamesUsedUpText());
      continue;
    }
    // Quietly, so that a full disk is told once for the whole entry rather than by the file layer for every copy.
    if (SaveQuietly(document, copy)) {
      copies.push_back(copy);
    } else if (!std::exchange(failureTold, true)) {
      CMsgBox::Notice(LoadFormat(text::ScheduledCopyNotSaved) % copy.GetPath() %
                      DescribeWriteFailure(document.GetFileError()));
    }
  }
  const auto& settings = schedule_->GetEntry(entry);
  wizard->SetTests(std::move(copies));
  wizard->SetPromptEnabled(settings.promptEnabled);
  wizard->SetPromptMinutes(settings.promptMinutes);
  scheduled_.ShowFrame();
}

void CDiagnosticsScheduler::OnPromptClosed(int entry, bool cancelled) {
  prompt_ = nullptr;
  if (entry == static_cast<int>(CScrScheduleDiagnosticData::EScheduleFreq::Once) && schedule_->IsPending(entry)) {
    schedule_->ClearOnceEntry();
    Save();
  }
  if (cancelled) ScheduleNextCheck();
}

void CDiagnosticsScheduler::EditSchedule() {
  timer_.Cancel();
  // The editor shows the schedule in force, also one that still waits for its file.
  schedule_->PushSnapshot();
  if (EditScheduleDiagnostics(*schedule_, ScriptKindOf(*system_.GetInstConfig()))) {
    Save(/*asked=*/true);  // The operator has just asked for this save, and hears of its failure.
  } else {
    schedule_->RestoreSnapshot();
  }
  schedule_->PopSnapshot();
  ScheduleNextCheck();
}

CDiagnosticsScheduler& AddDiagnosticsSchedule(CInstrumentSystemBase& system, CServiceTestController& scheduled) {
  auto& scheduler = system.AddPart<CDiagnosticsScheduler>(system, scheduled);
  system.SetScheduleCheck([&scheduler] { scheduler.ScheduleNextCheck(); });
  system.AddCommand(
      script_test_command::EditSchedule, [&scheduler] { scheduler.EditSchedule(); },
      [&scheduled] { return scheduled.IsCommandEnabled(); });
  scheduler.ScheduleNextCheck();
  return scheduler;
}
