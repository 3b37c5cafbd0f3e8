#include "eventlog_security/ui/inst_log_view.h"

#include <QLineEdit>

#include "eventlog_security/log/inst_log.h"
#include "eventlog_security/ui/report_log_dlg.h"
#include "foundation/msg_box.h"
#include "foundation/storage/write_failure.h"
#include "report_model/report_listings.h"
#include "texts/event_log.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/wait_cursor.h"

using namespace NInstLog;
using namespace log_view_control;

namespace {

constexpr int kMaxLines = 250;
constexpr int kMaxTextLength = 128;
constexpr std::uint32_t kTypingPauseMs = 1000;
constexpr int kMaxReportEvents = 10'000;
constexpr int kMaxFileReportEvents = 8000;

form::Element FilterRow() {
  form::Cells cells{form::Label{L"Show:"}};
  for (int type = 0; type < kTypeCount; ++type)
    cells.push_back(form::Check{FirstType + type, CStr(text::AnalysisEventFilter + type).Str()});
  cells.push_back(
      form::TextEdit{Numbers}.Chars(12).Tip(L"Message numbers, with blanks between them; * for all others"));
  cells.push_back(form::Spring{});
  return form::Row(std::move(cells));
}

const form::Template kLogForm{53900, L"Instrument Log", [] {
                                return form::Column{
                                    FilterRow(),
                                    form::ListBox{Events}.Monospace().Lines(4),
                                    form::Row{
                                        form::Label{L"&Comment:"},
                                        form::TextEdit{Comment}.Chars(12),
                                        form::Button{AddComment, CStr(text::AddLogCommentButton).Str()},
                                        form::Button{Report, CStr(text::EventLogReportButton).Str()},
                                        form::Button{ExtraAction, L""}.Hidden(),
                                    },
                                };
                              }};

std::unique_ptr<CInstLogViewSettings> LoadSettings(const EventLogUnit* unit) {
  CFileLocations* locations = CFileLocations::Get();
  if (!unit || !locations) return std::make_unique<CInstLogViewSettings>();
  return std::make_unique<CInstLogViewSettings>(&locations->GetFileManager(), unit->GetSstFile());
}

CStr FormatLine(const CEvent& event, bool showNumbers) {
  const int number = event.MessageNum();
  const CStr time = event.Time.GetDateTimeText();
  if (!showNumbers) return MakeFormat(L"%-24s\t%-14s\t%s") % time % GetTypeName(number) % event.Text;
  const CStr numberText = number > message::Other ? CStr::FromInt(number) : L" ";
  return MakeFormat(L"%-24s\t%-14s%-8s\t%s") % time % GetTypeName(number) % numberText % event.Text;
}

SEventLogLine ToReportLine(const CEvent& event, bool showNumbers) {
  const int number = event.MessageNum();
  CStr numberText;
  if (showNumbers) numberText = number > message::AllOthers ? CStr::FromInt(number) : L" ";
  return {event.Time.GetDateText(), event.Time.GetTimeText(), GetTypeName(number), numberText, event.Text};
}

int CountEvents(CIterator events) {
  int count = 0;
  for (; !events.AtEnd(); events.Next()) ++count;
  return count;
}

}  // namespace

CInstLogView::CInstLogView(CPanelHost* frame, std::shared_ptr<CInstLog> log, SViewOptions options)
    : CKQFormView(frame, kLogForm),
      log_(std::move(log)),
      options_(std::move(options)),
      settings_(LoadSettings(options_.unit.get())) {
  AddFilterFields();
  list_ = AddField<CKQListBoxField>(Events);
  list_->SetAutoNotify(false);
  list_->SetTabStops({0, 25, options_.showNumbers ? 48 : 40});
  AddCommentFields();
  AddField<CKQButtonField>(Report, [this] { AskForReport(); });
  if (options_.extraAction) {
    auto* button = AddField<CKQButtonField>(ExtraAction, [this] { options_.extraAction->Run(*this); });
    button->SetText(options_.extraAction->GetCaption());
    button->Show();
  }
  SetCurrentField(comment_);
  InitView();
  Refresh();
  log_->AddObserver(this);
}

CInstLogView::~CInstLogView() {
  log_->RemoveObserver(this);
  ReleaseControls();
}

QSize CInstLogView::sizeHint() const {
  constexpr int kColumns = 130;
  constexpr int kLines = 20;
  const QSize roomy(kColumns * fontMetrics().averageCharWidth(), kLines * fontMetrics().lineSpacing());
  return CKQFormView::sizeHint().expandedTo(roomy);
}

void CInstLogView::AddFilterFields() {
  for (int type = 0; type < kTypeCount; ++type) {
    settings_->shown[type] &= options_.offered[type];
    auto* check = AddField<CKQCheckField>(FirstType + type, &settings_->shown[type]);
    check->On(EEventKind::ButtonClicked, [this] { ApplyFilters(); });
    check->Show(options_.offered[type]);
  }
  numbers_ = AddField<CKQTextEditField>(Numbers, &settings_->messageNumbers, kMaxTextLength);
  numbers_->On(EEventKind::TextChanged, [this] {
    if (settings_->shown[message::Other]) typingPause_.Start(kTypingPauseMs);
  });
  numbers_->Enable(options_.offered[message::Other]);
  numbers_->Show(options_.offered[message::Other]);
}

void CInstLogView::AddCommentFields() {
  comment_ = AddField<CKQTextEditField>(Comment, nullptr, kMaxTextLength);
  comment_->On(EEventKind::TextChanged, [this] { EnableField(AddComment, !comment_->GetText().IsEmpty()); });
  AddField<CKQButtonField>(AddComment, [this] { LogComment(); })->Disable();
  connect(static_cast<QLineEdit*>(GetControl(Comment)), &QLineEdit::returnPressed, this, [this] { LogComment(); });
}

SQuery CInstLogView::BuildQuery() const {
  SQuery query;
  for (int type = 0; type < message::Other; ++type)
    if (settings_->shown[type]) query.MessageNums.push_back(type);
  if (settings_->shown[message::Other])
    std::ranges::copy(ParseMessageNumbers(settings_->messageNumbers), std::back_inserter(query.MessageNums));
  if (settings_->shown[message::Message]) {
    // Messages take in all events, except those that have a check box of their own.
    for (const EventDescPtr& desc : log_->GetEventDescs()) {
      const int number = desc->MessageNum;
      const bool ownFilter = number >= 0 && number < message::Other && options_.offered[number];
      if (!ownFilter && desc->Flag != EEventFlag::Hidden) query.MessageNums.push_back(number);
    }
  }
  return query;
}

void CInstLogView::Refresh() {
  const WaitCursor busy;
  list_->ResetContent();
  query_ = BuildQuery();
  for (CIterator events = log_->CreateIterator(kMaxLines, query_); !events.AtEnd(); events.Next())
    AddLine(events.Current(), EPlace::End);
  list_->SetTopIndex(0);
}

void CInstLogView::AddLine(const CEvent& event, EPlace place) {
  list_->InsertItem(place == EPlace::Top ? 0 : list_->GetCount(), FormatLine(event, options_.showNumbers));
  if (list_->GetCount() > kMaxLines) list_->DeleteItem(kMaxLines);
}

void CInstLogView::OnEvent(const CEvent& event) {
  const int number = event.MessageNum();
  const bool other = event.Flag() != EEventFlag::Hidden &&
                     (number == message::Message || number == message::Other || number > message::AllOthers);
  if (!query_.Lists(number) && !(other && query_.Lists(message::AllOthers))) return;
  AddLine(event, EPlace::Top);
  list_->SetTopIndex(0);
}

void CInstLogView::ApplyFilters() {
  settings_->messageNumbers = numbers_->GetText();
  Refresh();
  SaveSettings();
}

void CInstLogView::SaveSettings() {
  if (settings_->IsLoaded() && !settings_->Save())
    CMsgBox::NoticeOnce(LoadFormat(text::EventLogSettingsNotSaved) % settings_->GetFileSpec().GetPath() %
                        DescribeWriteFailure(settings_->GetFileError()));
}

void CInstLogView::LogComment() {
  const CStr comment = comment_->GetText();
  if (comment.IsEmpty()) return;
  log_->LogMessageText(CDateTimeValue::Now(), comment, true);
  comment_->SetText({});
  comment_->SetFocus();
  EnableField(AddComment, false);
}

void CInstLogView::AskForReport() {
  CReportDest& destination = settings_->destination;
  if (options_.unit) {
    const CStr extension = GetExportExtension(destination.GetExportType());
    destination.SetFileSpec(options_.unit->GetSstFile().WithExtension(extension));
  }
  const std::optional<std::int64_t> start = AskLogReportStart(this, destination, options_.unit.get());
  if (!start) return;
  SaveSettings();
  WriteReport(*start);
}

bool CInstLogView::WriteReport(std::int64_t start) {
  SQuery query = query_;
  query.Start = CDateTimeValue(start);
  query.End = CDateTimeValue::Now();
  query.NewestFirst = false;
  const CReportDest& destination = settings_->destination;
  const bool toFile = destination.GetDestination() == EReportDestinationEnum::File;
  const int limit = toFile ? kMaxFileReportEvents : kMaxReportEvents;

  std::vector<SEventLogLine> lines;
  for (CIterator events = log_->CreateIterator(limit, query); !events.AtEnd(); events.Next())
    lines.push_back(ToReportLine(events.Current(), options_.showNumbers));
  if (std::ssize(lines) == limit && CountEvents(log_->CreateIterator(limit + 1, query)) > limit)
    lines.push_back({L" ", L" ", L" ", {}, L"...Too many entries, report truncated..."});

  const EventLogUnit* unit = options_.unit.get();
  if (!unit) return ShowEventLogReport(lines, {}, destination, {}, 0);
  return ShowEventLogReport(lines, unit->GetSstFile(), destination, unit->GetUnitId(), unit->GetUnitNumber());
}
