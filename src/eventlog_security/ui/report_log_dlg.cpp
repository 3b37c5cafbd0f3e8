#include "eventlog_security/ui/report_log_dlg.h"

#include <QDateEdit>

#include "eventlog_security/log/event_log_unit.h"
#include "foundation/profile.h"
#include "platform/clock.h"
#include "report_model/ui/report_dest_dialogs.h"
#include "report_model/ui/report_dest_sub_editor.h"

namespace {

using namespace form;
using log_report_control::StartDate;

constexpr const wchar_t* kStartDateKey = L"LogStartDate";
constexpr std::int64_t kDefaultSpanSeconds = 31 * 86'400;

QWidget* CreateDatePicker(QWidget* parent) {
  auto* picker = new QDateEdit(parent);
  picker->setCalendarPopup(true);
  if (QString format = picker->displayFormat(); !format.contains("yyyy"))
    picker->setDisplayFormat(format.replace("yy", "yyyy"));
  return picker;
}

const Template kLogReportForm{
    2244, L"Log Report", [] {
      return Column{
          Row{Label{L"Report the events s&ince:"}, Custom{StartDate, CreateDatePicker}, Spring{}},
          Group{L"Send the report to", DestinationBlock(destination_control::kReport, true)},
          OkCancel{},
      };
    }};

class CReportLogDlg final : public CDestinationDlgBase {
 public:
  CReportLogDlg(QWidget* parent, CReportDest& destination, const QDateTime& start)
      : CDestinationDlgBase(parent, kLogReportForm, {&destination}) {
    destination.AttachToForm(this)->AddNameField(false);
    Picker().setDate(start.date());
  }

  QDate GetDate() {
    Picker().interpretText();
    return Picker().date();
  }

 private:
  QDateEdit& Picker() { return *static_cast<QDateEdit*>(GetControl(StartDate)); }
};

QDateTime RecallStart(const EventLogUnit* unit) {
  const std::int64_t now = GetClock().Now();
  if (!unit) return QDateTime::fromSecsSinceEpoch(now);
  const CStr fallback = CStr::FromInt(now - kDefaultSpanSeconds);
  const std::int64_t stored =
      ReadProfileString(GetSettingsFile(), unit->GetSectionName(), kStartDateKey, fallback).ToQString().toLongLong();
  return QDateTime::fromSecsSinceEpoch(stored > 0 ? stored : now);
}

}  // namespace

std::optional<std::int64_t> AskLogReportStart(QWidget* parent, CReportDest& destination, const EventLogUnit* unit) {
  QDateTime start = RecallStart(unit);
  CReportLogDlg dialog(parent, destination, start);
  if (!dialog.RunModal()) return {};
  start.setDate(dialog.GetDate());
  if (const std::int64_t time = start.toSecsSinceEpoch(); unit && time >= 0)
    WriteProfileString(GetSettingsFile(), unit->GetSectionName(), kStartDateKey, CStr::FromInt(time));
  return start.date().startOfDay().toSecsSinceEpoch();
}
