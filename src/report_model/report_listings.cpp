#include "report_model/report_listings.h"

#include "foundation/format.h"
#include "foundation/storage/file_manager.h"
#include "platform/user_locale.h"
#include "report_model/items/report_header_data.h"
#include "report_model/report_hooks.h"
#include "report_model/report_model.h"
#include "report_model/report_std_table.h"
#include "texts/report_model.h"
#include "ui_framework/files/file_status.h"
#include "ui_framework/frames/wait_cursor.h"

namespace {

struct ColumnLayout {
  TextId heading;
  int width;
};

CReportTypeData* AddListingPage(CReportModel& model, const CStr& name, const CStr& headerTitle) {
  model.SetTitle(name);
  CReportTypeData* page = model.AddReportTypeData(name);
  CReportHeaderData* header = page->AddHeaderItem();
  header->SetTitle(headerTitle);
  header->AddHeadingLine(GetReportHeadingLine());
  header->SetHeadingNumber(1);
  return page;
}

void AddColumns(CReportStdTable& table, std::initializer_list<ColumnLayout> columns) {
  int column = 0;
  for (const ColumnLayout& layout : columns) table.AddColumn(column++, layout.heading)->displayWidth = layout.width;
}

void AddRow(CReportStdTable& table, std::initializer_list<CStr> cells) {
  int column = 0;
  for (const CStr& cell : cells) table.AddString(column++, cell);
}

std::unique_ptr<CReportModel> BuildEventLogReport(const std::vector<SEventLogLine>& lines, const CStr& serialNumber,
                                                  int unit) {
  const WaitCursor busy;
  auto model = std::make_unique<CReportModel>();
  CReportTypeData* page = AddListingPage(*model, text::EventLogReportTitle, text::EventLogReportTitle);
  page->GetHeader()->SetHeadingInfo(GetReportHeadingLine(), serialNumber, unit, 0, 0);

  const bool numbered = std::ranges::any_of(lines, [](const SEventLogLine& line) { return !line.number.IsEmpty(); });
  CReportStdTable table(page, nullptr, L" ", 4, kReportLeft, kReportRight, *model);
  AddColumns(table, {{text::ListDateHeading, 70},
                     {text::ListTimeHeading, 100},
                     {text::ListEventTypeHeading, numbered ? 130 : 100},
                     {text::ListEventTextHeading, numbered ? 370 : 400}});
  for (const SEventLogLine& line : lines) {
    const CStr number = line.number.IsEmpty() ? CStr() : CStr(MakeFormat(L" %-8s") % line.number);
    AddRow(table, {line.date, line.time, line.type + number, line.text});
  }
  return model;
}

CStr StatusOf(CFileManager& manager, const CFileSpec& file) {
  const CStr status = manager.GetFileAttribute(file, attribute::Status);
  return status.IsEmpty() ? CStr() : GetStatusText(status.ToQString().toInt());
}

std::unique_ptr<CReportModel> BuildFileListReport(const CStr& title, const std::vector<CFileSpec>& files,
                                                  CFileManager& manager,
                                                  const std::function<bool(const CFileSpec&)>& hasStatus) {
  enum Column { Number, Name, Date, Time, Description, Status, ColumnCount };
  const WaitCursor busy;
  auto model = std::make_unique<CReportModel>();
  CReportTypeData* page = AddListingPage(*model, text::FileListTitle, title);
  CReportStdTable table(page, nullptr, text::FileListTitle, ColumnCount, kReportLeft, kReportRight, *model);
  AddColumns(table, {{text::ListNumberHeading, 45},
                     {text::ListFileNameHeading, 110},
                     {text::ListDateHeading, 70},
                     {text::ListTimeHeading, 100},
                     {text::ListDescriptionHeading, 200},
                     {text::ListStatusHeading, 120}});
  table.GetColumnInfo(Number)->alignment = EReportAlignment::Right;
  table.GetColumnInfo(Status)->flagBit0 = std::ranges::any_of(files, hasStatus);
  int number = 0;
  for (const CFileSpec& file : files) {
    const std::int64_t stamp = manager.GetFileTimeStamp(file);
    const bool known = stamp != 0;
    AddRow(table, {CStr::FromInt(++number), file.GetFileName(), known ? FormatUserDate(stamp) : L"",
                   known ? FormatUserTime(stamp) : L"", manager.GetFileAttribute(file, attribute::Description),
                   hasStatus(file) ? StatusOf(manager, file) : CStr()});
  }
  return model;
}

}  // namespace

bool ShowEventLogReport(const std::vector<SEventLogLine>& lines, const CFileSpec& source,
                        const CReportDest& destination, const CStr& serialNumber, int unit) {
  return OpenReportWindow(BuildEventLogReport(lines, serialNumber, unit), destination, source);
}

bool ShowFileListReport(const CStr& title, const std::vector<CFileSpec>& files, const CReportDest& destination,
                        CFileManager& manager, const std::function<bool(const CFileSpec&)>& hasStatus) {
  CFileSpec source = files.empty() ? CFileSpec(GetReportDirectory()) : files.front();
  source.SetBaseName(L"List");
  return OpenReportWindow(BuildFileListReport(title, files, manager, hasStatus), destination, source);
}
