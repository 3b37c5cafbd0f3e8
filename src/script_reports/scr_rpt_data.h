#pragma once

#include <vector>

#include "script_reports/scr_rpt.h"

/// A titled report of one recording of the run, made of tables, graphs, histograms and statistics.
class CScrRptData final : public CScrRpt {
 public:
  explicit CScrRptData(int scriptKind);
  ~CScrRptData() override;

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 2; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  bool HasEditor() const override { return true; }
  /// After an item of a kind that it does not know: its record goes on beyond where the read stopped.
  bool LostPartOfRecord() const override { return lostItems_; }
  std::unique_ptr<CScrRpt> Clone() const override;
  EScrRptKind GetKind() const override { return EScrRptKind::Data; }
  CStr GetName() const override { return title; }
  bool IsIncluded() const override { return included; }
  void SetIncluded(bool on) override { included = on; }
  CReportDataItemBase* AddOptionsListing(CReportTypeData* page, CReportModel& model,
                                         CReportDataItemBase* previous) override;
  bool Edit(QWidget* parent, CScrRecordBlockList* blocks) override;
  CScrRptView* CreateSelectorView(QWidget* parent, const QRect& rect, CScrRecordBlockList* blocks,
                                  CScrCollectedData* data, CSampleLog* log) override;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous,
                                   CScrRecordBlockList* blocks, CScrCollectedData* data, CSampleLog* log,
                                   bool exchange) override;
  /// Whether any item is shown for the run.
  bool HasContent(const CScrCollectedData* data) const override;

  std::size_t GetItemCount() const { return items_.size(); }
  CScrRptItem& GetItem(std::size_t index) const { return *items_.at(index); }
  /// Places the item at `index`, moving those from there one back; an index beyond the end refuses it.
  void InsertItem(std::unique_ptr<CScrRptItem> item, std::size_t index);
  /// Deletes the item; nothing for an index beyond the last.
  void RemoveItem(std::size_t index);
  void ClearItems() { items_.clear(); }
  /// Exchanges the item with the next one.
  void SwapItems(std::size_t index);

  CStr title;
  CStr recording;
  bool included = true;

 private:
  std::vector<std::unique_ptr<CScrRptItem>> items_;
  bool lostItems_ = false;
};
