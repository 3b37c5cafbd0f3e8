#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "script_tests/scr_rpt_base.h"

class CDataSetColumn;
class CSampleLog;
class CScrCollTableData;
class CScrCollectedData;
class CScrRecordBlock;
class CScrRecordBlockList;
class CScrRptView;
class QRect;
class QWidget;

/// The kinds of item of data reports, as their records name them. Sub-reports stand in their summary without a code.
enum class EScrItemKind : std::uint16_t { Table = 0, Graph = 1, Stat1D = 2, Stat2D = 3, Histogram = 4, SubReport = 5 };

/// What shows one item live while a test runs. The view is a child of the window that it was made for, which deletes
/// it; until then `Detach` has it stop listening and drop its windows. A selector view deletes the view that it
/// releases, from the event loop.
class CScrItemView {
 public:
  virtual ~CScrItemView() = default;
  /// The pane has changed its size: the view fills it again.
  virtual void OnPaneResized(int type, int width, int height) = 0;
  virtual void Detach() = 0;
};

/// An item of a data report or of a summary. Each kind also derives from `CScrShowIfBase`, whose condition decides
/// whether the item is part of a run's report.
class CScrRptItem : public CDataContainer {
 public:
  using CDataContainer::AddToReport;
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

/// A new report of the kind, with its defaults; null for another code. The report lists of script tests reach it
/// through `NewScrRptOfKind`.
std::unique_ptr<CScrRpt> NewScrRpt(EScrRptKind kind, int scriptKind);

/// The name of a copy: "Name-Copy", followed by the counter when it is above 0.
CStr CopyName(const CStr& name, int counter);

/// Has `to` read what `from` writes; false when that fails.
bool CopyRecord(const CDataContainer& from, CDataContainer& to);

class CReportGraphData;

/// Links `item` below `previous`, or clears its links when there is none.
void LinkScrItem(CReportDataItemBase& item, CReportDataItemBase* previous);
/// A graph item of the page's width, below `previous`.
CReportGraphData* AddScrGraph(CReportTypeData* page, CReportDataItemBase* previous);
/// Empties the columns of a graph's curves, and hands back the shared x column and each curve's y column.
CDataSetColumn* ClearScrCurves(CReportGraphData& graph, std::vector<CDataSetColumn*>& ys);

/// The bold heading of a report, linked below `previous`.
CReportDataItemBase* AddScrHeading(CReportTypeData* page, CReportDataItemBase* previous, const CStr& title);
/// "Error: what: name", the line that says what keeps an item or a formula from its data.
CStr ScrErrorLine(TextId what, const CStr& name);
/// ScrErrorLine as a text item.
CReportDataItemBase* AddScrErrorText(CReportTypeData* page, CReportDataItemBase* previous, TextId what,
                                     const CStr& name);
