#pragma once

#include <memory>
#include <vector>

#include "script_tests/scr_rpt_base.h"

class CKQBaseView;
class CScrRecordBlockList;
class CSubEditor;

/// The reports that a script test produces, in order: logs, data reports and summaries, each with the flag that says
/// whether it is produced. The report options keep it in a segment of their file.
///
/// The record is the count, then for each report its kind code and its own record. A code that is no kind, or any
/// failure inside a report, empties the list.
class CScrRptList final : public CDataContainer {
 public:
  static constexpr std::size_t kCapacityStep = 10;

  explicit CScrRptList(int kind) : kind_(kind) {}
  CScrRptList(const CScrRptList&) = delete;
  CScrRptList& operator=(const CScrRptList&) = delete;

  void SetDefaults() override { Clear(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  int GetKind() const { return kind_; }
  std::uint16_t GetCount() const { return static_cast<std::uint16_t>(reports_.size()); }
  /// Grows by ten places when it is full.
  std::size_t GetCapacity() const { return capacity_; }
  /// Null beyond the last report.
  CScrRpt* GetReport(std::size_t index) const { return index < reports_.size() ? reports_[index].get() : nullptr; }

  /// Takes the report to `index`, moving those from there one place on. Beyond the count it is refused and handed back.
  std::unique_ptr<CScrRpt> Insert(std::unique_ptr<CScrRpt> report, std::size_t index);
  /// Nothing happens beyond the count.
  void Remove(std::size_t index);
  /// Exchanges the report with the next one; false when there is no next one.
  bool SwapWithNext(std::size_t index);
  void Clear() { reports_.clear(); }
  std::size_t CountSelected() const;

  /// The record blocks of the document's script, handed to every report editor and report; not owned.
  void SetRecordContext(CScrRecordBlockList* blocks) { blocks_ = blocks; }
  CScrRecordBlockList* GetRecordContext() const { return blocks_; }

  /// Every report's settings, in order, after `previous`; returns the last item.
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous);

  /// The buttons and the list of the report options' editors, inside `view`; it stands beside the editors.
  CSubEditor* CreateSubEditor(CKQBaseView* view);

 private:
  void Reserve(std::size_t count);

  int kind_;
  std::vector<std::unique_ptr<CScrRpt>> reports_;
  std::size_t capacity_ = 0;
  CScrRecordBlockList* blocks_ = nullptr;
};
