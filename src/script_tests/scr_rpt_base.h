#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/records/data_container.h"

class CSampleLog;
class CScrCollectedData;
class CScrRecordBlockList;
class CScrRptView;
class QRect;
class QWidget;

// What a script test's report list needs of its reports. The reports themselves, and what makes them, are the
// script-defined reports'.

/// The kinds of report that a script test's report list holds, as its record names them.
enum class EScrRptKind : std::uint16_t { Log = 0, Data = 1, Summary = 2 };

/// A report of a script test's list: a log, a data report or a summary. Every report is made for a kind of script (0
/// the analyzer's, 1 the degas unit's), which is not stored and chooses the recordable items and the conditions.
class CScrRpt : public CDataContainer {
 public:
  using CDataContainer::AddToReport;
  explicit CScrRpt(int scriptKind) : scriptKind_(scriptKind) {}

  int GetScriptKind() const { return scriptKind_; }

  virtual bool HasEditor() const { return false; }
  /// Whether the last read stopped inside the record, so that what follows it in the stream cannot be found.
  virtual bool LostPartOfRecord() const { return false; }
  /// A report of the same kind with the same contents.
  virtual std::unique_ptr<CScrRpt> Clone() const = 0;
  virtual EScrRptKind GetKind() const = 0;
  virtual CStr GetName() const = 0;
  virtual bool IsIncluded() const = 0;
  virtual void SetIncluded(bool included) = 0;
  /// The report's settings for the options listing; returns the last item appended.
  virtual CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* previous) = 0;
  /// Runs the report's editor on the report itself; false, and the report as it was, when the user cancelled.
  virtual bool Edit(QWidget* /*parent*/, CScrRecordBlockList* /*blocks*/) { return false; }
  /// The view of the run's result window that lists the report's entries and shows the chosen one.
  virtual CScrRptView* CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                          CScrCollectedData* data, CSampleLog* log) = 0;
  /// Adds what the report shows of a run; in `exchange` mode only the rows of the data-exchange file. Returns the last
  /// item appended, or `previous`, or null.
  virtual CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                           CScrRecordBlockList* blocks, CScrCollectedData* data, CSampleLog* log,
                                           bool exchange) = 0;
  /// Whether the report would show anything of the run.
  virtual bool HasContent(const CScrCollectedData* data) const = 0;

 private:
  int scriptKind_;
};

/// Makes the reports of a kind: the script-defined reports register it when the program starts.
using ScrRptFactory = std::function<std::unique_ptr<CScrRpt>(EScrRptKind kind, int scriptKind)>;
void SetScrRptFactory(ScrRptFactory factory);
/// A new report of the kind with its defaults; null for a code that is no kind, or before a factory is registered.
std::unique_ptr<CScrRpt> NewScrRptOfKind(EScrRptKind kind, int scriptKind);
