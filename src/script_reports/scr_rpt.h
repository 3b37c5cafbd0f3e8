#pragma once

#include <cstdint>
#include <memory>

#include "foundation/records/data_container.h"

class CSampleLog;
class CScrCollTableData;
class CScrCollectedData;
class CScrRecordBlock;
class CScrRecordBlockList;
class CScrRptView;
class QRect;
class QWidget;

/// The kinds of report that a script test's report list holds, as its record names them.
enum class EScrRptKind : std::uint16_t { Log = 0, Data = 1, Summary = 2 };

/// The kinds of item of data reports, as their records name them. Sub-reports stand in their summary without a code.
enum class EScrItemKind : std::uint16_t { Table = 0, Graph = 1, Stat1D = 2, Stat2D = 3, Histogram = 4, SubReport = 5 };

/// What shows one item live while a test runs. The view is a child of the window that it was made for, which deletes
/// it; until then `Detach` has it stop listening and drop its windows.
class CScrItemView {
 public:
  virtual ~CScrItemView() = default;
  /// The pane has changed its size: the view fills it again.
  virtual void OnPaneResized(int type, int width, int height) = 0;
  virtual void Detach() = 0;
};

/// A report of a script test's list: a log, a data report or a summary. Every report is made for a kind of script (0
/// the analyzer's, 1 the degas unit's), which is not stored and chooses the recordable items and the conditions.
class CScrRpt : public CDataContainer {
 public:
  explicit CScrRpt(int scriptKind) : scriptKind_(scriptKind) {}

  int GetScriptKind() const { return scriptKind_; }

  virtual bool HasEditor() const { return false; }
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

/// An item of a data report or of a summary. Each kind also derives from `CScrShowIfBase`, whose condition decides
/// whether the item is part of a run's report.
class CScrRptItem : public CDataContainer {
 public:
  explicit CScrRptItem(int scriptKind) : scriptKind_(scriptKind) {}

  int GetScriptKind() const { return scriptKind_; }

  virtual bool HasEditor() const { return true; }
  /// The item's title.
  virtual CStr GetName() const = 0;
  virtual EScrItemKind GetKind() const = 0;
  /// Runs the item's editor on the item itself, offering the columns of `block` or, without one, every recordable
  /// item; false, and the item as it was, when the user cancelled.
  virtual bool Edit(QWidget* parent, const CScrRecordBlock* block) = 0;
  /// A live view of the item over `pane`, which follows `table`; null without a block or a table.
  virtual CScrItemView* CreateView(QWidget* parent, QWidget* pane, const CScrRecordBlock* block,
                                   CScrCollTableData* table, CSampleLog* log) = 0;
  /// Adds the item's part of a run's report over the entries of `table`, which records `block`. Returns the last item
  /// appended, or `previous` when it adds nothing.
  virtual CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                           const CScrRecordBlock* block, CScrCollTableData* table, CSampleLog* log,
                                           bool exchange, const CStr& reportTitle) = 0;
  virtual CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                                 CReportDataItemBase* previous) = 0;
  /// The item's show-if condition against the conditions of the run.
  virtual bool IsShown(const CScrCollectedData* data) const = 0;

 private:
  int scriptKind_;
};

/// A new item of a kind of data report items (not of sub-reports), with its defaults; null for another code.
std::unique_ptr<CScrRptItem> NewScrRptItem(EScrItemKind kind, int scriptKind);
/// Reads an item framed by its kind code; null when the code is not one of a data report's items or the record fails.
std::unique_ptr<CScrRptItem> CreateScrRptItem(int scriptKind, ByteReader& in);
/// Writes the item's kind code and its record.
bool WriteScrRptItem(ByteWriter& out, const CScrRptItem& item);
std::uint32_t ScrRptItemStoredSize(const CScrRptItem& item);

/// A new report of the kind, with its defaults; null for another code.
std::unique_ptr<CScrRpt> NewScrRpt(EScrRptKind kind, int scriptKind);

/// The name of a copy: "Name-Copy", followed by the counter when it is above 0.
CStr CopyName(const CStr& name, int counter);

/// Has `to` read what `from` writes; false when that fails.
bool CopyRecord(const CDataContainer& from, CDataContainer& to);

/// The bold heading of a report, linked below `previous`.
CReportDataItemBase* AddScrHeading(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title);
/// "Error: what :  name" as a text item.
CReportDataItemBase* AddScrErrorText(CReportTypeData* page, CReportDataItemBase* previous, TextId what,
                                     const CStr& name);
