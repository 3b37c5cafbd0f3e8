#pragma once

#include <memory>
#include <vector>

#include "report_model/items/report_data_item_base.h"

class CReportGraphData;
class CReportHeaderData;
class CReportImageData;
class CReportTableData;
class CReportTextData;

/// One page of a report, however many sheets of paper it takes: a name and the items that it owns, in display order.
class CReportTypeData final : public CLinkBase<CReportTypeData> {
 public:
  using Items = std::vector<std::unique_ptr<CReportDataItemBase>>;

  explicit CReportTypeData(const CStr& name = CStr()) : name_(name) {}

  /// What the list of pages shows, and the key under which the model holds the page.
  const CStr& GetName() const { return name_; }
  const CStr& GetTitle() const { return title_; }
  void SetTitle(const CStr& title);

  CReportTextData* AddTextItem();
  CReportTableData* AddTableItem();
  CReportGraphData* AddGraphItem();
  CReportImageData* AddImageItem();
  /// The new item also becomes the page's header.
  CReportHeaderData* AddHeaderItem();

  const Items& GetItems() const { return items_; }
  /// Both answer null when there is none.
  CReportHeaderData* GetHeader() const { return header_; }
  CReportDataItemBase* FindItem(std::int32_t id) const;

  /// Has tables and graphs find their columns again after a read.
  void BindDataSets(const CDataSetList& dataSets);
  /// Headers first, then the others by their top edge; equal tops keep their order.
  void SortItems();
  /// Sorts the items and exports them to the sheet, one below the other.
  SSheetExtent GetSheetExtent(CReportSheet& sheet);

  void Write(ByteWriter& out) const;
  /// Replaces name, title and items. Damaged data fails the stream and answers false.
  bool Read(ByteReader& in);

 private:
  template <class Item>
  Item* AddItem();

  CStr name_;
  CStr title_;
  Items items_;
  CReportHeaderData* header_ = nullptr;
};
